// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/computo.h"

#include <memory>
#include <string>

namespace quintavo::test {

// The estimate whose header every report test prints: Rossi S.r.l.'s site at Via Roma 1, dated 01/02/2003, by
// the maker's company; its sections are the test's own.
inline std::unique_ptr<Computo> computoDiProva(std::string nomeFile = "prova.qtv") {
    auto computo = std::make_unique<Computo>();
    computo->Societa = "Arvenno - Canalizzazioni in lamiera";
    computo->Data = "01/02/2003";
    computo->Cliente = "Rossi S.r.l.";
    computo->Cantiere = "Via Roma 1";
    computo->NomeFile = std::move(nomeFile);
    return computo;
}

} // namespace quintavo::test
