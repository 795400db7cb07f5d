#include "calculators/numeric_entry.h"

#include "calculators/errors.h"

#include "../number_testing.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace calc {
namespace {

using number_testing::Exact;

const Separators kDot{U'.', U','};
const Separators kFrenchSpace{U',', U' '};
const Separators kFrenchPoint{U',', U'.'};
const Separators kFrenchNoBreak{U',', U'\u00a0'};

std::string MessageOf(std::string_view text, const Separators& separators)
{
    try {
        ReadFieldNumber(text, separators);
    } catch (const ConversionError& error) {
        return error.what();
    }
    return "(no error)";
}

std::string InvalidMessage(std::string_view cut)
{
    return "\"" + std::string(cut) + "\" is an invalid float";
}

struct ReadCase {
    std::string text;
    Separators separators;
    Number expected;
};

TEST(ReadFieldNumber, ReadsNumbersAndEmptyTexts)
{
    // Expected values are written as doubles where a double holds them exactly, and as exact
    // significand * 2^exponent otherwise, so that no reader (nor the compiler's) stands in the
    // reference.
    const ReadCase cases[] = {
        {"", kDot, 0.0},
        {"-", kDot, 0.0},
        {"1.", kDot, 1.0},
        {".5", kDot, 0.5},
        {"1e3", kDot, 1000.0},
        {"-5", kDot, -5.0},
        {" 7 ", kDot, 7.0},
        {"\t7\r\n", kDot, 7.0},
        {"+2.5", kDot, 2.5},
        {"-.25", kDot, -0.25},
        {"1E+2", kDot, 100.0},
        {"25e-2", kDot, 0.25},
        {"007.50", kDot, 7.5},
        // Correctly rounded to extended, not to double: 0.1L differs from 0.1 in the last bits.
        {"0.1", kDot, Exact(0xcccccccccccccccd, -67)},
        {"2.37", kDot, Exact(0x25eb851eb851eb85, -60)},
        {"12.3456789012345678901", kDot, Exact(0xc587e6997b83d271, -60)},
        {"2,5", kFrenchSpace, 2.5},
        {",5", kFrenchSpace, 0.5},
        {"12,", kFrenchPoint, 12.0},
        {"-", kFrenchSpace, 0.0},
        {"3,25", kFrenchNoBreak, 3.25},
        // Equal separators never reject: only the first mark is the decimal one.
        {"1.5", Separators{U'.', U'.'}, 1.5},
        // A decimal mark outside ASCII is matched on its UTF-8 bytes.
        {"2\u066b5", Separators{U'\u066b', U'\u066c'}, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text: \"" + c.text + "\"");
        EXPECT_EQ(ReadFieldNumber(c.text, c.separators), c.expected);
    }
}

TEST(ReadFieldNumber, RejectsTextsThatAreNotNumbersWithTheCutText)
{
    const std::pair<std::string, Separators> cases[] = {
        {"--", kDot},
        {"-.", kDot},
        {".", kDot},
        {"1.2.3", kDot},
        {"1e", kDot},
        {"1e+", kDot},
        {"e5", kDot},
        {"+", kDot},
        {" ", kDot},
        {"1 2", kDot},
        {"1..2", kDot},
        {"abc", kDot},
        {"12a", kDot},
        {"0x1A", kDot},
        {"inf", kDot},
        {"nan", kDot},
        {"1e2.5", kDot},
        {"+-1", kDot},
        {"1,000", kDot},
        {"\u00b5", kDot},
        // French separators: a point is never read, nor a second comma, nor a thousands mark.
        {"2.5", kFrenchSpace},
        {"1,5,2", kFrenchSpace},
        {"1 000", kFrenchSpace},
        {" 7 ", kFrenchSpace},
        {"1.000", kFrenchPoint},
        {"1\u00a0000,5", kFrenchNoBreak},
    };
    for (const auto& [text, separators] : cases) {
        SCOPED_TRACE("text: \"" + text + "\"");
        EXPECT_EQ(MessageOf(text, separators), InvalidMessage(text));
    }
}

TEST(ReadFieldNumber, MessageQuotesTheTextBeforeTrimmingAndReplacement)
{
    EXPECT_EQ(MessageOf(" 1..2 ", kDot), "\" 1..2 \" is an invalid float");
    EXPECT_EQ(MessageOf("1,5,2", kFrenchSpace), "\"1,5,2\" is an invalid float");
}

TEST(ReadFieldNumber, ReadsTheWholeTextWhateverItsLength)
{
    // 1234567890123456789012345678901234567890 and 10^39, rounded to 64 bits.
    EXPECT_EQ(ReadFieldNumber("1234567890123456789012345678901234567890", kDot),
              Exact(0x7419240eb81b7e77, 67));
    EXPECT_EQ(ReadFieldNumber("1" + std::string(39, '0'), kDot), Exact(0xbc143fa4e250eb31, 66));
    // The exponent lies past the 32nd byte.
    EXPECT_EQ(ReadFieldNumber("1.000000000000000000000000000000e5", kDot), 100000.0);
    EXPECT_EQ(ReadFieldNumber(std::string(40, '0') + "2,5", kFrenchSpace), 2.5);
    EXPECT_EQ(ReadFieldNumber("0." + std::string(5000, '0') + "1e5001", kDot), 1.0);
    // 5000 digits lie far above the extended range; the message still quotes 32 of them.
    EXPECT_EQ(MessageOf(std::string(5000, '9'), kDot),
              "\"" + std::string(32, '9') + "\" is too large to be read as a number");

    // Whatever follows the 32nd byte counts, and the message quotes the first 32 bytes only.
    const std::string badTail[] = {std::string(32, '9') + "abc", std::string(32, '9') + ".5.5",
                                   std::string(40, '1') + "e", std::string(40, '1') + ",000"};
    for (const std::string& text : badTail) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MessageOf(text, kDot), InvalidMessage(text.substr(0, 32)));
    }
    EXPECT_EQ(MessageOf(std::string(40, '1') + ".5", kFrenchSpace), InvalidMessage(std::string(32, '1')));
}

