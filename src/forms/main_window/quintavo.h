// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QMainWindow>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;

namespace quintavo {

class ComandiTronchi;
class DocumentoComputo;
class Grid;
class SessioneFile;

// The main window: shows the document's estimate and starts every command on it. Every other window of the program
// is opened from here through apriFinestraSecondaria, which keeps this window disabled while it is open. The window
// shows again exactly what the document says has changed, whichever window changed it.
class Quintavo : public QMainWindow {
    Q_OBJECT

public:
    // cartellaProgramma is the folder that holds COSTANTI.INI and RIPRISTINA COSTANTI.INI. The window starts a
    // new estimate at once.
    Quintavo(DocumentoComputo& documento, const QString& cartellaProgramma, QWidget* parent = nullptr);
    ~Quintavo() override;

    // Opens an estimate handed to the program (on its command line, by a file manager, by a drop) as "Apri" does
    // once its dialog has returned the file, asking first about unsaved changes.
    void apriFileDato(const QString& percorso);

    // Shows the window where and as large as the user left it; the first time, maximised.
    void mostraComeLasciata();

    // Offers the estimates left unsaved by a program that ended abnormally, as the program starts.
    void offriCopieAbbandonate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* event) override;

private:
    void creaControlli();
    void creaMenu();
    void creaMenuModifica();
    void aggiornaFileRecenti();
    void disponi();

    // Commands; the file commands are the session's, those on the sections the section commands'.
    void esportaCsv();
    void esportaExcel();
    // The fittings' flat patterns: at full size in a PDF file, as DXF files in a folder.
    void stampaSviluppi();
    void esportaDxf();
    QString propostaEsportazione(std::string_view estensione) const;
    void avvisaEsportazioneFallita(const QString& percorso, const QString& motivo);
    void stampa();
    void esci();
    void parametri();
    void prezzi();
    void datiPreventivo();
    void datiAzienda();
    void informazioni();
    void percentualeCambiata(const QString& testo);
    void percentualeFinita();

    void registraTesti();
    void mostraComputoSostituito(bool aperto);
    void mostraRighe(const std::vector<int>& righe);
    void mostraIntestazione();
    void mostraTotali();
    void mostraPreventivo();
    void mostraPercentuale();
    void abilitaComandiTronchi(bool abilitati);
    void mostraDitta();

    DocumentoComputo& documento_;
    QString cartellaProgramma_;
    SessioneFile* sessione_ = nullptr;
    ComandiTronchi* comandi_ = nullptr;
    std::optional<double> percentualePrima_; // while a percentage is being typed, the one it replaces
    int seriePercentuale_ = -1;              // its steps of the history, which make one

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
    QLabel* ditta_ = nullptr;
    // The section, save and print commands, enabled and disabled together.
    std::vector<QWidget*> pulsantiTronchi_;
    std::vector<QAction*> vociTronchi_;
    QMenu* menuFile_ = nullptr;
    QAction* esci_ = nullptr;
    std::vector<QAction*> vociRecenti_; // the recent estimates and the separator under them

    // The controls that follow the right or the bottom edge when the window is larger than designed.
    enum class Segue { BordoDestro, BordoInferiore };
    struct ControlloAncorato {
        QWidget* controllo;
        QPoint posizione; // at the designed size
        Segue segue;
    };
    QWidget* area_ = nullptr;
    std::vector<ControlloAncorato> ancorati_;
};

} // namespace quintavo
