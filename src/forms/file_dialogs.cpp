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

QString scegliFilePdf(QWidget* parent, const QString& percorsoProposto) {
    QString filtro = FiltroPdf;
    QString percorso = chooser() ? chooser()(parent, DialogoFile::SalvaPdf, percorsoProposto)
                                 : QFileDialog::getSaveFileName(parent, QStringLiteral("Salva come PDF"),
                                                                percorsoProposto, FiltroPdf, &filtro);
    const QString estensione = QStringLiteral(".pdf");
    if (!percorso.isEmpty() && !percorso.endsWith(estensione, Qt::CaseInsensitive))
        percorso += estensione;
    return percorso;
}

void setFileChooser(FileChooser c) { chooser() = std::move(c); }

} // namespace quintavo