TEST(ReadFieldNumber, QuoteNeverSplitsAMultiByteCharacter)
{
    // "é" takes bytes 31 and 32, "€" bytes 30 to 32, "😀" bytes 29 to 32: each is left out whole.
    EXPECT_EQ(MessageOf(std::string(31, '1') + "\u00e9", kDot), InvalidMessage(std::string(31, '1')));
    EXPECT_EQ(MessageOf(std::string(30, '1') + "\u20ac", kDot), InvalidMessage(std::string(30, '1')));
    EXPECT_EQ(MessageOf(std::string(29, '1') + "\U0001F600", kDot), InvalidMessage(std::string(29, '1')));
    EXPECT_EQ(MessageOf(std::string(31, 'a') + "\u00e9", kDot), InvalidMessage(std::string(31, 'a')));
    // A character that ends exactly at byte 32 stays in the quote.
    EXPECT_EQ(MessageOf(std::string(30, '1') + "\u00e9" + "1", kDot),
              InvalidMessage(std::string(30, '1') + "\u00e9"));
    // A decimal separator of two bytes across byte 32 is read whole.
    const Separators arabic{U'\u066b', U'\u066c'};
    EXPECT_EQ(ReadFieldNumber(std::string(30, '0') + "2\u066b5", arabic), 2.5);
    EXPECT_EQ(MessageOf(std::string(30, '0') + "2\u066b5\u066b", arabic),
              InvalidMessage(std::string(30, '0') + "2"));
}

// A paste's tabs and direction marks are no part of the number, nor of the text a message quotes
// (the field has dropped them too).
TEST(ReadFieldNumber, DropsTabsAndDirectionMarks)
{
    const ReadCase cases[] = {
        {"\u200e1.5\u200f", kDot, 1.5},
        {"\u202e12\u202c", kDot, 12.0},
        {"\u2067-2,5\u2069", kFrenchSpace, -2.5},
        {"1\t000", kFrenchSpace, 1000.0},
        {"\u202d\u202a\u202b\u2066\u2068", kDot, 0.0},
        {"\u200f-", kDot, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text: \"" + c.text + "\"");
        EXPECT_EQ(ReadFieldNumber(c.text, c.separators), c.expected);
    }
    EXPECT_EQ(MessageOf("\u202e1x\u202c", kDot), InvalidMessage("1x"));
    EXPECT_EQ(MessageOf("1\t.\t.2", kDot), InvalidMessage("1..2"));
    // The quote's 32 bytes are counted without the marks.
    EXPECT_EQ(MessageOf("\u200e" + std::string(40, '1') + "x", kDot), InvalidMessage(std::string(32, '1')));
    EXPECT_EQ(MessageOf("\u202e1e5000", kDot), "\"1e5000\" is too large to be read as a number");
}

