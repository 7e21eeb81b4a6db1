// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/record_format.h"

#include "common/cp1252.h"
#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quintavo {

// A comma goes before every field but the first of a record, so an unset value still takes its
// place: 1, nothing, 2 write "1,,2".
void RecordWriter::separate() {
    if (recordStarted_)
        bytes_.push_back(',');
    recordStarted_ = true;
}

void RecordWriter::number(double value) {
    separate();
    // The leading zero is dropped, 0.5 written ".5", a form isNumberText reads back since digits
    // may follow the point alone.
    bytes_ += numberText(value, false);
}

void RecordWriter::number(const std::optional<double>& value) {
    if (value)
        number(*value);
    else
        separate();
}

std::string typographicQuotes(std::string_view utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '"') {
            text.push_back(utf8[i]);
            continue;
        }
        // A quote at the start counts as following a blank, so it opens: a "b" c becomes a “b” c,
        // the first quote following a blank and the second following b.
        const char before = i == 0 ? ' ' : utf8[i - 1];
        const bool opens = before == ' ' || before == '\t' || before == '\n' || before == '\r' || before == '(' ||
                           before == '[' || before == '{';
        text += opens ? "\u201C" : "\u201D";
    }
    return text;
}

void RecordWriter::text(std::string_view utf8) {
    // Keeps each lost character once, in the order first met, by a linear search of the list.
    const auto lose = [this](std::string character) {
        if (std::find(lostCharacters_.begin(), lostCharacters_.end(), character) == lostCharacters_.end())
            lostCharacters_.push_back(std::move(character));
    };
    std::string quoted;
    // Quotes are replaced before writing because on reading a quote followed by a comma or line
    // end closes the field.
    if (utf8.find('"') != std::string_view::npos) {
        lose("\"");
        quoted = typographicQuotes(utf8);
        utf8 = quoted;
    }
    separate();
    bytes_.push_back('"');
    bytes_ += utf8ToCp1252(utf8);
    bytes_.push_back('"');
    // The lost characters are taken from the text after its quotes are replaced, so the
    // typographic quotes count only if windows-1252 lacks them.
    for (std::string& lost : charactersNotInCp1252(utf8))
        lose(std::move(lost));
}

void RecordWriter::text(const std::optional<std::string>& utf8) {
    if (utf8)
        text(*utf8);
    else
        separate();
}

void RecordWriter::endRecord() {
    bytes_ += "\r\n";
    recordStarted_ = false;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEndChar(char c) { return c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a bare field is a number in the file's own form: [sign] digits [. digits] [E [sign] digits].
bool isNumberText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    // An exponent needs a digit: "1E" and "1E+" are text, while "1E+20", as numberText writes it,
    // is a number.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const std::size_t start = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == s.size();
}

} // namespace

RecordReader::RecordReader(std::string_view bytes) : bytes_(bytes) {
    constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
    // Without the mark the whole file is windows-1252 and each text is converted as it is read.
    if (bytes.starts_with(Utf8Bom)) {
        bytes_.remove_prefix(Utf8Bom.size());
        utf8_ = true;
    }
}

// A text of the file as the program holds it, in UTF-8.
std::string RecordReader::inUtf8(std::string_view raw) const { return utf8_ ? std::string(raw) : cp1252ToUtf8(raw); }

