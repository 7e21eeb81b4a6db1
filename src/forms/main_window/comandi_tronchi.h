// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QObject>
#include <QString>
#include <string_view>
#include <vector>

class QWidget;

namespace quintavo {

class Grid;
class StoriaComputo;
struct TabellaTronchi;

// The commands on the estimate's sections, as the main window's buttons, menus and keys start them: add, insert,
// modify, delete, duplicate, move, copy, paste and import. Each changes the estimate through the operations and
// records the change in the history under a name that says what the user did; a command that opens another window
// records it when that window has closed. After each, however its window closed, the keyboard is on the grid, on the
// rows acted on, so that the next key acts on the list.
class ComandiTronchi : public QObject {
    Q_OBJECT

public:
    // aggiorna shows the estimate again on the main window, after a command that changed it at once.
    ComandiTronchi(QWidget* finestra, Grid* griglia, StoriaComputo* storia, std::function<void()> aggiorna);

    // A section of kind "R" or "C", or a fitting of the kind whose letter tipo is.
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

    // A window another command opened has closed: what it changed goes into the history under that command's name,
    // and the rows it added or changed are the ones to show.
    void registraInSospeso();
    // The history of windows that change the estimate but are not the sections': the parameters and the prices.
    void inSospeso(const QString& nome) {
        inSospeso_ = nome;
        righeSeCambia_ = righeDaMostrare_;
    }

    // The rows the last command acted on, for the grid to choose; empty for the last row.
    const std::vector<int>& righeDaMostrare() const { return righeDaMostrare_; }
    void mostraRighe(std::vector<int> righe) { righeDaMostrare_ = std::move(righe); }

private:
    void apriEditor(const QString& nome);
    void fatto(const QString& nome, std::vector<int> righe);
    bool entrano(int quante);
    void aggiungiRighe(const TabellaTronchi& tabella, const QString& titolo, const QString& nome);

    QWidget* finestra_;
    Grid* griglia_;
    StoriaComputo* storia_;
    std::function<void()> aggiorna_;
    QString inSospeso_;
    std::vector<int> righeDaMostrare_;
    std::vector<int> righeSeCambia_; // to show when the window a command opened has changed the estimate
};

// How the history names the rows of a step: "tronco 5", "tronchi 4–6", "3 tronchi".
QString nomeRighe(const std::vector<int>& righe);

} // namespace quintavo
