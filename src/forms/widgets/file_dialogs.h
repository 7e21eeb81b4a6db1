// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>

class QWidget;

// The open and save dialogs for estimate files, the save dialogs for PDF, CSV and Excel files and the choice of a
// picture or a folder, behind a seam so that tests can hand in file names.
namespace quintavo {

enum class DialogoFile {
    Apri,
    Salva,
    SalvaPdf,
    EsportaCsv,
    ImportaCsv,
    EsportaExcel,
    Logo,
    CartellaAzienda,
    CartellaDxf
};

inline const QString FiltroComputi = QStringLiteral("File Quintavo (*.qtv)");
inline const QString FiltroPdf = QStringLiteral("File PDF (*.pdf)");
inline const QString FiltroCsv = QStringLiteral("File CSV (*.csv)");
inline const QString FiltroExcel = QStringLiteral("Cartella di lavoro Excel (*.xlsx)");

// The full path the user chose, starting from percorsoIniziale; empty when the dialog was cancelled. Every save
// dialog adds its kind's extension to a name typed without it and asks before an existing file is replaced.
QString scegliFileComputo(QWidget* parent, DialogoFile dialogo, const QString& percorsoIniziale);

// The full path of the PDF file to write, starting from percorsoProposto, always ending in .pdf; empty when the
// dialog was cancelled.
QString scegliFilePdf(QWidget* parent, const QString& percorsoProposto);

// The full path of a CSV file of sections to import, starting in cartella; empty when the dialog was cancelled.
QString scegliFileDaImportare(QWidget* parent, const QString& cartella);

// The full path of the CSV file to write, always ending in .csv, so that an export never replaces an estimate
// file; empty when the dialog was cancelled.
QString scegliFileCsv(QWidget* parent, const QString& percorsoIniziale);

// The same for the Excel workbook, always ending in .xlsx.
QString scegliFileExcel(QWidget* parent, const QString& percorsoIniziale);

// A PNG or JPEG picture for the firm's logo, starting from cartella; empty when the dialog was cancelled.
QString scegliImmagineLogo(QWidget* parent, const QString& cartella);

// The folder the firm's users share, starting from cartella; empty when the dialog was cancelled.
QString scegliCartellaAzienda(QWidget* parent, const QString& cartella);

// The folder where the flat patterns' DXF files go, starting from cartella; empty when the dialog was cancelled.
QString scegliCartellaDxf(QWidget* parent, const QString& cartella);

using FileChooser = std::function<QString(QWidget* parent, DialogoFile dialogo, const QString& percorsoIniziale)>;

// Answers the dialogs instead of the user; an empty chooser puts the real dialogs back.
void setFileChooser(FileChooser chooser);

} // namespace quintavo
