// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <string_view>
#include <vector>

class QWidget;

namespace quintavo {

class DocumentoComputo;
class Grid;
struct TabellaTronchi;

// The commands on the estimate's sections, as the main window's buttons, menus and keys start them: add, insert,
// modify, delete, duplicate, move, copy, paste and import. Each changes the document through the operations, as a
// step of the history named after what the user did; a command that opens another window changes it when that
// window has its OK. After each, however its window closed, the keyboard is on the grid, on the rows acted on, so
// that the next key acts on the list.
class ComandiTronchi : public QObject {
    Q_OBJECT

public:
    ComandiTronchi(QWidget* finestra, DocumentoComputo& documento, Grid* griglia);

    // A section or a fitting of the kind stored as tipo (codiceTronco, or a fitting kind's letter).
    void aggiungi(std::string_view tipo);
    // A fitting of the kind the user chooses.
    void aggiungiPezzo();
    // Before the chosen row, a section of the given kind, or of the chosen row's kind.
    void inserisci(std::string_view tipo);
    void inserisciComeRiga();
    // Before the chosen row, a fitting of the kind the user chooses.
    void inserisciPezzo();
    void modifica();
    void elimina();
    void duplica();
    void sposta(int verso);
    void copia();
    void incolla();
    void importa(const QString& cartella);

private:
    void apriEditor();
    void fatto();
    bool entrano(int quante);
    void aggiungiRighe(const TabellaTronchi& tabella, const QString& titolo, const QString& nome);

    QWidget* finestra_;
    DocumentoComputo& documento_;
    Grid* griglia_;
};

// How the history names the rows of a step: "tronco 5", "tronchi 4–6", "3 tronchi".
QString nomeRighe(const std::vector<int>& righe);

} // namespace quintavo
