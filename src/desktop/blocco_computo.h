// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <QDateTime>
#include <QString>
#include <variant>

class QLockFile;

// The lock an open estimate keeps beside its file, so that a second program, on this computer or on another through
// a shared folder, knows who has it open. A lock left by a program that ended abnormally on this computer is taken
// over; one from another computer cannot be checked, and is only suspected stale after a day.
namespace quintavo {

// Who holds an estimate's lock.
struct Detentore {
    QString utente;       // "mario"; empty when the file does not tell
    QString computer;     // "UFFICIO-2"
    QDateTime dalle;      // when the file was opened
    bool vecchio = false; // from another computer, and older than a day

    // "mario su UFFICIO-2 dalle 10:42", with the day when it is not today.
    QString descrizione() const;
};

class BloccoComputo {
public:
    BloccoComputo(BloccoComputo&&) noexcept;
    BloccoComputo& operator=(BloccoComputo&&) noexcept;
    ~BloccoComputo(); // the lock goes

    // Takes the lock of the estimate file percorso, or tells who holds it.
    static std::variant<BloccoComputo, Detentore> prendi(const QString& percorso);
    // Takes a lock the user judged stale: removed, then taken anew; nothing when it cannot be.
    static std::optional<BloccoComputo> sostituisci(const QString& percorso);

    // The lock file of an estimate file.
    static QString fileBlocco(const QString& percorso);

private:
    explicit BloccoComputo(std::unique_ptr<QLockFile> blocco);
    std::unique_ptr<QLockFile> blocco_; // none where no lock can be made, as in a folder that cannot be written
};

} // namespace quintavo
