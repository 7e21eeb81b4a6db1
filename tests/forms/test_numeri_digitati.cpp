// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "fixtures.h"
#include "formats/file_computo.h"
#include "formats/tabella_tronchi.h"
#include "forms/dialogs/form_parametri.h"
#include "forms/dialogs/form_preventivo.h"
#include "forms/dialogs/form_prezzi.h"
#include "forms/editors/editor_pezzo.h"
#include "forms/editors/editor_tronco.h"
#include "forms/editors/scelta_pezzo.h"
#include "forms/widgets/number_texts.h"

#include <array>
#include <functional>
#include <optional>
#include <QPushButton>
#include <QTableWidget>
#include <set>
#include <string>
#include <vector>

// Every box where a number is typed reads it the same way: one list of texts, typed into each box of each window
// and into the cells of a pasted or imported table, gives the value each kind of box stores or a refusal that names
// the box and changes nothing.
namespace quintavo {
namespace {

using test::lasciaScorrereEventi;

constexpr std::array<const char*, 11> TestiDigitati = {"1.200", "1.200,5", "1,5", "1.5",  " 12 ", "abc",
                                                       "",      "-5",      "1O",  "2,75", "1e3"};

// What each text gives in a kind of box, in the order of TestiDigitati; nothing: refused.
using Esiti = std::array<std::optional<double>, TestiDigitati.size()>;
constexpr std::nullopt_t Respinto = std::nullopt;

// A section's width, height or diameter: whole millimetres, rounded half to even.
constexpr Esiti Millimetri = {1200, 1200, 2, 2, 12, Respinto, Respinto, Respinto, Respinto, 3, Respinto};
// A section's length, kept in tenths of a metre: a finer one is refused; a negative one is asked about ("Sì").
constexpr Esiti MetriInDecimi = {Respinto, Respinto, 1.5,      1.5,      12,      Respinto,
                                 Respinto, -5,       Respinto, Respinto, Respinto};
// A pasted or imported length is rounded to the tenth instead, and the preview shows both.
constexpr Esiti MetriIncollati = {Respinto, Respinto, 1.5, 1.5, 12, Respinto, Respinto, -5, Respinto, 2.8, Respinto};
// Any number, negative ones too.
constexpr Esiti Qualsiasi = {1200, 1200.5, 1.5, 1.5, 12, Respinto, Respinto, -5, Respinto, 2.75, Respinto};
// Any number from 0, or above 0: a fitting's sizes, the parameters the computation divides by or the supports
// percentage, prices and quantities with their decimals.
constexpr Esiti NonNegativo = {1200, 1200.5, 1.5, 1.5, 12, Respinto, Respinto, Respinto, Respinto, 2.75, Respinto};
// Up to 100 or 180: percentages of the prices and the quote, a fitting's angle.
constexpr Esiti FinoACento = {Respinto, Respinto, 1.5, 1.5, 12, Respinto, Respinto, Respinto, Respinto, 2.75, Respinto};
// A whole number of pieces: a fitting's quantity and its mitred segments (12 of them still bend 90°).
constexpr Esiti Intero = {1200,     Respinto, Respinto, Respinto, 12,      Respinto,
                          Respinto, Respinto, Respinto, Respinto, Respinto};
constexpr Esiti Segmenti = {Respinto, Respinto, Respinto, Respinto, 12,      Respinto,
                            Respinto, Respinto, Respinto, Respinto, Respinto};
// The main window's box takes six characters: "1.200,5" is typed as far as "1.200,".
constexpr Esiti PercentualeSeiCaratteri = {1200,     1200,     1.5,      1.5,  12,      Respinto,
                                           Respinto, Respinto, Respinto, 2.75, Respinto};

class NumeroDigitato;

struct CasellaNumerica {
    std::string nome;
    const Esiti* esiti;
    // Types the text and confirms: the value stored, or nothing when the box refused it.
    std::function<std::optional<double>(NumeroDigitato&, const QString&)> digita;
    QString nominata; // what a refusal says of the box, in any case; empty: the refusal focuses the box
};

void PrintTo(const CasellaNumerica& casella, std::ostream* os) { *os << casella.nome; }

class NumeroDigitato : public test::FinestraPrincipale, public ::testing::WithParamInterface<CasellaNumerica> {
public:
    using FinestraPrincipale::parametriInUso;
    using FinestraPrincipale::programma;

