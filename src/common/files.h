// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quintavo {

// Largest file the program reads: far beyond the biggest estimate, small enough to keep a stray file harmless.
inline constexpr std::uintmax_t DimensioneMassimaFile = 16 * 1024 * 1024;

// Reads a whole file into bytes; the message names the file and says why it could not be read.
std::optional<Errore> leggiFile(const std::filesystem::path& path, std::string& bytes);

} // namespace quintavo
