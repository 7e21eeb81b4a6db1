#pragma once

#include <functional>
#include <QString>

class QWidget;

// The open and save dialogs for estimate files and the save dialog for PDF files, behind a seam so that tests
// can hand in file names.
namespace quintavo {

enum class DialogoFile { Apri, Salva, SalvaPdf };

inline const QString FiltroComputi = QStringLiteral("File Quintavo (*.qtv)");
inline const QString FiltroPdf = QStringLiteral("File PDF (*.pdf)");

// The full path the user chose, starting from percorsoIniziale; empty when the dialog was cancelled.
QString scegliFileComputo(QWidget* parent, DialogoFile dialogo, const QString& percorsoIniziale);

// The full path of the PDF file to write, starting from percorsoProposto, with ".pdf" added when the user left
// it out; empty when the dialog was cancelled.
QString scegliFilePdf(QWidget* parent, const QString& percorsoProposto);

using FileChooser = std::function<QString(QWidget* parent, DialogoFile dialogo, const QString& percorsoIniziale)>;

// Answers the dialogs instead of the user; an empty chooser puts the real dialogs back.
void setFileChooser(FileChooser chooser);

} // namespace quintavo
