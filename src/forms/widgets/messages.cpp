// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/messages.h"

#include "common/cp1252.h"
#include "forms/widgets/identita.h"

#include <QMessageBox>
#include <QPushButton>

namespace quintavo {

namespace {
MessageSink& sink() {
    static MessageSink instance;
    return instance;
}
QuestionSink& questionSink() {
    static QuestionSink instance;
    return instance;
}
} // namespace

void avvisa(QWidget* parent, const QString& testo) {
    if (sink())
        sink()(parent, testo);
    else
        QMessageBox::warning(parent, titoloProgramma(), testo);
}

void setMessageSink(MessageSink s) { sink() = std::move(s); }

Risposta chiedi(QWidget* parent, const QString& domanda, Scelte scelte, Risposta predefinita) {
    if (questionSink())
        return questionSink()(parent, domanda);
    QMessageBox box(QMessageBox::Question, titoloProgramma(), domanda, QMessageBox::NoButton, parent);
    // Our own captions, so the answers read the same whatever translation of the toolkit is installed.
    QPushButton* si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    QPushButton* annulla =
        scelte == Scelte::SiNoAnnulla ? box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(predefinita == Risposta::Si ? si : predefinita == Risposta::No ? no : annulla);
    box.setEscapeButton(annulla ? annulla : no);
    box.exec();
    if (box.clickedButton() == si)
        return Risposta::Si;
    return box.clickedButton() == no ? Risposta::No : Risposta::Annulla;
}

void setQuestionSink(QuestionSink s) { questionSink() = std::move(s); }

bool confermaCaratteriPersi(QWidget* parent, std::string_view testi, const QString& nomeFile) {
    return confermaCaratteriPersi(parent, charactersNotInCp1252(testi), nomeFile);
}

bool confermaCaratteriPersi(QWidget* parent, const std::vector<std::string>& persi, const QString& nomeFile) {
    if (persi.empty())
        return true;
    QStringList elenco;
    for (const std::string& carattere : persi)
        elenco << QStringLiteral("«%1»").arg(QString::fromStdString(carattere));
    const QString domanda =
        persi.size() == 1
            ? QStringLiteral("Il carattere %1 non può essere salvato nel file %2 e diventerebbe «?». "
                             "Salvare comunque?")
            : QStringLiteral("I caratteri %1 non possono essere salvati nel file %2 e diventerebbero «?». "
                             "Salvare comunque?");
    return chiedi(parent, domanda.arg(elenco.join(QLatin1Char(' ')), nomeFile), Scelte::SiNo, Risposta::No) ==
           Risposta::Si;
}

} // namespace quintavo
