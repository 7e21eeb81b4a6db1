// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/messages.h"

#include "forms/widgets/identita.h"

#include <QMessageBox>
#include <QPushButton>

namespace quintavo {

namespace {
// These are function-local statics, made on first use. An empty std::function means no sink is
// set, and each function below then falls back to a real box.
MessageSink& sink() {
    static MessageSink instance;
    return instance;
}
QuestionSink& questionSink() {
    static QuestionSink instance;
    return instance;
}
ChoiceSink& choiceSink() {
    static ChoiceSink instance;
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

// The sink gets only the parent and the question, not scelte or predefinita, and its answer is
// returned as it is.
Risposta chiedi(QWidget* parent, const QString& domanda, Scelte scelte, Risposta predefinita) {
    if (questionSink())
        return questionSink()(parent, domanda);
    QMessageBox box(QMessageBox::Question, titoloProgramma(), domanda, QMessageBox::NoButton, parent);
    // Our own captions, so the answers read the same whatever translation of the toolkit is installed; each answer
    // has its letter, S, N or A, alone or with Alt.
    QPushButton* si = box.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* annulla =
        scelte == Scelte::SiNoAnnulla ? box.addButton(QStringLiteral("&Annulla"), QMessageBox::RejectRole) : nullptr;
    // If predefinita is Annulla but only Sì and No are offered, annulla is null and no button is
    // the default.
    box.setDefaultButton(predefinita == Risposta::Si ? si : predefinita == Risposta::No ? no : annulla);
    // Esc answers Annulla when it is offered, otherwise No.
    box.setEscapeButton(annulla ? annulla : no);
    box.exec();
    if (box.clickedButton() == si)
        return Risposta::Si;
    // Any outcome other than Sì or No counts as Annulla.
    return box.clickedButton() == no ? Risposta::No : Risposta::Annulla;
}

void setQuestionSink(QuestionSink s) { questionSink() = std::move(s); }

int scegli(QWidget* parent, const QString& domanda, const QStringList& risposte, bool escUltima) {
    if (choiceSink())
        return choiceSink()(parent, domanda, risposte);
    QMessageBox box(QMessageBox::Question, titoloProgramma(), domanda, QMessageBox::NoButton, parent);
    QList<QPushButton*> pulsanti;
    for (const QString& risposta : risposte)
        pulsanti.append(box.addButton(risposta, QMessageBox::AcceptRole));
    box.setDefaultButton(pulsanti.front());
    if (escUltima)
        box.setEscapeButton(pulsanti.back());
    box.exec();
    // indexOf gives -1 when the clicked button is none of the answers, and that counts as the last
    // answer: with three answers, -1 becomes 2.
    const auto scelto = pulsanti.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return scelto < 0 ? int(risposte.size()) - 1 : int(scelto);
}

void setChoiceSink(ChoiceSink s) { choiceSink() = std::move(s); }

bool confermaCaratteriPersi(QWidget* parent, const std::vector<std::string>& persi, const QString& nomeFile) {
    if (persi.empty())
        return true;
    QStringList elenco;
    bool virgolette = false;
    // Double quotes are kept out of the list because they do not become "?". Instead they get
    // their own sentence, which is the full one naming the file when they are the only loss and a
    // short one otherwise.
    for (const std::string& carattere : persi) {
        if (carattere == "\"")
            virgolette = true;
        else
            elenco << QStringLiteral("«%1»").arg(QString::fromStdString(carattere));
    }
    QStringList frasi;
    if (elenco.size() == 1)
        frasi << QStringLiteral("Il carattere %1 non può essere salvato nel file %2 e diventerebbe «?».")
                     .arg(elenco.front(), nomeFile);
    else if (elenco.size() > 1)
        frasi << QStringLiteral("I caratteri %1 non possono essere salvati nel file %2 e diventerebbero «?».")
                     .arg(elenco.join(QLatin1Char(' ')), nomeFile);
    if (virgolette)
        frasi << (elenco.isEmpty() ? QStringLiteral("Le virgolette «\"» non possono essere salvate nel file %1 e "
                                                    "diventerebbero «\u201C» e «\u201D».")
                                         .arg(nomeFile)
                                   : QStringLiteral("Le virgolette «\"» diventerebbero «\u201C» e «\u201D»."));
    frasi << QStringLiteral("Salvare comunque?");
    // No is the default, so pressing Enter never saves with characters lost.
    return chiedi(parent, frasi.join(QLatin1Char(' ')), Scelte::SiNo, Risposta::No) == Risposta::Si;
}

} // namespace quintavo
