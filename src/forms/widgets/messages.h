// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

// Every message the windows give the user goes through here, so that tests can read them instead of facing a
// modal box.
namespace quintavo {

// Tells the user what went wrong, in a warning box over parent.
void avvisa(QWidget* parent, const QString& testo);

using MessageSink = std::function<void(QWidget* parent, const QString& testo)>;

// Sends the messages elsewhere; an empty sink puts the message boxes back.
void setMessageSink(MessageSink sink);

enum class Risposta { Si, No, Annulla };
enum class Scelte { SiNo, SiNoAnnulla };

// Asks the user a question in a box over parent, answered "Sì" or "No" (and "Annulla" when offered), each with its
// access key; Enter gives the answer predefinita, Esc "No" or "Annulla".
Risposta chiedi(QWidget* parent, const QString& domanda, Scelte scelte = Scelte::SiNo,
                Risposta predefinita = Risposta::Si);

using QuestionSink = std::function<Risposta(QWidget* parent, const QString& domanda)>;

// Answers the questions instead of the user; an empty sink puts the question boxes back.
void setQuestionSink(QuestionSink sink);

// Asks the user to choose one of the answers, each a button with its access key ("&Ripristina"); Enter gives the
// first, Esc the last when it cancels (escUltima), else nothing: a choice that loses work is never made by Esc.
// Returns the index of the answer chosen.
int scegli(QWidget* parent, const QString& domanda, const QStringList& risposte, bool escUltima = true);

using ChoiceSink = std::function<int(QWidget* parent, const QString& domanda, const QStringList& risposte)>;

// Chooses instead of the user; an empty sink puts the question boxes back.
void setChoiceSink(ChoiceSink sink);

// Before a file in windows-1252 is written whose texts hold characters it cannot (each would become "?", a double
// quote a typographic one): asks whether to save anyway, naming them, what they would become and the file
// ("computo", "COSTANTI.INI", ...). True when nothing is lost or the user said yes.
bool confermaCaratteriPersi(QWidget* parent, const std::vector<std::string>& persi, const QString& nomeFile);

} // namespace quintavo