// How long a text of the file is, in characters: its bytes in windows-1252, the bytes that start a character in
// UTF-8.
std::size_t RecordReader::length(std::string_view raw) const {
    if (!utf8_)
        return raw.size();
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the others counts characters:
    // "è" is two bytes and one character.
    return static_cast<std::size_t>(
        std::count_if(raw.begin(), raw.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void RecordReader::beginRecord(int record) {
    record_ = record;
    // nextField raises field_ before reading, so the first field of a record is numbered 1.
    field_ = 0;
}

bool RecordReader::fail(const std::string& why) {
    // Only the first message is kept; the false return lets callers write return fail(...).
    if (!error_)
        error_ = Errore{"record " + std::to_string(record_) + ", campo " + std::to_string(field_) + ": " + why};
    return false;
}

void RecordReader::skipBlanks() {
    while (pos_ < bytes_.size() && isBlank(bytes_[pos_]))
        ++pos_;
}

// Eats the comma or line end (CR LF, LF or CR) that ends a field.
void RecordReader::consumeTerminator() {
    // Cleared first, so a line end or the end of the bytes tells fieldFollows that the record is
    // over.
    afterComma_ = false;
    if (pos_ >= bytes_.size())
        return;
    if (bytes_[pos_] == ',') {
        ++pos_;
        afterComma_ = true;
    } else if (bytes_[pos_] == '\r') {
        ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
            ++pos_;
    } else if (bytes_[pos_] == '\n') {
        ++pos_;
    }
}

bool RecordReader::nextField(Field& field) {
    // After a failure nothing more is read, so every later read fails at once.
    if (error_)
        return false;
    ++field_;
    field = Field{};
    skipBlanks();
    // At the end of the bytes a field still exists only right after a comma: "1," ends with an
    // empty field.
    if (pos_ >= bytes_.size() && !afterComma_)
        return fail("il file finisce prima dei dati attesi");

    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
        // A quoted text ends at a quote followed by a comma, a line end or the end of the file, so quotes
        // inside a text survive the round trip.
        std::size_t end = pos_ + 1;
        // Each quote is tried as the closing one and the others stay in the text: in "say "hi"
        // now",1 only the last quote is followed by a comma.
        for (;; ++end) {
            end = bytes_.find('"', end);
            if (end == std::string_view::npos)
                return fail("testo tra virgolette non chiuso");
            std::size_t after = end + 1;
            while (after < bytes_.size() && isBlank(bytes_[after]))
                ++after;
            if (after >= bytes_.size() || bytes_[after] == ',' || isLineEndChar(bytes_[after])) {
                const std::string_view raw = bytes_.substr(pos_ + 1, end - pos_ - 1);
                // The limit counts characters of the raw bytes, before conversion.
                if (length(raw) > LunghezzaMassimaTesto)
                    return fail("testo troppo lungo");
                field.kind = Field::Kind::Text;
                field.text = inUtf8(raw);
                pos_ = after;
                consumeTerminator();
                return true;
            }
        }
    }

    std::size_t end = pos_;
    // A bare field runs to the next comma or line end, so it cannot hold a comma.
    while (end < bytes_.size() && bytes_[end] != ',' && !isLineEndChar(bytes_[end]))
        ++end;
    std::string_view raw = bytes_.substr(pos_, end - pos_);
    while (!raw.empty() && isBlank(raw.back()))
        raw.remove_suffix(1);
    pos_ = end;
    consumeTerminator();

    if (length(raw) > LunghezzaMassimaTesto)
        return fail("testo troppo lungo");
    if (raw.empty())
        return true;
    field.text = inUtf8(raw);
    // The text keeps the digits as written, so readText returns a number field unchanged.
    if (isNumberText(raw)) {
        field.kind = Field::Kind::Number;
        const char* first = raw.data() + (raw[0] == '+' ? 1 : 0);
        const auto result = std::from_chars(first, raw.data() + raw.size(), field.number);
        // A number beyond the double range, as "1E999", makes from_chars report an error and the
        // field fails.
        if (result.ec != std::errc() || !std::isfinite(field.number))
            return fail("numero fuori dall'intervallo ammesso");
        if (field.number == 0)
            field.number = 0; // no negative zero
        return true;
    }
    field.kind = Field::Kind::Text;
    return true;
}

bool RecordReader::readNumber(std::optional<double>& value) {
    Field field;
    if (!nextField(field))
        return false;
    // The message shows at most the first 40 bytes of the text.
    if (field.kind == Field::Kind::Text)
        return fail("atteso un numero, trovato il testo \"" + field.text.substr(0, 40) + "\"");
    value = field.kind == Field::Kind::Number ? std::optional<double>(field.number) : std::nullopt;
    return true;
}

bool RecordReader::readNumber(double& value) {
    std::optional<double> read;
    if (!readNumber(read))
        return false;
    value = read.value_or(0);
    return true;
}

bool RecordReader::readText(std::optional<std::string>& utf8) {
    Field field;
    if (!nextField(field))
        return false;
    // Only an empty field gives nothing: a quoted "" is Kind::Text and gives an empty string.
    switch (field.kind) {
    case Field::Kind::Empty:
        utf8.reset();
        break;
    case Field::Kind::Number: // a bare number where a text belongs is taken as it stands
    case Field::Kind::Text:
        utf8 = std::move(field.text);
        break;
    }
    return true;
}

bool RecordReader::readText(std::string& utf8) {
    std::optional<std::string> read;
    if (!readText(read))
        return false;
    utf8 = read.value_or(std::string());
    return true;
}

} // namespace quintavo
