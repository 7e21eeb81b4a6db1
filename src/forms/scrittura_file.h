#pragma once

#include <optional>
#include <QByteArrayView>
#include <QString>

namespace quintavo {

// Writes a whole file through a temporary one that replaces it only once complete, so the previous file stays
// whole whatever happens on the way (a full disk, the program killed). Returns why it failed, in Italian.
std::optional<QString> scriviFileIntero(const QString& percorso, QByteArrayView contenuto);

} // namespace quintavo
