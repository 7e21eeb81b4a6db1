#include "forms/file_dialogs.h"

#include "document/esportazione_csv.h"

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

QString scegliFileCsv(QWidget* parent, const QString& percorsoIniziale) {
    QString filtro = FiltroCsv;
    QString percorso = chooser() ? chooser()(parent, DialogoFile::EsportaCsv, percorsoIniziale)
                                 : QFileDialog::getSaveFileName(parent, QStringLiteral("Esporta CSV"), percorsoIniziale,
                                                                FiltroCsv, &filtro);
    const QString estensione = QString::fromUtf8(EstensioneCsv.data(), EstensioneCsv.size());
    if (!percorso.isEmpty() && !percorso.endsWith(estensione, Qt::CaseInsensitive))
        percorso += estensione;
    return percorso;
}

void setFileChooser(FileChooser c) { chooser() = std::move(c); }

} // namespace quintavo
