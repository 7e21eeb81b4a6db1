// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/files.h"

#include <fstream>
#include <iterator>

namespace quintavo {

// Each check returns its own message at the first failure, in order: a regular file, a readable
// size, a size within DimensioneMassimaFile, an opened stream, a read without a stream error.
// bytes is untouched until the read starts; after a read error it keeps what was read.
std::optional<Errore> leggiFile(const std::filesystem::path& path, std::string& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return Errore{"Il file " + path.string() + " non esiste o non è un file."};
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return Errore{"Impossibile leggere il file " + path.string() + "."};
    if (size > DimensioneMassimaFile)
        return Errore{"Il file " + path.string() + " è troppo grande per essere un file di Quintavo."};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Errore{"Impossibile aprire il file " + path.string() + "."};
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        return Errore{"Errore durante la lettura del file " + path.string() + "."};
    return std::nullopt;
}

} // namespace quintavo
