// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/record_format.h"

#include <gtest/gtest.h>

namespace quintavo {
namespace {

// Fields are joined by commas and records end with CR LF; numbers take their shortest form with no
// leading zero, so 0.6 gives .6, an unset optional gives an empty field, and texts are quoted and
// written in the single-byte code page.
TEST(RecordWriter, WritesBareNumbersQuotedTextsEmptyFieldsAndCrLf) {
    RecordWriter out;
    out.number(4.71);
    out.number(400);
    out.number(std::optional<double>());
    out.number(-2);
    out.number(0.6);
    out.text("a, b");
    out.endRecord();
    out.text("Società");
    out.text(std::optional<std::string>());
    out.endRecord();
    EXPECT_EQ(out.bytes(), "4.71,400,,-2,.6,\"a, b\"\r\n\"Societ\xE0\",\r\n");
    EXPECT_TRUE(out.lostCharacters().empty());
}

// What the code page cannot hold is written as '?' and named, once, for the question before a save.
TEST(RecordWriter, NamesTheCharactersItWritesAsQuestionMarks) {
    // Each character the code page cannot hold is listed once, in order of first appearance; the
    // euro sign is kept, and a literal '?' in the text is not listed.
    RecordWriter out;
    out.text("Cantiere Łódź");
    out.text("? € Łask");
    out.endRecord();
    // The literal is split so that the hex escape does not take the following 'd' as one of its
    // digits.
    EXPECT_EQ(out.bytes(), "\"Cantiere ?\xF3"
                           "d?\",\"? \x80 ?ask\"\r\n");
    EXPECT_EQ(out.lostCharacters(), (std::vector<std::string>{"Ł", "ź"}));
}

// Optional targets, so that an empty field reads back as nullopt.
struct Fields {
    std::optional<double> a, b, c;
};

TEST(RecordReader, EmptyFieldsAreUnsetAndLineEndsEndFields) {
    // A CR LF, a lone LF, a lone CR or the end of input ends a field just as a comma does, and
    // blanks around a number are skipped. Reads carry on across line ends, so each input gives 1,
    // unset, 3.
    const char* inputs[] = {"1,,3\r\n", "1,,3\n", "1,,3\r", "1,,3", " 1 , ,\t3\r\n", "1,\r\n3\r\n", "1\r\n,3\r\n"};
    for (const char* input : inputs) {
        RecordReader in(input);
        Fields f;
        in.readNumber(f.a);
        in.readNumber(f.b);
        in.readNumber(f.c);
        ASSERT_FALSE(in.failed()) << input << ": " << in.error()->messaggio;
        EXPECT_EQ(f.a, 1.0) << input;
        EXPECT_EQ(f.b, std::nullopt) << input;
        EXPECT_EQ(f.c, 3.0) << input;
    }
}

TEST(RecordReader, ReadsOnOverLineEndsAndAcceptsEveryNumberForm) {
    // Reads cross the line end, and a leading plus, a missing leading zero and an exponent are all
    // accepted.
    RecordReader in("1,2\r\n3,-.5,0.25,1E+20,+7\r\n");
    double v[7] = {};
    for (double& x : v)
        in.readNumber(x);
    ASSERT_FALSE(in.failed());
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[3], -0.5);
    EXPECT_EQ(v[4], 0.25);
    EXPECT_EQ(v[5], 1e20);
    EXPECT_EQ(v[6], 7);
}

TEST(RecordReader, QuotedTextsKeepCommasAndInnerQuotes) {
    // A quote closes a text only when a comma, a line end or the end of input follows it, so the
    // inner quotes here stay. Bare text runs up to the comma and keeps its quotes as they are, and
    // code page bytes come back as UTF-8.
    RecordReader in("\"a, b\",\"il \"Nord\" lotto 2\",\"\"\r\n\"Societ\xE0\"\r\nbare text,\"x\"\"y\"");
    std::string a, b, c, d, e, f;
    in.readText(a);
    in.readText(b);
    in.readText(c);
    in.readText(d);
    in.readText(e);
    in.readText(f);
    ASSERT_FALSE(in.failed()) << in.error()->messaggio;
    EXPECT_EQ(a, "a, b");
    EXPECT_EQ(b, "il \"Nord\" lotto 2");
    EXPECT_EQ(c, "");
    EXPECT_EQ(d, "Società");
    EXPECT_EQ(e, "bare text");
    EXPECT_EQ(f, "x\"\"y");
}

// A text comes back whole, but for its double quotes, which would end it: they are written as typographic
// quotes, and named among the characters the file cannot hold.
TEST(RecordReader, TextsRoundTripThroughTheWriter) {
    const struct {
        std::string scritto, letto;
    } texts[] = {
        {"", ""},
        {"a,b", "a,b"},
        {"\"", "\u201C"},
        {"say \"hi\" ok", "say \u201Chi\u201D ok"},
        {"Trattoria \"Da Nennè\", Cefalù", "Trattoria \u201CDa Nennè\u201D, Cefalù"},
        {"ends with \"", "ends with \u201C"},
        {"ends with\"", "ends with\u201D"},
        {"(\"a\")", "(\u201Ca\u201D)"},
        {"Società €", "Società €"},
    };
    // All the texts go into one record. A double quote at the start, or after a space or an
    // opening parenthesis, becomes an opening typographic quote; after a letter it becomes a
    // closing one. The quote is the only character listed as lost.
    RecordWriter out;
    for (const auto& t : texts)
        out.text(t.scritto);
    out.endRecord();
    EXPECT_EQ(out.lostCharacters(), std::vector<std::string>{"\""});
    RecordReader in(out.bytes());
    for (const auto& t : texts) {
        std::string read;
        ASSERT_TRUE(in.readText(read)) << in.error()->messaggio;
        EXPECT_EQ(read, t.letto);
    }
}

struct BadInput {
    const char* name;
    const char* bytes;
    // How many readNumber calls to make before checking the error.
    int fields;
    const char* errorPart;
};

TEST(RecordReader, ReportsWhereAndWhyReadingFailed) {
    const BadInput cases[] = {
        {"end of file", "1,2\r\n", 3, "record 4, campo 3: il file finisce"},
        {"empty file", "", 1, "record 4, campo 1: il file finisce"},
        {"text for a number", "1,abc,3", 3, "record 4, campo 2: atteso un numero"},
        {"quoted text for a number", "\"1\"", 1, "atteso un numero"},
        {"quote never closes", "\"abc,1\r\n", 1, "virgolette non chiuso"},
        {"number beyond a double", "1e400", 1, "fuori dall'intervallo"},
        {"NaN", "NaN", 1, "atteso un numero"},
    };
    for (const auto& c : cases) {
        RecordReader in(c.bytes);
        // Sets the record number used in the messages. Fields are counted from that point across
        // line ends, so "1,2\r\n" fails at field 3.
        in.beginRecord(4);
        for (int i = 0; i < c.fields; ++i) {
            double x;
            in.readNumber(x);
        }
        ASSERT_TRUE(in.failed()) << c.name;
        EXPECT_NE(in.error()->messaggio.find(c.errorPart), std::string::npos)
            << c.name << ": " << in.error()->messaggio;
    }
}

TEST(RecordReader, FirstFailureSticks) {
    RecordReader in("x,1");
    double a = 5, b = 5;
    // After the first failure, later reads also return false and leave their targets as they were.
    EXPECT_FALSE(in.readNumber(a));
    EXPECT_FALSE(in.readNumber(b));
    EXPECT_EQ(b, 5);
}

TEST(RecordReader, LineEndingInACommaGivesAFinalEmptyField) {
    // A comma at the very end gives one more empty field, not an end-of-file error.
    RecordReader in("1,");
    std::optional<double> a, b;
    in.readNumber(a);
    in.readNumber(b);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(b, std::nullopt);
}

TEST(RecordReader, AUtf8FileWithByteOrderMarkIsReadAsUtf8) {
    // A UTF-8 byte order mark makes the reader decode the rest as UTF-8 instead of the code page.
    RecordReader in("\xEF\xBB\xBF\"Societ\xC3\xA0 \xE2\x82\xAC\",2\r\n");
    std::string testo;
    double numero = 0;
    in.readText(testo);
    in.readNumber(numero);
    ASSERT_FALSE(in.failed());
    EXPECT_EQ(testo, "Società €");
    EXPECT_EQ(numero, 2);
}

TEST(RecordReader, TextsLongerThanATextBoxTakesAreRefused) {
    const std::string lungo(LunghezzaMassimaTesto + 1, 'x');
    // The limit applies to quoted and bare texts alike, and a text exactly at the limit is still
    // accepted.
    for (const std::string& bytes : {"\"" + lungo + "\"", lungo}) {
        RecordReader in(bytes);
        std::string testo;
        EXPECT_FALSE(in.readText(testo));
        EXPECT_NE(in.error()->messaggio.find("testo troppo lungo"), std::string::npos);
    }
    const std::string alLimite = "\"" + lungo.substr(1) + "\"";
    RecordReader in(alLimite);
    std::string testo;
    EXPECT_TRUE(in.readText(testo));
}

} // namespace
} // namespace quintavo