TEST(ReadFieldNumber, SeparatorsChangedAtRunTime)
{
    // The field still holds the French text after the settings switch to ".".
    EXPECT_EQ(ReadFieldNumber("1,5", kFrenchSpace), 1.5);
    EXPECT_EQ(MessageOf("1,5", kDot), InvalidMessage("1,5"));
}

TEST(ReadFieldNumber, ValuesBeyondTheExtendedRange)
{
    const char* overflows[] = {"1e5000", "-1e5000", "1.2e4932", "1e99999999999999999999", "0.001e4936"};
    for (const char* text : overflows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MessageOf(text, kDot), "\"" + std::string(text) + "\" is too large to be read as a number");
    }
    EXPECT_EQ(MessageOf("1,5e5000", kFrenchSpace), "\"1,5e5000\" is too large to be read as a number");

    // The largest extended value itself and values that round down to it still read.
    EXPECT_EQ(ReadFieldNumber("1.18973149535723176502e4932", kDot), std::numeric_limits<Number>::max());
    // The least normal value, and a text a hair below it that still rounds to it.
    EXPECT_EQ(ReadFieldNumber("3.36210314311209350626e-4932", kDot), std::numeric_limits<Number>::min());
    EXPECT_EQ(ReadFieldNumber("3.362103143112093506262e-4932", kDot), std::numeric_limits<Number>::min());

    // Below the least subnormal the nearest extended value is zero, with its sign.
    const Number underflow = ReadFieldNumber("1e-5000", kDot);
    EXPECT_EQ(underflow, 0);
    EXPECT_FALSE(engnum::SignBit(underflow));
    const Number negativeUnderflow = ReadFieldNumber("-1e-5000", kDot);
    EXPECT_EQ(negativeUnderflow, 0);
    EXPECT_TRUE(engnum::SignBit(negativeUnderflow));
    EXPECT_EQ(ReadFieldNumber("1000e-99999999999999999999", kDot), 0);
    EXPECT_EQ(ReadFieldNumber("0e99999", kDot), 0);

    if (std::numeric_limits<Number>::has_denorm == std::denorm_present) {
        // Subnormals read as themselves.
        EXPECT_EQ(ReadFieldNumber("1e-4940", kDot), Exact(0x33193c731, -16444));
        EXPECT_EQ(ReadFieldNumber("4e-4951", kDot), std::numeric_limits<Number>::denorm_min());
        EXPECT_EQ(ReadFieldNumber("-3.3621e-4932", kDot), -Exact(0x7ffff828649b4313, -16445));
    } else {
        // The software type has no subnormals: zero with the text's sign, as its arithmetic
        // gives for any result below the normal range.
        for (const char* text : {"1e-4940", "4e-4951", "3.3621e-4932"}) {
            SCOPED_TRACE(text);
            const Number positive = ReadFieldNumber(text, kDot);
            EXPECT_EQ(positive, 0);
            EXPECT_FALSE(engnum::SignBit(positive));
            const Number negative = ReadFieldNumber(std::string("-") + text, kDot);
            EXPECT_EQ(negative, 0);
            EXPECT_TRUE(engnum::SignBit(negative));
        }
    }
}

