// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/esportazione_excel.h"

#include "desktop/file_su_disco.h"
#include "workbook/cartella_computo.h"

#include <QFile>
#include <QTemporaryDir>

namespace quintavo {

// The library writes its file in pieces: it does so in a folder of its own, and the whole file is then put in
// place at once.
std::optional<QString> scriviCartellaExcel(const QString& percorso, const Computo& computo, const Prezzi& prezzi) {
    const QTemporaryDir cartella;
    if (!cartella.isValid())
        return QStringLiteral("non è stato possibile creare una cartella temporanea");
    const QString temporaneo = cartella.filePath(QStringLiteral("computo.xlsx"));
    if (const auto motivo = scriviCartellaLavoro(percorsoFile(temporaneo), computo, prezzi))
        return QString::fromStdString(*motivo);
    QFile file(temporaneo);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("non è stato possibile rileggere un file temporaneo");
    const QByteArray bytes = file.readAll();
    return scriviFileIntero(percorso, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace quintavo
