// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_contatore.h"

#include <gtest/gtest.h>

namespace quintavo {
namespace {

// The counter reads back what it wrote; anything else, a number out of range included, is no counter at all.
TEST(FileContatore, ReadsItsOwnFileAndRefusesAnythingElse) {
    for (const ContatorePreventivi contatore :
         {ContatorePreventivi{}, ContatorePreventivi{2026, 14}, ContatorePreventivi{2026, MassimoNumeroPreventivo}})
        EXPECT_EQ(leggiFileContatore(scriviFileContatore(contatore)), contatore);
    EXPECT_EQ(leggiFileContatore("[Preventivi]\nUltimo=3\n\nAnno=2025"), (ContatorePreventivi{2025, 3}));

    for (const char* testo :
         {"", "[Preventivi]\r\n", "Anno=2026\r\nUltimo=1\r\n", "[Azienda]\r\nAnno=2026\r\nUltimo=1",
          "[Preventivi]\r\nAnno=2026\r\nUltimo=-1", "[Preventivi]\r\nAnno=2026\r\nUltimo=1000000",
          "[Preventivi]\r\nAnno=2026\r\nUltimo=99999999999", "[Preventivi]\r\nAnno=2026\r\nUltimo=1x",
          "[Preventivi]\r\nAnno=2026\r\nUltimo=", "[Preventivi]\r\nAnno=2026\r\nUltimo=1\r\nAnno=2027",
          "[Preventivi]\r\nAnno=2026\r\nUltimo=1\r\nAltro=2"})
        EXPECT_EQ(leggiFileContatore(testo), std::nullopt) << testo;
}

} // namespace
} // namespace quintavo