TEST(ReadFieldNumber, IgnoresTheProcessLocale)
{
    const char* french = nullptr;
    for (const char* name :
         {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8", "French_France.1252"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            french = name;
            break;
        }
    }
    if (french == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const Number dot = ReadFieldNumber("2.5", kDot);
    const Number comma = ReadFieldNumber("2,5", kFrenchSpace);
    const Number subnormal = ReadFieldNumber("1.5e-4940", kDot);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(dot, 2.5);
    EXPECT_EQ(comma, 2.5);
    if (std::numeric_limits<Number>::has_denorm == std::denorm_present)
        EXPECT_EQ(subnormal, Exact(0x994bb5593, -16445));
    else
        EXPECT_EQ(subnormal, 0);
}

std::string RationalMessageOf(std::string_view text, const Separators& separators)
{
    try {
        ReadFieldRational(text, separators);
    } catch (const ConversionError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(ReadFieldRational, ReadsTheTypedDecimalsExactly)
{
    const struct {
        std::string text;
        Separators separators;
        engnum::Rational expected;
    } cases[] = {
        {"", kDot, 0},
        {"-", kFrenchSpace, 0},
        {"117.45", kDot, engnum::Rational(11745, 100)},
        {"35,78", kFrenchSpace, engnum::Rational(3578, 100)},
        {" 4,8 ", kFrenchNoBreak, engnum::Rational(48, 10)},
        {"671,35", kFrenchPoint, engnum::Rational(67135, 100)},
        {"-.25", kDot, engnum::Rational(-1, 4)},
        {"2\u066b5", Separators{U'\u066b', U'\u066c'}, engnum::Rational(5, 2)},
        {std::string(40, '0') + "2,5", kFrenchSpace, engnum::Rational(5, 2)},
        {"0." + std::string(5000, '0') + "1e5001", kDot, 1},
        {"1e-5000", kDot, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text: \"" + c.text.substr(0, 40) + "\"");
        EXPECT_EQ(ReadFieldRational(c.text, c.separators), c.expected);
    }
}

// The exact value, rounded once, is the Number the field's other reader gives, down to the
// boundary with zero: a value above half the least subnormal (about 1.82e-4951) is not zero. The
// exact texts of values at the boundaries (thousands of digits) are read exactly; how ToNumber
// rounds those values is tested with the rationals themselves. (The Windows C runtime's reader
// misrounds such long texts, so they are not compared with it.)
TEST(ReadFieldRational, RoundsAsReadFieldNumberAtTheEndsOfTheSubnormalRange)
{
    const std::string texts[] = {
        "1,9e-4951", "1,83e-4951", "1,82e-4951", "3,64e-4951", "5,5e-4951", "-2e-4951", "3,3621e-4932",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE("text: \"" + text + "\"");
        const Number expected = ReadFieldNumber(text, kFrenchSpace);
        const Number got = engnum::ToNumber(ReadFieldRational(text, kFrenchSpace));
        EXPECT_EQ(got, expected) << number_testing::Show(got) << " vs " << number_testing::Show(expected);
        EXPECT_EQ(engnum::SignBit(got), engnum::SignBit(expected));
    }

    // numerator / 2^exponent written out exactly: numerator x 5^exponent, e-exponent.
    const engnum::BigInteger one = 1;
    const std::pair<engnum::BigInteger, unsigned> exact[] = {
        {one, 16446},                          // half the least subnormal
        {(one << 3554) + 1, 20000},            // a hair above it
        {(one << 3554) - 1, 20000},            // a hair below
        {5, 16447},                            // 2.5 least subnormals, a tie
        {(one << 64) - 1, 16446},              // half a unit below 2^-16382
        {(one << 70) - (one << 6) - 1, 16452}, // a hair more
    };
    for (const auto& [numerator, exponent] : exact) {
        const std::string text =
            (numerator * pow(engnum::BigInteger(5), exponent)).str() + "e-" + std::to_string(exponent);
        SCOPED_TRACE("text: \"" + text.substr(0, 40) + "\"");
        EXPECT_EQ(ReadFieldRational(text, kFrenchSpace), engnum::Rational(numerator, one << exponent));
    }
    if (std::numeric_limits<Number>::has_denorm == std::denorm_present) {
        EXPECT_EQ(engnum::ToNumber(ReadFieldRational("1,9e-4951", kFrenchSpace)),
                  std::numeric_limits<Number>::denorm_min());
    }
}

// Long texts read again (every change re-reads a page's fields) give their own value each time,
// however alike: texts differing only in their last digit or their length, in turn and again.
TEST(ReadFieldRational, LongTextsReadAgainKeepTheirOwnValues)
{
    const std::string digits(30'000, '3');
    const std::string texts[] = {"0," + digits + "1",  "0," + digits + "2",  "0," + digits,
                                 "0," + digits + "10", "-0," + digits + "1", "3" + digits + "e-30001"};
    const engnum::BigInteger tail = pow(engnum::BigInteger(10), 30'000) / 3; // 30,000 threes
    const engnum::Rational expected[] = {
        engnum::Rational(tail * 10 + 1, pow(engnum::BigInteger(10), 30'001)),
        engnum::Rational(tail * 10 + 2, pow(engnum::BigInteger(10), 30'001)),
        engnum::Rational(tail, pow(engnum::BigInteger(10), 30'000)),
        engnum::Rational(tail * 10 + 1, pow(engnum::BigInteger(10), 30'001)),
        -engnum::Rational(tail * 10 + 1, pow(engnum::BigInteger(10), 30'001)),
        engnum::Rational(tail * 10 + 3, pow(engnum::BigInteger(10), 30'001)),
    };
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            SCOPED_TRACE("round " + std::to_string(round) + ", text " + std::to_string(i));
            EXPECT_EQ(ReadFieldRational(texts[i], kFrenchSpace), expected[i]);
        }
    }
    EXPECT_THROW(ReadFieldRational(texts[0] + "x", kFrenchSpace), ConversionError);
    EXPECT_THROW(ReadFieldRational("1" + digits + "e4900", kFrenchSpace), ConversionError);
}

// Both readers stand behind the same fields: a text gives the same error, word for word, or none.
TEST(ReadFieldRational, SameErrorsAsReadFieldNumber)
{
    const std::pair<std::string, Separators> cases[] = {
        {"--", kDot},
        {".", kDot},
        {"1e+", kDot},
        {" ", kDot},
        {"1 2", kDot},
        {"inf", kDot},
        {"0x1A", kDot},
        {"1,000", kDot},
        {"2.5", kFrenchSpace},
        {"1,5,2", kFrenchSpace},
        {"1 000", kFrenchSpace},
        {"1.000", kFrenchPoint},
        {" 1..2 ", kDot},
        {std::string(32, '9') + "abc", kDot},
        {std::string(31, '1') + "\u00e9", kDot},
        {"1e5000", kDot},
        {"-1.2e4932", kDot},
        {"1,5e5000", kFrenchSpace},
        {std::string(5000, '9'), kDot},
        {"1e99999999999999999999", kDot},
        {"1.18973149535723176502e4932", kDot},
        {"1000e-99999999999999999999", kDot},
        {"7", kDot},
    };
    for (const auto& [text, separators] : cases) {
        SCOPED_TRACE("text: \"" + text.substr(0, 40) + "\"");
        EXPECT_EQ(RationalMessageOf(text, separators), MessageOf(text, separators));
    }
    EXPECT_EQ(RationalMessageOf("1e5000", kDot), "\"1e5000\" is too large to be read as a number");
}

// Reading and writing use the marks as UTF-8; a mark that is no Unicode character (a platform can
// hand over anything) must still give valid text.
TEST(Separators, KeepTheirMarksAsUtf8)
{
    const struct {
        char32_t mark;
        std::string_view utf8;
    } rows[] = {
        {U',', ","},
        {U'\u00a0', "\xC2\xA0"},
        {U'\u066b', "\xD9\xAB"},
        {U'\u202f', "\xE2\x80\xAF"},
        {U'\U0001D7CE', "\xF0\x9D\x9F\x8E"},
        {char32_t{0xD800}, "\xEF\xBF\xBD"},
        {char32_t{0x110000}, "\xEF\xBF\xBD"},
    };
    for (const auto& row : rows) {
        const Separators separators{row.mark, row.mark};
        EXPECT_EQ(separators.decimalText(), row.utf8) << static_cast<unsigned>(row.mark);
        EXPECT_EQ(separators.thousandsText(), row.utf8) << static_cast<unsigned>(row.mark);
    }
}

} // namespace
} // namespace calc
