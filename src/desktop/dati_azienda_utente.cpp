// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dati_azienda_utente.h"

#include "desktop/cartelle.h"

#include <QDir>
#include <QSettings>

namespace quintavo {

namespace {

// The texts of the firm by their keys in the file's [Azienda] group.
struct CampoAzienda {
    const char* chiave;
    std::string DatiAzienda::*membro;
};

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
    return QStringLiteral("%1/%2").arg(QLatin1String(gruppo), QLatin1String(nome));
}

bool scritto(QSettings& file) {
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace

QString fileDatiAzienda() { return QDir(cartellaConfigurazioneUtente()).filePath(QLatin1String(NomeFileAzienda)); }

DatiAzienda datiAziendaUtente() {
    const QSettings file(fileDatiAzienda(), QSettings::IniFormat);
    DatiAzienda dati;
    for (const CampoAzienda& campo : CampiAzienda)
        dati.*campo.membro = file.value(chiave("Azienda", campo.chiave)).toString().toStdString();
    bool numero = false;
    const int giorni = file.value(chiave("Azienda", "ValiditaGiorni")).toInt(&numero);
    if (numero && giorni >= 0)
        dati.ValiditaGiorni = giorni;
    return dati;
}

ContatorePreventivi contatorePreventivi() {
    const QSettings file(fileDatiAzienda(), QSettings::IniFormat);
    return {file.value(chiave("Preventivi", "Anno"), 0).toInt(), file.value(chiave("Preventivi", "Ultimo"), 0).toInt()};
}

bool salvaDatiAzienda(const DatiAzienda& dati) {
    QDir().mkpath(cartellaConfigurazioneUtente());
    QSettings file(fileDatiAzienda(), QSettings::IniFormat);
    for (const CampoAzienda& campo : CampiAzienda)
        file.setValue(chiave("Azienda", campo.chiave), QString::fromStdString(dati.*campo.membro));
    file.setValue(chiave("Azienda", "ValiditaGiorni"), dati.ValiditaGiorni);
    return scritto(file);
}

bool salvaContatorePreventivi(const ContatorePreventivi& contatore) {
    QDir().mkpath(cartellaConfigurazioneUtente());
    QSettings file(fileDatiAzienda(), QSettings::IniFormat);
    file.setValue(chiave("Preventivi", "Anno"), contatore.anno);
    file.setValue(chiave("Preventivi", "Ultimo"), contatore.ultimo);
    return scritto(file);
}

} // namespace quintavo
