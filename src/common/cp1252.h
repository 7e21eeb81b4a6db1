// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's files store one byte per character in the Western European Windows code page; texts in memory
// are UTF-8.
namespace quintavo {

std::string cp1252ToUtf8(std::string_view bytes);

// Characters that the code page cannot hold become '?'; so do bytes that are not valid UTF-8.
std::string utf8ToCp1252(std::string_view text);

// The characters of a UTF-8 text that utf8ToCp1252 would turn into '?', each once, in the order they first
// appear; a malformed byte counts as U+FFFD.
std::vector<std::string> charactersNotInCp1252(std::string_view text);

// Whether the bytes are well-formed UTF-8: a file that is not is taken for windows-1252. Overlong forms and
// surrogates count as malformed, so that two code-page letters such as "À€" are never read as one character.
bool isUtf8(std::string_view bytes);

} // namespace quintavo
