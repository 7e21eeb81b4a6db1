/*
 * Each warning and yes-or-no question goes to the sink set for it or, while that sink is empty, to
 * a modal QMessageBox over parent with the program's title.
 */
#include "forms/messages.h"

#include "forms/identita.h"

#include <QMessageBox>

namespace quintavo {

namespace {
// A function-local static, built on first use, so a sink can be set from any code that runs before
// the first message.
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

bool chiedi(QWidget* parent, const QString& domanda) {
    if (questionSink())
        return questionSink()(parent, domanda);
    return QMessageBox::question(parent, titoloProgramma(), domanda, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void setQuestionSink(QuestionSink s) { questionSink() = std::move(s); }

} // namespace quintavo
