// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/copia_ripristino.h"

#include "desktop/cartelle.h"
#include "desktop/file_su_disco.h"
#include "document/computo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QUuid>
#include <utility>

namespace quintavo {

namespace {

const QString EstensioneCopia = QStringLiteral(".qtv");
const QString EstensioneNote = QStringLiteral(".json");
const QString EstensioneBlocco = QStringLiteral(".lock");

// A lock is left behind only by a program that is no longer running, whatever its age: one that has been open for
// days still holds its place.
std::unique_ptr<QLockFile> prendi(const QString& base) {
    // The lock sits beside the copy and its notes under the same base, so one base name identifies
    // a whole place.
    auto blocco = std::make_unique<QLockFile>(base + EstensioneBlocco);
    blocco->setStaleLockTime(0);
    // A wait of 0 means no waiting: a lock held by a running program fails at once, and that place
    // is skipped.
    if (!blocco->tryLock(0))
        return nullptr;
    return blocco;
}

const QString ChiaveFile = QStringLiteral("file");
const QString ChiaveDimensione = QStringLiteral("dimensione");
const QString ChiaveModificato = QStringLiteral("modificato"); // milliseconds since 1970 UTC

// The notes are JSON holding the original path. When impronta is given they also hold its size and
// its modification time in milliseconds, so a later reader can rebuild the fingerprint.
QByteArray note(const QString& fileOriginale, const std::optional<ImprontaFile>& impronta) {
    QJsonObject oggetto{{ChiaveFile, fileOriginale}};
    if (impronta) {
        oggetto.insert(ChiaveDimensione, impronta->dimensione);
        oggetto.insert(ChiaveModificato, impronta->modificato.toMSecsSinceEpoch());
    }
    return QJsonDocument(oggetto).toJson();
}

// Notes that do not hold both numbers give no fingerprint: a save then does not ask.
std::optional<ImprontaFile> improntaDalleNote(const QJsonObject& oggetto) {
    const QJsonValue dimensione = oggetto.value(ChiaveDimensione), modificato = oggetto.value(ChiaveModificato);
    if (!dimensione.isDouble() || !modificato.isDouble())
        return std::nullopt;
    return ImprontaFile{dimensione.toInteger(), QDateTime::fromMSecsSinceEpoch(modificato.toInteger())};
}

} // namespace

DatiCopia datiCopia(const QString& fileOriginale) {
    // An estimate never saved takes its name from NomeFileNuovo, but its fileOriginale stays
    // empty.
    const QString file =
        fileOriginale.isEmpty() ? QString::fromUtf8(NomeFileNuovo.data(), NomeFileNuovo.size()) : fileOriginale;
    return {fileOriginale, QFileInfo(file).completeBaseName(), std::nullopt};
}

QString cartellaRipristino() { return QDir(cartellaConfigurazioneUtente()).filePath(QStringLiteral("ripristino")); }

// Each object gets a fresh UUID as its base, so each program writes its own files. Nothing touches
// the disk until the first scrivi.
PostoRipristino::PostoRipristino()
    : base_(QDir(cartellaRipristino()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces))) {}

PostoRipristino::~PostoRipristino() = default;

std::optional<QString> PostoRipristino::scrivi(std::string_view bytes, const QString& fileOriginale,
                                               const std::optional<ImprontaFile>& impronta) {
    // The folder and the lock are made on the first write. If the lock cannot be taken, blocco_
    // stays null and the next scrivi tries again.
    if (!blocco_) {
        QDir().mkpath(cartellaRipristino());
        blocco_ = prendi(base_);
        if (!blocco_)
            return QStringLiteral("la cartella %1 non può essere scritta")
                .arg(QDir::toNativeSeparators(cartellaRipristino()));
    }
    // The notes first: a copy is never there without the file it belongs to.
    if (const QByteArray nuove = note(fileOriginale, impronta); noteScritte_ != nuove) {
        if (auto motivo = scriviFileIntero(base_ + EstensioneNote, nuove.toStdString()))
            return motivo;
        // Recorded only after a successful write, so the notes are rewritten when the file or the
        // fingerprint changes, or after a failed write.
        noteScritte_ = nuove;
    }
    return scriviFileIntero(base_ + EstensioneCopia, bytes);
}

void PostoRipristino::rimuovi() {
    // Without the lock this place never wrote anything. With it, the lock stays held after
    // removal, so the place remains this program's for the next copy.
    if (!blocco_)
        return;
    QFile::remove(base_ + EstensioneCopia);
    QFile::remove(base_ + EstensioneNote);
    // The notes file is gone, so the next scrivi has to write it again.
    noteScritte_.reset();
}

QString PostoRipristino::percorsoCopia() const { return base_ + EstensioneCopia; }

CopiaAbbandonata::CopiaAbbandonata(QString base, std::unique_ptr<QLockFile> blocco)
    : base_(std::move(base)), blocco_(std::move(blocco)) {}

CopiaAbbandonata::~CopiaAbbandonata() = default;
CopiaAbbandonata::CopiaAbbandonata(CopiaAbbandonata&&) noexcept = default;
CopiaAbbandonata& CopiaAbbandonata::operator=(CopiaAbbandonata&&) noexcept = default;

QString CopiaAbbandonata::percorso() const { return base_ + EstensioneCopia; }

DatiCopia CopiaAbbandonata::dati() const {
    QFile file(base_ + EstensioneNote);
    const QJsonObject oggetto =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    DatiCopia dati = datiCopia(oggetto.value(ChiaveFile).toString());
    dati.impronta = improntaDalleNote(oggetto);
    return dati;
}

QDateTime CopiaAbbandonata::scritta() const { return QFileInfo(percorso()).lastModified(); }

void CopiaAbbandonata::elimina() {
    QFile::remove(base_ + EstensioneCopia);
    QFile::remove(base_ + EstensioneNote);
    // The lock goes last, after both files, so no other program can find a copy left half removed.
    blocco_.reset();
}

std::optional<QString> CopiaAbbandonata::mettiDaParte() {
    const QString cartella = QDir(cartellaRipristino()).filePath(QStringLiteral("danneggiati"));
    const QString nome = QFileInfo(base_).fileName();
    // Only the copy's move decides success; the notes follow if they can. On failure the lock
    // stays held and nothing is returned.
    if (!QDir().mkpath(cartella) || !QFile::rename(percorso(), QDir(cartella).filePath(nome + EstensioneCopia)))
        return std::nullopt;
    QFile::rename(base_ + EstensioneNote, QDir(cartella).filePath(nome + EstensioneNote));
    blocco_.reset();
    return cartella;
}

std::vector<CopiaAbbandonata> copieAbbandonate() {
    std::vector<CopiaAbbandonata> copie;
    const QDir cartella(cartellaRipristino());
    const auto file =
        cartella.entryInfoList({QLatin1Char('*') + EstensioneCopia}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& copia : file) {
        const QString base = cartella.filePath(copia.completeBaseName());
        // A copy whose lock is held belongs to a running program and is skipped. Each copy taken
        // stays locked for as long as its CopiaAbbandonata lives.
        if (auto blocco = prendi(base))
            copie.emplace_back(base, std::move(blocco));
    }
    return copie;
}

} // namespace quintavo
