#include "forms/file_dialogs.h"

#include <QFileDialog>

namespace quintavo {

namespace {
FileChooser& chooser() {
    static FileChooser instance;
    return instance;
}
} // namespace

QString scegliFileComputo(QWidget* parent, DialogoFile dialogo, const QString& percorsoIniziale) {
    if (chooser())
        return chooser()(parent, dialogo, percorsoIniziale);
    QString filtro = FiltroComputi;
    if (dialogo == DialogoFile::Apri)
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Apri"), percorsoIniziale, FiltroComputi, &filtro);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Salva con nome"), percorsoIniziale, FiltroComputi,
                                        &filtro);
}

void setFileChooser(FileChooser c) { chooser() = std::move(c); }

} // namespace quintavo
