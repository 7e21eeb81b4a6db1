// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/blocco_computo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <utility>

#ifdef Q_OS_WIN
// Qt's switch for the owners and permissions of files on Windows, off unless a program asks.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace quintavo {

namespace {

constexpr qint64 UnGiorno = 24 * 60 * 60;

std::unique_ptr<QLockFile> bloccoDi(const QString& percorso) {
    auto blocco = std::make_unique<QLockFile>(BloccoComputo::fileBlocco(percorso));
    // Whatever its age, a lock of this computer is stale only when its program is no longer running.
    blocco->setStaleLockTime(0);
    return blocco;
}

// The user whose program made the lock: its file's owner, also on a shared folder. Windows looks owners up only
// when asked to.
QString proprietario(const QFileInfo& file) {
#ifdef Q_OS_WIN
    ++qt_ntfs_permission_lookup;
    QString utente = file.owner();
    --qt_ntfs_permission_lookup;
    return utente;
#else
    return file.owner();
#endif
}

} // namespace

QString Detentore::descrizione() const {
    const QString chi = utente.isEmpty() ? QStringLiteral("un altro utente") : utente;
    const QString quando =
        dalle.date() == QDate::currentDate()
            ? QStringLiteral("dalle %1").arg(dalle.toString(QStringLiteral("HH:mm")))
            : QStringLiteral("dal %1 alle %2")
                  .arg(dalle.toString(QStringLiteral("dd/MM/yyyy")), dalle.toString(QStringLiteral("HH:mm")));
    return QStringLiteral("%1 su %2 %3").arg(chi, computer, quando);
}

BloccoComputo::BloccoComputo(std::unique_ptr<QLockFile> blocco) : blocco_(std::move(blocco)) {}
BloccoComputo::BloccoComputo(BloccoComputo&&) noexcept = default;
BloccoComputo& BloccoComputo::operator=(BloccoComputo&&) noexcept = default;
BloccoComputo::~BloccoComputo() = default;

QString BloccoComputo::fileBlocco(const QString& percorso) {
    const QFileInfo file(percorso);
    return file.dir().filePath(QStringLiteral(".~lock.%1#").arg(file.fileName()));
}

std::variant<BloccoComputo, Detentore> BloccoComputo::prendi(const QString& percorso) {
    auto blocco = bloccoDi(percorso);
    if (blocco->tryLock(0))
        return BloccoComputo(std::move(blocco));
    // A folder where no lock can be made, as a read-only one, holds nobody's lock: the file opens without.
    if (blocco->error() != QLockFile::LockFailedError)
        return BloccoComputo(nullptr);
    qint64 processo = 0;
    QString computer, programma;
    blocco->getLockInfo(&processo, &computer, &programma);
    const QFileInfo file(fileBlocco(percorso));
    Detentore detentore{proprietario(file), computer, file.lastModified()};
    // Windows names the computer in capitals in a lock, and in small letters elsewhere.
    detentore.vecchio = computer.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0 &&
                        detentore.dalle.secsTo(QDateTime::currentDateTime()) > UnGiorno;
    return detentore;
}

std::optional<BloccoComputo> BloccoComputo::sostituisci(const QString& percorso) {
    QFile::remove(fileBlocco(percorso));
    auto presa = prendi(percorso);
    if (auto* blocco = std::get_if<BloccoComputo>(&presa))
        return std::move(*blocco);
    return std::nullopt;
}

} // namespace quintavo
