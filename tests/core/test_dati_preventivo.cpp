// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/dati_preventivo.h"

#include <gtest/gtest.h>

namespace quintavo {
namespace {

// The number proposed and the counter after a number is given out, by year: the proposal, a number typed beyond it,
// one typed below it or in another form, and a new year.
TEST(ContatorePreventivi, ProposesTheNextNumberOfTheYear) {
    const ContatorePreventivi nessuno;
    EXPECT_EQ(numeroProposto(nessuno, 2026), "2026/1");
    const ContatorePreventivi tredici{2026, 13};
    EXPECT_EQ(numeroProposto(tredici, 2026), "2026/14");
    EXPECT_EQ(numeroProposto(tredici, 2027), "2027/1");

    const struct {
        const char* numero;
        int anno;
        ContatorePreventivi dopo;
    } casi[] = {
        {"2026/14", 2026, {2026, 14}},  // the one proposed
        {"2026/20", 2026, {2026, 20}},  // typed beyond it: the next proposal follows it
        {"2026/5", 2026, {2026, 13}},   // a number given out before
        {"2026/014", 2026, {2026, 13}}, // not in the counter's form
        {"14", 2026, {2026, 13}},        {"2026/", 2026, {2026, 13}},
        {"P-2026/15", 2026, {2026, 13}}, {"2027/1", 2027, {2027, 1}}, // the first of a new year
        {"2025/99", 2026, {2026, 13}},                                // last year's
    };
    for (const auto& caso : casi)
        EXPECT_EQ(dopoIlNumero(tredici, caso.numero, caso.anno), caso.dopo) << caso.numero;

    // Two estimates quoted one after the other get two numbers.
    ContatorePreventivi contatore;
    const std::string primo = numeroProposto(contatore, 2026);
    contatore = dopoIlNumero(contatore, primo, 2026);
    EXPECT_EQ(numeroProposto(contatore, 2026), "2026/2");
}

TEST(DatiPreventivo, SubjectProposedWithTheSite) {
    EXPECT_EQ(oggettoProposto("Mensa Via Po 3"), "Fornitura e posa di canali in lamiera zincata \u2013 Mensa Via Po 3");
    EXPECT_EQ(oggettoProposto(""), "Fornitura e posa di canali in lamiera zincata");
}

} // namespace
} // namespace quintavo