    // The estimate, parameters and prices in force, as a file would hold them.
    std::string statoProgramma() const {
        return scriviFileComputo(programma().computo, programma().costanti, programma().prezzi);
    }

    // The window W opened by the command, with the text in the box it finds and the others as prepara leaves
    // them, confirmed with OK: the value stored once it has closed; nothing while it stays open, with the focus on
    // the box, which Annulla then closes.
    template <class W>
    std::optional<double> conferma(const std::function<void()>& comando, const char* casella, const QString& testo,
                                   const std::function<double()>& valore,
                                   const std::function<QWidget*(W*, const QString&)>& scrivi = {}) {
        comando();
        W* finestraAperta = aperta<W>();
        EXPECT_NE(finestraAperta, nullptr) << casella;
        if (!finestraAperta)
            return Respinto;
        QWidget* controllo = scrivi ? scrivi(finestraAperta, testo) : nullptr;
        if (!controllo) {
            auto* box = finestraAperta->template findChild<QLineEdit*>(QString::fromUtf8(casella));
            EXPECT_NE(box, nullptr) << casella;
            box->setText(testo);
            controllo = box;
        }
        QTest::mouseClick(finestraAperta->template findChild<QPushButton*>(QStringLiteral("Command_OK")),
                          Qt::LeftButton);
        lasciaScorrereEventi();
        if (W* ancora = aperta<W>()) {
            EXPECT_EQ(ancora->focusWidget(), controllo) << casella;
            QTest::mouseClick(ancora->template findChild<QPushButton*>(QStringLiteral("Command_Annulla")),
                              Qt::LeftButton);
            lasciaScorrereEventi();
            return Respinto;
        }
        return valore();
    }

    void premi(const char* pulsante) { trova<QPushButton>(pulsante)->click(); }
    void menu(const char* voceMenu) { esegui(voceMenu); }

    // The main window's percentage, typed key by key and ended by Enter.
    std::optional<double> percentualeDigitata(const QString& testo) {
        QLineEdit* box = casella("Text_Percentuale");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, testo);
        QTest::keyClick(box, Qt::Key_Return);
        lasciaScorrereEventi();
        if (messaggi.isEmpty())
            return programma().computo.Percentuale;
        EXPECT_EQ(box->text(), "1");
        return Respinto;
    }

    // One row of a table as the paste and the import read it; a refused row's reason is told like a message.
    std::optional<double> riga(const TabellaTronchi& tabella, std::optional<double> Tronco::*campo) {
        EXPECT_EQ(tabella.errore, std::nullopt);
        EXPECT_EQ(tabella.righe.size(), 1u);
        if (tabella.righe.size() != 1)
            return Respinto;
        const RigaTabella& letta = tabella.righe.front();
        if (!letta.tronco) {
            messaggi << QString::fromStdString(letta.motivo);
            return Respinto;
        }
        return *((*letta.tronco).*campo);
    }

    std::optional<TipoPezzo> sceltaPezzo;

protected:
    void SetUp() override {
        FinestraPrincipale::SetUp();
        setQuestionSink([this](QWidget*, const QString& domanda) {
            domande.push_back(domanda);
            return domanda.startsWith("Lunghezza negativa") ? Risposta::Si : Risposta::No;
        });
        setSceltaPezzo([this](QWidget*) { return sceltaPezzo; });
    }
    void TearDown() override {
        setSceltaPezzo({});
        FinestraPrincipale::TearDown();
    }

    template <class W> static W* aperta() {
        lasciaScorrereEventi();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* finestraAperta = qobject_cast<W*>(w); finestraAperta && finestraAperta->isVisible())
                return finestraAperta;
        return nullptr;
    }
};

TEST_P(NumeroDigitato, GivesTheReadingOfItsKindOrIsRefusedNamingTheBox) {
    const CasellaNumerica& casellaNumerica = GetParam();
    for (std::size_t i = 0; i < TestiDigitati.size(); ++i) {
        SCOPED_TRACE(std::string("\"") + TestiDigitati[i] + "\"");
        messaggi.clear();
        const std::string prima = statoProgramma();
        const auto letto = casellaNumerica.digita(*this, QString::fromUtf8(TestiDigitati[i]));
        const auto& atteso = (*casellaNumerica.esiti)[i];
        EXPECT_EQ(letto, atteso);
        if (atteso) {
            EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join('\n').toStdString();
        } else {
            ASSERT_EQ(messaggi.size(), 1);
            EXPECT_TRUE(messaggi[0].contains(casellaNumerica.nominata, Qt::CaseInsensitive))
                << messaggi[0].toStdString();
            EXPECT_EQ(statoProgramma(), prima);
        }
        // The next text starts from a new estimate, as the program starts.
        esegui("munFileNuovo");
        lasciaScorrereEventi();
    }
}

