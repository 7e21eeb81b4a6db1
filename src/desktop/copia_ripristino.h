// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/file_su_disco.h"

#include <memory>
#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string_view>
#include <vector>

class QLockFile;

// Recovery copies: while an estimate has unsaved changes, the program keeps a copy of it in the user's recovery
// folder, in the estimate file's own format, so that a crash or a power cut loses a few seconds of work at most.
// Each running program has a place of its own there, held by a lock: a copy whose lock nobody holds was left by a
// program that did not end normally.
namespace quintavo {

// The user's recovery folder: ripristino in the user's configuration folder.
QString cartellaRipristino();

// What a copy says of the estimate it keeps.
struct DatiCopia {
    QString fileOriginale; // the user's file of the estimate; empty for one never saved
    QString nome;          // as the user knows it: "Uffici Roma", "Senza Nome"
    // The user's file as the program last opened or saved it: a save of the restored estimate asks before it
    // replaces what another program wrote there since.
    std::optional<ImprontaFile> impronta;
};

// The notes of a copy of the estimate of fileOriginale.
DatiCopia datiCopia(const QString& fileOriginale);

// This program's place in the recovery folder, taken for as long as the object lives.
class PostoRipristino {
public:
    PostoRipristino();
    ~PostoRipristino();
    PostoRipristino(const PostoRipristino&) = delete;
    PostoRipristino& operator=(const PostoRipristino&) = delete;

    // Writes the copy of the estimate of fileOriginale, which the program found as impronta, whole, through the safe
    // writer; on failure returns why.
    std::optional<QString> scrivi(std::string_view bytes, const QString& fileOriginale,
                                  const std::optional<ImprontaFile>& impronta = std::nullopt);
    // The estimate was saved, or its changes given up by the user: no copy is needed.
    void rimuovi();
    QString percorsoCopia() const;

private:
    QString base_; // the place's files without their extension
    std::unique_ptr<QLockFile> blocco_;
    std::optional<QByteArray> noteScritte_;
};

// A copy left by a program that did not end normally, taken while it is handled: no other program offers it.
class CopiaAbbandonata {
public:
    CopiaAbbandonata(QString base, std::unique_ptr<QLockFile> blocco);
    ~CopiaAbbandonata();
    CopiaAbbandonata(CopiaAbbandonata&&) noexcept;
    CopiaAbbandonata& operator=(CopiaAbbandonata&&) noexcept;

    QString percorso() const; // the copy in the estimate file's format
    DatiCopia dati() const;   // from the copy's notes; a copy without them keeps a new estimate
    QDateTime scritta() const;

    // The copy has been restored or given up: it goes.
    void elimina();
    // The copy cannot be read: it is moved, with its notes, into the folder of damaged copies, which is returned,
    // never deleted.
    std::optional<QString> mettiDaParte();

private:
    QString base_;
    std::unique_ptr<QLockFile> blocco_;
};

// The copies in the recovery folder that no running program holds, the oldest first.
std::vector<CopiaAbbandonata> copieAbbandonate();

} // namespace quintavo
