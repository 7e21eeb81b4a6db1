// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/file_dialogs.h"

#include "forms/widgets/messages.h"

#include <QFileDialog>
#include <QFileInfo>

namespace quintavo {

namespace {

// The one chooser, built on first use; it stays empty, so the real dialogs run, until
// setFileChooser hands one in.
FileChooser& chooser() {
    static FileChooser instance;
    return instance;
}

struct TipoFile {
    QString titolo;
    QString filtro;
    QString estensione;
    // Estimates keep a name the user gave its own extension; PDF, CSV and Excel files always end in theirs.
    bool soloSenzaEstensione;
};

// Each kind gets its caption, filter and extension; Apri, Salva and any kind without its own entry
// get the estimate's.
const TipoFile& tipoFile(DialogoFile dialogo) {
    static const TipoFile computo{QStringLiteral("Salva con nome"), FiltroComputi, QStringLiteral(".qtv"), true};
    static const TipoFile pdf{QStringLiteral("Salva come PDF"), FiltroPdf, QStringLiteral(".pdf"), false};
    static const TipoFile csv{QStringLiteral("Esporta CSV"), FiltroCsv, QStringLiteral(".csv"), false};
    static const TipoFile excel{QStringLiteral("Esporta Excel"), FiltroExcel, QStringLiteral(".xlsx"), false};
    switch (dialogo) {
    case DialogoFile::SalvaPdf:
        return pdf;
    case DialogoFile::EsportaCsv:
        return csv;
    case DialogoFile::EsportaExcel:
        return excel;
    default:
        return computo;
    }
}

QString dialogoSalva(QWidget* parent, const TipoFile& tipo, const QString& proposta) {
    QFileDialog dialogo(parent, tipo.titolo, proposta, tipo.filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is given without its dot, so ".qtv" becomes "qtv".
    dialogo.setDefaultSuffix(tipo.estensione.mid(1));
    // The question comes after the extension is added, so it is asked about the file that will be written.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    if (!proposta.isEmpty())
        dialogo.selectFile(proposta);
    // Only the first chosen path is returned; a cancelled dialog gives an empty string.
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
}

// For example, an estimate named "lavoro" becomes "lavoro.qtv" while "lavoro.old" stays as it is;
// a CSV named "dati.txt" becomes "dati.txt.csv", and "DATI.CSV" is left alone because the
// comparison ignores case.
QString conEstensione(QString percorso, const TipoFile& tipo) {
    const bool manca = tipo.soloSenzaEstensione ? QFileInfo(percorso).suffix().isEmpty()
                                                : !percorso.endsWith(tipo.estensione, Qt::CaseInsensitive);
    if (manca)
        percorso += tipo.estensione;
    return percorso;
}

// A save dialog that asks before a file is replaced; answering no brings the dialog back.
QString scegliFileDaScrivere(QWidget* parent, DialogoFile dialogo, const QString& percorsoIniziale) {
    const TipoFile& tipo = tipoFile(dialogo);
    QString proposta = percorsoIniziale;
    for (;;) {
        // A test chooser takes the dialog's place, yet its answer still gets the extension and the
        // question about replacing.
        QString percorso = chooser() ? chooser()(parent, dialogo, proposta) : dialogoSalva(parent, tipo, proposta);
        if (percorso.isEmpty())
            return {};
        percorso = conEstensione(percorso, tipo);
        const QFileInfo file(percorso);
        // A new path or a folder is returned without asking; otherwise the question defaults to
        // No, so only an explicit Si keeps the existing file's name.
        if (!file.exists() || file.isDir() ||
            chiedi(parent, QStringLiteral("Il file %1 esiste già. Sostituirlo?").arg(file.fileName()), Scelte::SiNo,
                   Risposta::No) == Risposta::Si)
            return percorso;
        // Answering No opens the dialog again on the completed name, so the user can change it.
        proposta = percorso;
    }
}

} // namespace

QString scegliFileComputo(QWidget* parent, DialogoFile dialogo, const QString& percorsoIniziale) {
    // Every kind but Apri is a save, and so goes through the extension and the question about
    // replacing.
    if (dialogo != DialogoFile::Apri)
        return scegliFileDaScrivere(parent, dialogo, percorsoIniziale);
    if (chooser())
        return chooser()(parent, dialogo, percorsoIniziale);
    // The dialog reports the chosen filter through this string; it starts on the estimate filter,
    // the only one offered.
    QString filtro = FiltroComputi;
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Apri"), percorsoIniziale, FiltroComputi, &filtro);
}

QString scegliFilePdf(QWidget* parent, const QString& percorsoProposto) {
    return scegliFileDaScrivere(parent, DialogoFile::SalvaPdf, percorsoProposto);
}

QString scegliFileCsv(QWidget* parent, const QString& percorsoIniziale) {
    return scegliFileDaScrivere(parent, DialogoFile::EsportaCsv, percorsoIniziale);
}

QString scegliFileExcel(QWidget* parent, const QString& percorsoIniziale) {
    return scegliFileDaScrivere(parent, DialogoFile::EsportaExcel, percorsoIniziale);
}

QString scegliFileDaImportare(QWidget* parent, const QString& cartella) {
    if (chooser())
        return chooser()(parent, DialogoFile::ImportaCsv, cartella);
    QString filtro = FiltroCsv;
    // Every file can be shown as well, but the dialog starts on the CSV filter.
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Importa tronchi da CSV"), cartella,
                                        FiltroCsv + QStringLiteral(";;Tutti i file (*)"), &filtro);
}

QString scegliImmagineLogo(QWidget* parent, const QString& cartella) {
    if (chooser())
        return chooser()(parent, DialogoFile::Logo, cartella);
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Logo dell'azienda"), cartella,
                                        QStringLiteral("Immagini (*.png *.jpg *.jpeg)"));
}

QString scegliCartellaAzienda(QWidget* parent, const QString& cartella) {
    if (chooser())
        return chooser()(parent, DialogoFile::CartellaAzienda, cartella);
    // A cancelled choice of folder returns an empty string, like the file dialogs.
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Cartella dell'azienda"), cartella);
}

QString scegliCartellaDxf(QWidget* parent, const QString& cartella) {
    if (chooser())
        return chooser()(parent, DialogoFile::CartellaDxf, cartella);
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Cartella dei file DXF"), cartella);
}

// An empty function tests false in chooser(), which brings the real dialogs back.
void setFileChooser(FileChooser c) { chooser() = std::move(c); }

} // namespace quintavo