// A section editor's box; the others keep what the editor proposes.
CasellaNumerica inEditorTronco(const char* nome, const char* comando, const char* casella,
                               std::optional<double> Tronco::*campo, const Esiti& esiti) {
    return {nome, &esiti,
            [=](NumeroDigitato& prova, const QString& testo) {
                return prova.conferma<EditorTronco>(
                    [&] { prova.premi(comando); }, casella, testo,
                    [&prova, campo] { return *(prova.programma().computo.Tronchi[1].*campo); });
            },
            QString::fromUtf8(casella).mid(5)};
}

// A fitting editor's box, with the other boxes of the kind written as given.
CasellaNumerica inEditorPezzo(const char* nome, TipoPezzo tipo,
                              std::vector<std::pair<const char*, const char*>> altreCaselle, const char* casella,
                              double Pezzo::*misura, const Esiti& esiti, const char* nominata) {
    return {nome, &esiti,
            [=](NumeroDigitato& prova, const QString& testo) {
                prova.sceltaPezzo = tipo;
                return prova.conferma<EditorPezzo>(
                    [&] { prova.premi("Command_PezzoSpeciale"); }, casella, testo,
                    [&prova, casella, misura] {
                        const Pezzo& pezzo = *prova.programma().computo.Tronchi[1].PezzoSpeciale;
                        return misura                                    ? pezzo.*misura
                               : std::string(casella) == "Text_Quantita" ? pezzo.quantita
                                                                         : pezzo.segmenti;
                    },
                    [=](EditorPezzo* editor, const QString&) -> QWidget* {
                        for (const auto& [altra, valore] : altreCaselle)
                            editor->findChild<QLineEdit*>(QString::fromUtf8(altra))->setText(QString::fromUtf8(valore));
                        return nullptr;
                    });
            },
            QString::fromUtf8(nominata)};
}

