// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

// The previous version of an estimate file: each save keeps the file as it was as <file>.bak beside it, one level,
// replaced at the next save, unless the user turned it off.
namespace quintavo {

QString fileVersionePrecedente(const QString& percorso);

// Whether saves keep the previous version: the user's choice, on unless turned off.
bool conservaVersionePrecedente();
void impostaConservaVersionePrecedente(bool conserva);

// Before percorso is written over: copies it, as it is, to its previous version through the safe writer. Nothing to
// do when it does not exist yet or the user turned the copies off; on failure returns why.
std::optional<QString> copiaVersionePrecedente(const QString& percorso);

} // namespace quintavo
