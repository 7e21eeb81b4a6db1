// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/dati_preventivo.h"
#include "parameters/dati_azienda.h"

#include <optional>
#include <QString>
#include <string>
#include <string_view>
#include <variant>

// The firm's letterhead and terms, its logo and the counter of the quote numbers, kept in AZIENDA.INI in the firm's
// folder: the user's configuration folder, or a folder the firm's users share through the office's network. They
// belong to whoever sends quotes, not to an estimate, and not to the program's folder.
namespace quintavo {

inline constexpr char NomeFileAzienda[] = "AZIENDA.INI";

// The shared folder the user chose in "Dati azienda"; empty for none.
QString cartellaAziendaCondivisa();
void impostaCartellaAziendaCondivisa(const QString& cartella);
// The shared folder when there is one, else the user's configuration folder.
QString cartellaAzienda();

QString fileDatiAzienda();

// What the user set, or the defaults when nothing was.
DatiAzienda datiAziendaUtente();
// The counter of the firm's folder, or why it cannot be read.
std::variant<ContatorePreventivi, QString> contatorePreventivi();
// Gives out a quote number from the firm's counter, as registraNumero does.
std::variant<std::string, QString> registraNumeroPreventivo(std::string_view numero, bool proposto, int anno);

// False when the file could not be written.
bool salvaDatiAzienda(const DatiAzienda& dati);

} // namespace quintavo