std::vector<CasellaNumerica> caselleDegliEditor() {
    const std::vector<std::pair<const char*, const char*>> curva = {
        {"Text_Larghezza", "500"}, {"Text_Altezza", "300"}, {"Text_RaggioInterno", "100"},
        {"Text_Angolo", "90"},     {"Text_Collare", "50"},  {"Text_Quantita", "1"}};
    // Small enough for a row of more than 1.200 of them.
    const std::vector<std::pair<const char*, const char*>> curvaPiccola = {
        {"Text_Larghezza", "100"}, {"Text_Altezza", "100"}, {"Text_RaggioInterno", "50"},
        {"Text_Angolo", "90"},     {"Text_Collare", "10"},  {"Text_Quantita", "1"}};
    const std::vector<std::pair<const char*, const char*>> curvaCircolare = {
        {"Text_Diametro", "2"}, {"Text_RaggioAsse", "400"}, {"Text_Angolo", "90"}, {"Text_Segmenti", "0"}};
    const std::vector<std::pair<const char*, const char*>> riduzione = {{"Text_Larghezza", "500"},
                                                                        {"Text_Altezza", "300"},
                                                                        {"Text_Larghezza2", "400"},
                                                                        {"Text_Altezza2", "200"},
                                                                        {"Text_Lunghezza", "300"}};
    return {
        inEditorTronco("RettangolareLarghezza", "Command_NuovoRettangolare", "Text_Larghezza", &Tronco::Larghezza,
                       Millimetri),
        inEditorTronco("RettangolareAltezza", "Command_NuovoRettangolare", "Text_Altezza", &Tronco::Altezza,
                       Millimetri),
        inEditorTronco("RettangolareLunghezza", "Command_NuovoRettangolare", "Text_Lunghezza", &Tronco::Lunghezza,
                       MetriInDecimi),
        inEditorTronco("CircolareDiametro", "Command_NuovoCircolare", "Text_Diametro", &Tronco::Diametro, Millimetri),
        inEditorTronco("CircolareLunghezza", "Command_NuovoCircolare", "Text_Lunghezza", &Tronco::Lunghezza,
                       MetriInDecimi),
        inEditorPezzo("CurvaLarghezza", TipoPezzo::CurvaRettangolare, curva, "Text_Larghezza", &Pezzo::W, NonNegativo,
                      "Larghezza"),
        inEditorPezzo("CurvaAltezza", TipoPezzo::CurvaRettangolare, curva, "Text_Altezza", &Pezzo::H, NonNegativo,
                      "Altezza"),
        inEditorPezzo("CurvaRaggioInterno", TipoPezzo::CurvaRettangolare, curva, "Text_RaggioInterno", &Pezzo::Ri,
                      NonNegativo, "Raggio interno"),
        inEditorPezzo("CurvaAngolo", TipoPezzo::CurvaRettangolare, curva, "Text_Angolo", &Pezzo::angolo, FinoACento,
                      "Angolo"),
        inEditorPezzo("CurvaCollare", TipoPezzo::CurvaRettangolare, curva, "Text_Collare", &Pezzo::a, NonNegativo,
                      "Collare"),
        inEditorPezzo("CurvaQuantita", TipoPezzo::CurvaRettangolare, curvaPiccola, "Text_Quantita", nullptr, Intero,
                      "Quantit\u00E0"),
        inEditorPezzo("CurvaCircolareRaggio", TipoPezzo::CurvaCircolare, curvaCircolare, "Text_RaggioAsse", &Pezzo::Rc,
                      NonNegativo, "Raggio"),
        inEditorPezzo("CurvaCircolareSegmenti", TipoPezzo::CurvaCircolare, curvaCircolare, "Text_Segmenti", nullptr,
                      Segmenti, "Segmenti"),
        inEditorPezzo("RiduzioneSecondaLarghezza", TipoPezzo::RiduzioneRettangolare, riduzione, "Text_Larghezza2",
                      &Pezzo::w, NonNegativo, "Larghezza della seconda bocca"),
        inEditorPezzo("RiduzioneSecondaAltezza", TipoPezzo::RiduzioneRettangolare, riduzione, "Text_Altezza2",
                      &Pezzo::h, NonNegativo, "Altezza della seconda bocca"),
        inEditorPezzo("RiduzioneLunghezza", TipoPezzo::RiduzioneRettangolare, riduzione, "Text_Lunghezza", &Pezzo::L,
                      NonNegativo, "Lunghezza"),
        inEditorPezzo("RiduzioneCircolareSecondoDiametro", TipoPezzo::RiduzioneCircolare,
                      {{"Text_Diametro", "400"}, {"Text_Diametro2", "250"}, {"Text_Lunghezza", "300"}},
                      "Text_Diametro2", &Pezzo::d, NonNegativo, "Diametro della seconda bocca"),
        inEditorPezzo("SaltoSpostamento", TipoPezzo::Salto,
                      {{"Text_Larghezza", "400"}, {"Text_Altezza", "300"}, {"Text_Lunghezza", "400"}},
                      "Text_Spostamento", &Pezzo::e, NonNegativo, "Spostamento"),
        // A small branch, whose saddle is less than a millimetre deep: 1,5 mm is a length it may have.
        inEditorPezzo("StaccoLunghezza", TipoPezzo::StaccoCircolare,
                      {{"Text_Diametro", "500"}, {"Text_Diametro2", "50"}}, "Text_Stacco", &Pezzo::m, NonNegativo,
                      "Lunghezza dello stacco"),
        inEditorPezzo("TappoDiametro", TipoPezzo::TappoCircolare, {{"Text_Bordo", "50"}}, "Text_Diametro", &Pezzo::D,
                      NonNegativo, "Diametro"),
        inEditorPezzo("TappoBordo", TipoPezzo::TappoRettangolare, {{"Text_Larghezza", "300"}, {"Text_Altezza", "200"}},
                      "Text_Bordo", &Pezzo::s, NonNegativo, "Bordo"),
    };
}

