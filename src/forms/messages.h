#pragma once

#include <functional>
#include <QString>

class QWidget;

// Every message the windows give the user goes through here, so that tests can read them instead of facing a
// modal box.
namespace quintavo {

// Tells the user what went wrong, in a warning box over parent.
void avvisa(QWidget* parent, const QString& testo);

using MessageSink = std::function<void(QWidget* parent, const QString& testo)>;

// Sends the messages elsewhere; an empty sink puts the message boxes back.
void setMessageSink(MessageSink sink);

// Asks the user a yes-or-no question in a box over parent; true for yes.
bool chiedi(QWidget* parent, const QString& domanda);

using QuestionSink = std::function<bool(QWidget* parent, const QString& domanda)>;

// Answers the questions instead of the user; an empty sink puts the question boxes back.
void setQuestionSink(QuestionSink sink);

} // namespace quintavo
