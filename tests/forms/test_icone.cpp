// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "forms/widgets/logo.h"

#include <QPointer>
#include <QPushButton>

namespace quintavo {
namespace {

using test::lasciaScorrereEventi;

struct Finestra {
    const char* nome;
    const char* comando; // the menu item or button of the main window that opens it
    bool righelli;       // the section editors carry the crossed rulers
};

void PrintTo(const Finestra& finestra, std::ostream* os) { *os << finestra.nome; }

QImage immagine(const QIcon& icona) { return icona.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32); }

// The program sets its icon on the application, so that every window has it unless the window sets its own.
class IconaFinestre : public test::FinestraPrincipale, public ::testing::WithParamInterface<Finestra> {
protected:
    void SetUp() override {
        QApplication::setWindowIcon(iconaProgramma());
        test::FinestraPrincipale::SetUp();
    }
    void TearDown() override {
        if (aperta)
            aperta->close();
        lasciaScorrereEventi();
        test::FinestraPrincipale::TearDown();
        QApplication::setWindowIcon(QIcon());
    }

    QPointer<QWidget> aperta;
};

TEST_P(IconaFinestre, CarriesTheProgramsIconOrTheEditorsRulers) {
    EXPECT_EQ(immagine(finestra->windowIcon()), immagine(iconaProgramma()));
    ASSERT_NE(immagine(iconaProgramma()), immagine(iconaRighelli()));

    if (auto* pulsante = finestra->findChild<QPushButton*>(QString::fromUtf8(GetParam().comando)))
        pulsante->click();
    else
        esegui(GetParam().comando);
    lasciaScorrereEventi();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != finestra.get() && w->isVisible())
            aperta = w;
    ASSERT_TRUE(aperta);
    EXPECT_EQ(immagine(aperta->windowIcon()), immagine(GetParam().righelli ? iconaRighelli() : iconaProgramma()));
}

INSTANTIATE_TEST_SUITE_P(Finestre, IconaFinestre,
                         ::testing::Values(Finestra{"Parametri", "mnuParamentri", false},
                                           Finestra{"Informazioni", "mnuIInformazionisu", false},
                                           Finestra{"Rettangolare", "Command_NuovoRettangolare", true},
                                           Finestra{"Circolare", "Command_NuovoCircolare", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace quintavo