// Every box of the parameters dialog; the computation needs some of them above 0, the supports percentage from 0.
std::vector<CasellaNumerica> caselleDeiParametri() {
    const std::set<std::string> positivi = {"Peso6",
                                            "Peso8",
                                            "Peso10",
                                            "Peso12",
                                            "Peso15",
                                            "Peso20",
                                            "Parametro1",
                                            "Parametro2",
                                            "Parametro3",
                                            "Parametro4",
                                            "Parametro5",
                                            "Parametro6",
                                            "ParametroC1",
                                            "ParametroC2",
                                            "ParametroC3",
                                            "ParametroC4",
                                            "ParametroC5",
                                            "ParametroC6",
                                            "ParametroLunghezza",
                                            "ParametroLunghezzaC",
                                            "Percentuale"};
    std::vector<std::pair<std::string, std::function<double(const FileParametri&)>>> valori;
    for (const CampoCostanti& campo : CampiCostanti)
        valori.emplace_back(campo.nome, [membro = campo.membro](const FileParametri& p) { return p.costanti.*membro; });
    for (auto [nome, membro] :
         {std::pair{"Larghezza", &Ricorrenti::Larghezza}, std::pair{"Altezza", &Ricorrenti::Altezza},
          std::pair{"Diametro", &Ricorrenti::Diametro}, std::pair{"Lunghezza", &Ricorrenti::Lunghezza}})
        valori.emplace_back(nome, [membro](const FileParametri& p) { return p.ricorrenti.*membro; });
    valori.emplace_back("Percentuale", [](const FileParametri& p) { return p.Percentuale; });

    std::vector<CasellaNumerica> caselle;
    for (const auto& [nome, valore] : valori) {
        const std::string casella = "Text_" + nome;
        caselle.push_back({"Parametri" + nome, positivi.contains(nome) ? &NonNegativo : &Qualsiasi,
                           [casella, valore](NumeroDigitato& prova, const QString& testo) {
                               return prova.conferma<Form_Parametri>([&] { prova.menu("mnuParamentri"); },
                                                                     casella.c_str(), testo,
                                                                     [&] { return valore(prova.parametriInUso()); });
                           },
                           QString()});
    }
    return caselle;
}

// Every box of the prices; each names itself as "«Sconto» del riquadro «Sconto e IVA»".
std::vector<CasellaNumerica> caselleDeiPrezzi() {
    const std::array<std::pair<const char*, const char*>, CampiPrezzi.size()> nomi = {{
        {"6/10", "Lamiera"},
        {"8/10", "Lamiera"},
        {"10/10", "Lamiera"},
        {"12/10", "Lamiera"},
        {"15/10", "Lamiera"},
        {"20/10", "Lamiera"},
        {"Staffaggio", "Altri prezzi"},
        {"Posa in opera", "Altri prezzi"},
        {"Isolamento", "Altri prezzi"},
        {"Sconto", "Sconto e IVA"},
        {"IVA", "Sconto e IVA"},
        {"Pezzi speciali +", "Altri prezzi"},
    }};
    std::vector<CasellaNumerica> caselle;
    for (std::size_t i = 0; i < CampiPrezzi.size(); ++i) {
        const CampoPrezzi& campo = CampiPrezzi[i];
        const std::string casella = "Text_" + std::string(campo.nome);
        caselle.push_back({"Prezzi" + std::string(campo.nome),
                           campo.massimo == PercentualeMassima ? &FinoACento : &NonNegativo,
                           [casella, membro = campo.membro](NumeroDigitato& prova, const QString& testo) {
                               return prova.conferma<Form_Prezzi>(
                                   [&] { prova.menu("mnuPreventivoPrezzi"); }, casella.c_str(), testo,
                                   [&prova, membro] { return double(prova.programma().prezzi.*membro) / UnitaPrezzi; });
                           },
                           QStringLiteral("«%1» del riquadro «%2»")
                               .arg(QString::fromUtf8(nomi[i].first), QString::fromUtf8(nomi[i].second))});
    }
    return caselle;
}

// An extra item of the quote, with the cell under test and the others filled.
CasellaNumerica inVoce(const char* nome, int colonna, const Esiti& esiti, const char* nominata) {
    return {nome, &esiti,
            [=](NumeroDigitato& prova, const QString& testo) {
                return prova.conferma<Form_Preventivo>(
                    [&] { prova.menu("mnuPreventivoDati"); }, "Grid_Voci", testo,
                    [&prova, colonna] {
                        const VoceExtra& voce = prova.programma().computo.Preventivo.Voci.at(0);
                        return colonna == 2 ? double(voce.Quantita) / 100 : double(voce.Prezzo) / UnitaPrezzi;
                    },
                    [=](Form_Preventivo* dialogo, const QString& digitato) -> QWidget* {
                        dialogo->findChild<QPushButton*>(QStringLiteral("Command_AggiungiVoce"))->click();
                        auto* voci = dialogo->findChild<QTableWidget*>(QStringLiteral("Grid_Voci"));
                        voci->item(0, 0)->setText(QStringLiteral("Griglie"));
                        voci->item(0, 2)->setText(colonna == 2 ? digitato : QStringLiteral("3"));
                        voci->item(0, 3)->setText(colonna == 3 ? digitato : QStringLiteral("10"));
                        return voci;
                    });
            },
            QString::fromUtf8(nominata)};
}

