// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The record text format of every file of the program: one record a line, fields separated by commas, texts in
// double quotes, numbers bare with a period as decimal point, empty fields for unset values, CR LF line ends,
// windows-1252 bytes on disk.
namespace quintavo {

class RecordWriter {
public:
    void number(double value);
    void number(const std::optional<double>& value);
    void text(std::string_view utf8);
    void text(const std::string& utf8) { text(std::string_view(utf8)); }
    void text(const char* utf8) { text(std::string_view(utf8)); }
    void text(const std::optional<std::string>& utf8);
    void endRecord();

    // The file's bytes so far, in windows-1252.
    const std::string& bytes() const { return bytes_; }
    // The characters of the texts so far that the file cannot hold, each once, in the order they first appear:
    // those windows-1252 lacks, written as '?', and the double quote ("), which would end the text and was
    // written as a typographic quote, “ opening and ” closing.
    const std::vector<std::string>& lostCharacters() const { return lostCharacters_; }

private:
    void separate();

    std::string bytes_;
    std::vector<std::string> lostCharacters_;
    bool recordStarted_ = false;
};

// The typographic quotes that stand for the double quotes of a text in a file: “ where a quotation opens (at the
// start or after a blank or an opening bracket), ” elsewhere.
std::string typographicQuotes(std::string_view utf8);

// Longest text a field may hold: as much as a text box of the windows takes, so nothing read is cut there.
inline constexpr std::size_t LunghezzaMassimaTesto = 32767;

// Reads fields one after another, on over line ends, as a record needs them. The first failure sticks: every
// later read fails too, so a caller can read a whole record and check once.
class RecordReader {
public:
    // The bytes are windows-1252; a file that begins with the UTF-8 byte order mark (saved by some editor) is
    // read as UTF-8 instead, its texts whole, even the characters windows-1252 lacks.
    explicit RecordReader(std::string_view bytes);
    explicit RecordReader(const char* bytes) : RecordReader(std::string_view(bytes)) {}
    // The reader keeps a view of the bytes: they must outlive it.
    explicit RecordReader(std::string&&) = delete;

    // Numbers the fields of the record about to be read, for error messages.
    void beginRecord(int record);

    // An empty field gives nothing (an unset value); a text, or a number too large for a double, fails.
    bool readNumber(std::optional<double>& value);
    // The same, with an empty field counting as 0.
    bool readNumber(double& value);
    // A quoted or bare field as text; an empty field gives nothing.
    bool readText(std::optional<std::string>& utf8);
    bool readText(std::string& utf8);

    // Fails on the field just read, for a value that the format reads but the record does not take.
    bool rejectField(const std::string& why) { return fail(why); }

    // The bytes not read yet, as the file holds them: a caller may look at them to decide whether to read on.
    std::string_view unread() const { return bytes_.substr(pos_); }

    // Whether the field just read ended with a comma: another field of the same record follows.
    bool fieldFollows() const { return afterComma_ && !error_; }

    bool failed() const { return error_.has_value(); }
    const std::optional<Errore>& error() const { return error_; }

private:
    struct Field {
        enum class Kind { Empty, Number, Text } kind = Kind::Empty;
        double number = 0;
        std::string text; // UTF-8, also the digits of a number
    };

    bool nextField(Field& field);
    std::string inUtf8(std::string_view raw) const;
    std::size_t length(std::string_view raw) const;
    bool fail(const std::string& why);
    void skipBlanks();
    void consumeTerminator();

    std::string_view bytes_;
    bool utf8_ = false;
    std::size_t pos_ = 0;
    bool afterComma_ = false;
    int record_ = 0;
    int field_ = 0;
    std::optional<Errore> error_;
};

} // namespace quintavo
