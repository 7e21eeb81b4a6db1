#include "forms/messages.h"

#include "forms/identita.h"

#include <QMessageBox>

namespace quintavo {

namespace {
MessageSink& sink() {
    static MessageSink instance;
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

} // namespace quintavo
