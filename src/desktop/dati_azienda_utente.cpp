// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dati_azienda_utente.h"

#include "desktop/cartelle.h"
#include "desktop/contatore_preventivi.h"

#include <QDir>
#include <QSettings>

namespace quintavo {

namespace {

// The texts of the firm by their keys in the file's [Azienda] group.
struct CampoAzienda {
    const char* chiave;
    // A pointer to the DatiAzienda member that holds the text for chiave.
    std::string DatiAzienda::*membro;
};

// One table drives both datiAziendaUtente and salvaDatiAzienda, so reading and writing use the
// same keys for the same members.
constexpr CampoAzienda CampiAzienda[] = {
    {"Nome", &DatiAzienda::Nome},
    {"Indirizzo1", &DatiAzienda::Indirizzo1},
    {"Indirizzo2", &DatiAzienda::Indirizzo2},
    {"PartitaIva", &DatiAzienda::PartitaIva},
    {"CodiceFiscale", &DatiAzienda::CodiceFiscale},
    {"Telefono", &DatiAzienda::Telefono},
    {"Email", &DatiAzienda::Email},
    {"Logo", &DatiAzienda::Logo},
    {"Pagamento", &DatiAzienda::Pagamento},
};

QString chiave(const char* gruppo, const char* nome) {
    // For example, chiave("Azienda", "Nome") gives "Azienda/Nome", which QSettings stores as the
    // key Nome in the [Azienda] group.
    return QStringLiteral("%1/%2").arg(QLatin1String(gruppo), QLatin1String(nome));
}

bool scritto(QSettings& file) {
    // sync writes out any pending changes now, so status reflects a failed write, such as a folder
    // without access, instead of hiding it until destruction.
    file.sync();
    return file.status() == QSettings::NoError;
}

const QString ChiaveCartella = QStringLiteral("Azienda/Cartella");

} // namespace

QString cartellaAziendaCondivisa() {
    // Read from the user's own Quintavo.ini; it is empty when no shared folder has ever been set.
    return QSettings(fileImpostazioniUtente(), QSettings::IniFormat).value(ChiaveCartella).toString();
}

void impostaCartellaAziendaCondivisa(const QString& cartella) {
    QSettings(fileImpostazioniUtente(), QSettings::IniFormat).setValue(ChiaveCartella, cartella);
}

QString cartellaAzienda() {
    const QString condivisa = cartellaAziendaCondivisa();
    // An empty setting means no shared folder, so the firm's data lives in the user's
    // configuration folder.
    return condivisa.isEmpty() ? cartellaConfigurazioneUtente() : condivisa;
}

QString fileDatiAzienda() { return QDir(cartellaAzienda()).filePath(QLatin1String(NomeFileAzienda)); }

DatiAzienda datiAziendaUtente() {
    const QSettings file(fileDatiAzienda(), QSettings::IniFormat);
    DatiAzienda dati;
    // A missing key reads as an empty string, so every field is always assigned.
    for (const CampoAzienda& campo : CampiAzienda)
        dati.*campo.membro = file.value(chiave("Azienda", campo.chiave)).toString().toStdString();
    bool numero = false;
    const int giorni = file.value(chiave("Azienda", "ValiditaGiorni")).toInt(&numero);
    // ValiditaGiorni keeps its default unless the value is a non-negative integer: "abc" or -3
    // both leave the default in place.
    if (numero && giorni >= 0)
        dati.ValiditaGiorni = giorni;
    return dati;
}

// The user's own folder is made when first needed; a shared one that is missing cannot be reached.
std::variant<ContatorePreventivi, QString> contatorePreventivi() {
    if (cartellaAziendaCondivisa().isEmpty() && !QDir(cartellaAzienda()).exists())
        return ContatorePreventivi{};
    return leggiContatore(cartellaAzienda());
}

std::variant<std::string, QString> registraNumeroPreventivo(std::string_view numero, bool proposto, int anno) {
    // Only the user's own folder is created here. A missing shared folder is left for
    // registraNumero to report as unreachable.
    if (cartellaAziendaCondivisa().isEmpty())
        QDir().mkpath(cartellaAzienda());
    return registraNumero(cartellaAzienda(), numero, proposto, anno);
}

bool salvaDatiAzienda(const DatiAzienda& dati) {
    // Unlike the counter, saving the firm's data creates the folder, shared or not.
    QDir().mkpath(cartellaAzienda());
    QSettings file(fileDatiAzienda(), QSettings::IniFormat);
    for (const CampoAzienda& campo : CampiAzienda)
        file.setValue(chiave("Azienda", campo.chiave), QString::fromStdString(dati.*campo.membro));
    file.setValue(chiave("Azienda", "ValiditaGiorni"), dati.ValiditaGiorni);
    // True only if QSettings reports no error after the sync.
    return scritto(file);
}

} // namespace quintavo
