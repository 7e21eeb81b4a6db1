/*
 * Shows the file dialogs for estimates and for files written in one format, unless a chooser set
 * with setFileChooser answers in their place. The chooser lives in a function-local static, so
 * setting it affects every later call until it is set back to empty. Save dialogs for one format
 * go through one helper that adds the format's extension to the chosen name.
 */
#include "forms/file_dialogs.h"

#include <QFileDialog>

namespace quintavo {

namespace {

FileChooser& chooser() {
    static FileChooser instance;
    return instance;
}

// A save dialog for a file of one kind: the name always ends in that kind's extension.
QString scegliFileDaScrivere(QWidget* parent, DialogoFile dialogo, const QString& titolo, const QString& filtroFile,
                             const QString& estensione, const QString& percorsoIniziale) {
    // The extension is added to the chooser's answer as well as the user's. Given "rapporto" with
    // ".pdf" the result is "rapporto.pdf"; "RAPPORTO.PDF" is kept as is because the check ignores
    // case. An empty path stays empty, so a cancelled dialog stays cancelled.
    QString filtro = filtroFile;
    QString percorso = chooser() ? chooser()(parent, dialogo, percorsoIniziale)
                                 : QFileDialog::getSaveFileName(parent, titolo, percorsoIniziale, filtroFile, &filtro);
    if (!percorso.isEmpty() && !percorso.endsWith(estensione, Qt::CaseInsensitive))
        percorso += estensione;
    return percorso;
}

} // namespace

// Unlike the save helper, this returns a chooser's answer or the dialog's unchanged and adds no
// extension.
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
    return scegliFileDaScrivere(parent, DialogoFile::SalvaPdf, QStringLiteral("Salva come PDF"), FiltroPdf,
                                QStringLiteral(".pdf"), percorsoProposto);
}

QString scegliFileCsv(QWidget* parent, const QString& percorsoIniziale) {
    return scegliFileDaScrivere(parent, DialogoFile::EsportaCsv, QStringLiteral("Esporta CSV"), FiltroCsv,
                                QStringLiteral(".csv"), percorsoIniziale);
}

// Moved into the static, so a chooser given here stays in force after the caller's copy is gone.
void setFileChooser(FileChooser c) { chooser() = std::move(c); }

} // namespace quintavo
