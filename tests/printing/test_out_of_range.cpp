// SPDX-License-Identifier: GPL-3.0-or-later
#include "computation/elabora.h"
#include "core/fixtures.h"
#include "formats/file_computo.h"
#include "printing/recording_surface.h"
#include "printing/stampa_parametri.h"
#include "printing/stampa_tronchi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace quintavo {
namespace {

// Lowercases its own copy, so "inf", "Inf", "NaN" and "-nan" all match, anywhere inside the text.
bool hasNonFiniteText(std::string text) {
    // The unsigned char parameter keeps tolower away from negative char values, which are
    // undefined for it.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

// Extreme but readable values, as a file or a parameter file may bring them: the largest dimensions and
// lengths the editors store, a mounting distance of 0 and the largest percentage the main window takes.
std::string fileEstremo(const char* montaggio) {
    // The mounting value fills two fields of the record, so each case differs only there: zero, an
    // ordinary 1.5, and a tiny positive number.
    return std::string("4.71,6.28,7.85,9.42,11.78,15.7,7.85,1.5,1.9,2.6,.6\r\n"
                       "300,600,1000,1500,2000,2500,") +
           montaggio + ",500\r\n250,450,800,1000,1250,1600," + montaggio +
           "\r\n80,100,100,120,120,150,3,3,4,4,5,6,25,30,30,35,40,50\r\n32767,32767,32767,3276.7,999\r\n"
           "\"01/01/2026\",\"Cliente\",\"Cantiere\",3,0,0,0,0\r\n\"Arvenno\"\r\n"
           "\"R\",32767,32767,3276.7,,\"F\",\"S\",,,\r\n"
           "\"C\",,,3276.7,32767,\"N\",\"S\",,,\r\n"
           "\"R\",-32768,-32768,-3276.8,,\"B\",\"S\",,,\r\n";
}

TEST(ValoriEstremi, NoInfiniteOrUndefinedValueIsShownSavedOrPrinted) {
    for (const char* montaggio : {"0", "1.5", "1E-300"}) {
        SCOPED_TRACE(montaggio);
        auto computo = std::make_unique<Computo>();
        Costanti costanti;
        // A nullopt result means the text was read; otherwise this case stops here.
        ASSERT_EQ(test::leggiSoloComputo(fileEstremo(montaggio), *computo, costanti), std::nullopt);
        computo->Indice = 1; // what the parameters dialog's OK does
        const RisultatoCalcolo risultato = Elabora(*computo, costanti);
        // Only the zero case has its problem count checked, and it must be exactly three. The
        // other cases are checked only for finite output below.
        if (std::string(montaggio) == "0") {
            EXPECT_EQ(risultato.problemi.size(), 3u) << risultato.messaggio();
        }

        // The saved file, every printed text of both reports and the five totals must all be free
        // of infinite or undefined values.
        EXPECT_FALSE(hasNonFiniteText(test::fileSenzaPrezzi(*computo, costanti)));
        RecordingSurface pagina;
        StampaTronchi(pagina, *computo, ",");
        StampaParametriCorrenti(pagina, costanti, *computo);
        for (const auto& stampato : pagina.texts())
            EXPECT_FALSE(hasNonFiniteText(stampato.text)) << stampato.text;
        for (double totale : {computo->Totale, computo->Staffaggio, computo->TotaleLordo, computo->TotaleIsolamento,
                              computo->TotaleIsoExt})
            EXPECT_TRUE(std::isfinite(totale));
    }
}

} // namespace
} // namespace quintavo
