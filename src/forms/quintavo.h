#pragma once

#include <QMainWindow>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;

namespace quintavo {

class Grid;
struct FileParametri;

// The main window: shows the one estimate and starts every command on it. Every other window of the program is
// opened from here through apriFinestraSecondaria, which keeps this window disabled while it is open; when such
// a window has closed and this one is active again, the grid and the totals are rebuilt from the estimate.
class Quintavo : public QMainWindow {
    Q_OBJECT

public:
    // cartellaProgramma is the folder that holds COSTANTI.INI and RIPRISTINA COSTANTI.INI. The window starts a
    // new estimate at once.
    explicit Quintavo(const QString& cartellaProgramma, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void creaControlli();
    void creaMenu();

    // Commands.
    void nuovo();
    void apri();
    void salva();
    void salvaConNome();
    void esportaCsv();
    void stampa();
    void esci();
    void aggiungiRettangolare() { aggiungi("R"); }
    void aggiungiCircolare() { aggiungi("C"); }
    void aggiungi(std::string_view tipo);
    void modifica();
    void elimina();
    void parametri();
    void prezzi();
    void informazioni();
    void percentualeCambiata(const QString& testo);

    void apriEditorTronco();
    FileParametri parametriPredefiniti();
    void apriFile(const QString& percorso);
    void salvaFile(const QString& percorso);
    void leggiIntestazione();
    void mostraIntestazione();
    void mostraComputo();
    void mostraSupporti();
    void abilitaComandiTronchi(bool abilitati);
    void aggiorna();
    void aggiornaSeAttiva();

    QString cartellaProgramma_;
    // The file that the dialogs returned last, and whether the estimate in memory is the one stored there.
    QString percorsoCorrente_;
    bool haFileProprio_ = false;
    bool aggiornamentoInAttesa_ = false;

    Grid* griglia_ = nullptr;
    QLineEdit* cliente_ = nullptr;
    QLineEdit* cantiere_ = nullptr;
    QLineEdit* totale_ = nullptr;
    QLineEdit* staffaggio_ = nullptr;
    QLineEdit* percentuale_ = nullptr;
    QLineEdit* totaleLordo_ = nullptr;
    QLineEdit* totaleIsolamento_ = nullptr;
    QLineEdit* preventivo_ = nullptr;
    QLabel* societa_ = nullptr;
    // The section, save and print commands, enabled and disabled together.
    std::vector<QWidget*> pulsantiTronchi_;
    std::vector<QAction*> vociTronchi_;
};

} // namespace quintavo