// A cell of a table pasted or imported under the header of the section's columns.
CasellaNumerica inTabella(const char* nome, const char* prima, const char* dopo, std::optional<double> Tronco::*campo,
                          const Esiti& esiti, const char* nominata, bool importata = false) {
    return {nome, &esiti,
            [=](NumeroDigitato& prova, const QString& testo) {
                const std::string tabella = "Tipo;Larghezza;Altezza;Diametro;Lunghezza\r\n" + std::string(prima) +
                                            testo.toStdString() + std::string(dopo) + "\r\n";
                return prova.riga(importata ? leggiFileTronchi("\xEF\xBB\xBF" + tabella) : leggiTabellaTronchi(tabella),
                                  campo);
            },
            QString::fromUtf8(nominata)};
}

std::vector<CasellaNumerica> altreCaselle() {
    return {
        {"PreventivoSfrido", &FinoACento,
         [](NumeroDigitato& prova, const QString& testo) {
             return prova.conferma<Form_Preventivo>(
                 [&] { prova.menu("mnuPreventivoDati"); }, "Text_Sfrido", testo,
                 [&prova] { return double(prova.programma().computo.Preventivo.Sfrido) / UnitaPrezzi; });
         },
         QStringLiteral("Sfrido")},
        inVoce("VoceQuantita", 2, NonNegativo, "Voce 1, Quantit\u00E0"),
        inVoce("VocePrezzo", 3, NonNegativo, "Voce 1, Prezzo"),
        {"PercentualeSupporti", &PercentualeSeiCaratteri,
         [](NumeroDigitato& prova, const QString& testo) { return prova.percentualeDigitata(testo); },
         QStringLiteral("Percentuale")},
        inTabella("IncollataLarghezza", "R;", ";300;;2", &Tronco::Larghezza, Millimetri, "Larghezza"),
        inTabella("IncollataAltezza", "R;500;", ";;2", &Tronco::Altezza, Millimetri, "Altezza"),
        inTabella("IncollatoDiametro", "C;;;", ";2", &Tronco::Diametro, Millimetri, "Diametro"),
        inTabella("IncollataLunghezza", "R;500;300;;", "", &Tronco::Lunghezza, MetriIncollati, "Lunghezza"),
        inTabella("ImportatoDiametro", "C;;;", ";2", &Tronco::Diametro, Millimetri, "Diametro", true),
        inTabella("ImportataLunghezza", "C;;;250;", "", &Tronco::Lunghezza, MetriIncollati, "Lunghezza", true),
    };
}

std::vector<CasellaNumerica> ogniCasella() {
    std::vector<CasellaNumerica> caselle = caselleDegliEditor();
    for (auto&& gruppo : {caselleDeiParametri(), caselleDeiPrezzi(), altreCaselle()})
        caselle.insert(caselle.end(), gruppo.begin(), gruppo.end());
    return caselle;
}

// What a box shows of a stored value reads back to it, however small or large: the windows fill their boxes with it.
TEST(TestoVirgola, ReadsBackToTheValueItShows) {
    const std::pair<double, const char*> casi[] = {{4.71, "4,71"},
                                                   {0.6, "0,6"},
                                                   {1200.5, "1200,5"},
                                                   {-2.7, "-2,7"},
                                                   {0.1 + 0.2, "0,30000000000000004"},
                                                   {1e-05, "0,00001"},
                                                   {1e15, "1000000000000000"},
                                                   {-0.0, "0"},
                                                   {32767, "32767"}};
    for (const auto& [valore, testo] : casi) {
        EXPECT_EQ(testoVirgola(valore), QString::fromUtf8(testo));
        EXPECT_EQ(typedNumber(testoVirgola(valore).toStdString()), valore) << testo;
    }
}

INSTANTIATE_TEST_SUITE_P(OgniFinestra, NumeroDigitato, ::testing::ValuesIn(ogniCasella()),
                         [](const auto& info) { return info.param.nome; });

} // namespace
} // namespace quintavo
