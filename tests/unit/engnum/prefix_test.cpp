#include "engnum/exact_decimal.h"
#include "engnum/prefix.h"

#include "../number_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engnum::FormatWithPrefix;
using engnum::IntegerDigits;
using engnum::Ldexp;
using engnum::NextAfter;
using engnum::PowerOfTen;
using engnum::ScaledDecimalDigits;
using namespace number_testing;

struct Case {
    Number value;
    std::string_view picture;
    std::string_view expected;
};

void ExpectFormats(const std::vector<Case>& cases, std::string_view separator = ".")
{
    for (const Case& c : cases) {
        EXPECT_EQ(FormatWithPrefix(c.picture, c.value, separator), c.expected)
            << "value " << Show(c.value) << ", picture \"" << c.picture << "\"";
    }
}

// Printed (number_testing.h): glibc's printf writes the exact decimal expansion of the binary
// value when asked for enough digits; only its last digit is rounded (to even).

TEST(FormatWithPrefix, WorkedExamples)
{
    ExpectFormats({
        {0.00254_num, "0.00", "2.54 m"},
        {560, "0.0", "560.0 "},
        {0.0204_num, "0.0", "20.4 m"},
        {1500, "0.0", "1.5 k"},
        {1000, "0.00", "1.00 k"},
        {1, "0.00", "1.00 "},
        {0.001_num, "0.00", "1.00 m"},
        {999.96_num, "0.00", "999.96 "},
        {999.96_num, "0.0", "1000.0 "},
        {0.0099996_num, "0.00", "10.00 m"},
        {3.3e-6_num, "0.0", "3.3 \u00b5"},
        {-0.0204_num, "0.0", "-20.4 m"},
        {4.7e21_num, "0.0", "4.7 Z"},
        {2.5e27_num, "0.0", "2500.0 Y"},
        {1.5e-25_num, "0.00", "0.15 y"},
        {0, "0.0", ""},
        {0, "0.00", ""},
    });
}

TEST(FormatWithPrefix, EdgeCases)
{
    ExpectFormats({
        {-0.0_num, "0.00", ""},
        {-0.0_num, "0.0", ""},
        {-1000, "0.00", "-1.00 k"},
        {1e6_num, "0.00", "1.00 M"},
        {0.9999996_num, "0.00", "1000.00 m"},
        {1e-30_num, "0.00", "0.00 y"},
        {1e-4000_num, "0.00", "0.00 y"},
        {LeastPositive(), "0.0", "0.0 y"},
        {1.5e30_num, "0.0", "1500000.0 Y"},
        {-2.5e27_num, "0.0", "-2500.0 Y"},
    });
    EXPECT_EQ(FormatWithPrefix("0.0", 560).size(), 6u);
}

TEST(FormatWithPrefix, EveryRowFromItsLowerBoundToJustBelowItsUpperBound)
{
    const std::array<std::string_view, 17> symbols{" y", " z", " a", " f", " p", " n", " \u00b5", " m", " ",
                                                   " k", " M", " G", " T", " P", " E", " Z",      " Y"};
    for (std::size_t row = 0; row < symbols.size(); ++row) {
        const int exponent = -24 + 3 * static_cast<int>(row);
        // The nearest extended value of each power of ten is exactly the bound.
        const std::string power = "1e" + std::to_string(exponent);
        const Number bound = engnum::ReadDecimal(power).value;
        const std::string symbol(symbols[row]);
        EXPECT_EQ(FormatWithPrefix("0.00", bound), "1.00" + symbol) << power;
        EXPECT_EQ(FormatWithPrefix("0.00", -bound), "-1.00" + symbol) << power;
        EXPECT_EQ(FormatWithPrefix("0.0", 4.7_num * bound), "4.7" + symbol) << power;
        if (row > 0) {
            // Just below the bound stays in the row beneath and rounds up to 1000 there.
            const Number below = NextAfter(bound, Number{0});
            EXPECT_EQ(FormatWithPrefix("0.00", below), "1000.00" + std::string(symbols[row - 1])) << power;
        }
    }
}

TEST(FormatWithPrefix, ExactHalvesRoundAwayFromZero)
{
    ExpectFormats({
        {6.25_num, "0.0", "6.3 "},
        {-31.25_num, "0.0", "-31.3 "},
        {1.125_num, "0.00", "1.13 "},
        {-1.125_num, "0.00", "-1.13 "},
        {2.5_num, "0", "3 "},
        {999.5_num, "0", "1000 "},
        {6250, "0.0", "6.3 k"}, // 6250 / 1000 is exactly 6.25
        {-6250, "0.0", "-6.3 k"},
        // one unit in the last place below a half goes down
        {NextAfter(6.25_num, Number{0}), "0.0", "6.2 "},
        {NextAfter(-31.25_num, Number{0}), "0.0", "-31.2 "},
        {NextAfter(1.125_num, Number{0}), "0.00", "1.12 "},
        {NextAfter(2.5_num, Number{0}), "0", "2 "},
        // and one above goes up
        {NextAfter(6.15_num, Number{7}), "0.0", "6.2 "},
    });
}

TEST(FormatWithPrefix, LocaleSeparator)
{
    ExpectFormats({{0.00254_num, "0.00", "2,54 m"}, {-31.25_num, "0.0", "-31,3 "}, {1500, "0.0", "1,5 k"}},
                  ",");
    // any UTF-8 text, here the Arabic decimal separator
    ExpectFormats({{0.00254_num, "0.00", "2\u066b54 m"}}, "\u066b");
    // no decimals, no separator
    ExpectFormats({{0.00254_num, "0", "3 m"}}, ",");
}

TEST(FormatWithPrefix, NegativeMantissaShownAsZeroHasNoSign)
{
    ExpectFormats({
        {-1e-30_num, "0.00", "0.00 y"},
        {-4e-27_num, "0.00", "0.00 y"},
        {-6e-27_num, "0.00", "-0.01 y"},
        {-LeastPositive(), "0.0", "0.0 y"},
    });
}

TEST(FormatWithPrefix, NonFiniteValuesGiveAFixedText)
{
    const Number infinity = std::numeric_limits<Number>::infinity();
    ExpectFormats({
        {infinity, "0.0", "INF "},
        {-infinity, "0.00", "-INF "},
        {std::numeric_limits<Number>::quiet_NaN(), "0.0", "NAN "},
        {-std::numeric_limits<Number>::quiet_NaN(), "0.0", "NAN "},
    });
}

TEST(FormatWithPrefix, OtherPictures)
{
    ExpectFormats({
        {12.375_num, "0", "12 "},
        {12.375_num, "000.000", "012.375 "},
        {12.375_num, "#.##", "12.38 "},
        {12.375_num, "0.0000", "12.3750 "},
        {12.375_num, "", "12 "},
        {12.375_num, "0.0;(0.0)", "12.4 "},
        {-12.375_num, "0.0;(0.0)", "-12.4 "},
        {12.375_num, "%s", "12 "}, // a picture is never a format template
        {1.5e-25_num, ".00", ".15 y"},
        {1.5e-25_num, "#", "0 y"},
    });
}

TEST(FormatWithPrefix, ArbitraryPictureOfMaximumLength)
{
    // Bytes 1 to 255 in order: '#' comes before the '.', one '0' after it, and the ';' ends it.
    std::string picture;
    for (int byte = 1; byte <= 255; ++byte)
        picture += static_cast<char>(byte);
    EXPECT_EQ(FormatWithPrefix(picture, 12.375_num), "12.4 ");
    EXPECT_EQ(FormatWithPrefix(picture + picture, 12.375_num), "12.4 ");
}

TEST(FormatWithPrefix, ResultIsCutAt255Bytes)
{
    // 253 decimals: "12.375" and 250 zeros and the space would be 257 bytes.
    const std::string manyDecimals = "0." + std::string(253, '0');
    EXPECT_EQ(FormatWithPrefix(manyDecimals, 12.375_num), "12.375" + std::string(249, '0'));

    // A two-byte separator straddling byte 255 is left out whole.
    std::string separator;
    for (int i = 0; i < 127; ++i)
        separator += "\u00b5";
    EXPECT_EQ(FormatWithPrefix("0.0", 12, separator), "12" + separator.substr(0, 252));

    // The largest value has a mantissa of 4908 integral digits in the yotta row.
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    const Number largest = std::numeric_limits<Number>::max();
    const std::string digits = Printed("%.*Lf", largest / 1e24_num, 1);
    EXPECT_EQ(FormatWithPrefix("0.0", largest), digits.substr(0, 255));
    EXPECT_EQ(FormatWithPrefix("0.0", -largest), "-" + digits.substr(0, 254));
}

// ScaledDecimalDigits and IntegerDigits are the exact rounding under FormatWithPrefix (and under
// the calculators' fixed-point display).

struct DigitsCase {
    Number value;
    int decimals;
    std::string_view expected;
};

TEST(ScaledDecimalDigits, KnownValues)
{
    const DigitsCase cases[] = {
        {0.125_num, 2, "013"},
        {-0.125_num, 2, "013"},
        {6.25_num, 1, "63"},
        {-31.25_num, 1, "313"},
        {0.5_num, 0, "1"},
        {NextAfter(0.5_num, Number{0}), 0, "0"},
        {0, 3, "0000"},
        {-0.0_num, 0, "0"},
        {0.001_num, 2, "000"},
        {1e-30_num, 2, "000"},
        {0.375_num, 5, "037500"},
        {3, -2, "3"},
        {LeastPositive(), 4, "00000"},
        {18446744073709551615.0_num, 0, "18446744073709551615"},
        {18446744073709551616.0_num, 2, "1844674407370955161600"},
        {Ldexp(1, 100), 0, "1267650600228229401496703205376"},
        // 64 significant bits 128 places below the point: the half bit is the 128th
        {Ldexp(18446744073709551615.0_num, -128), 19, "00000000000000000001"},
        {Ldexp(9223372036854775809.0_num, -128), 19, "00000000000000000000"},
        // 0.1_num is 0.1000000000000000000013552527156068805425093160010874271392822265625
        {0.1_num, 25, "01000000000000000000013553"},
        {0.1_num, 67, "01000000000000000000013552527156068805425093160010874271392822265625"},
        {0.1_num, 70, "01000000000000000000013552527156068805425093160010874271392822265625000"},
    };
    for (const DigitsCase& c : cases)
        EXPECT_EQ(ScaledDecimalDigits(c.value, c.decimals), c.expected)
            << "value " << Show(c.value) << ", decimals " << c.decimals;
}

// Rounds an exact decimal expansion (digits, '.', more digits) at the given decimals, halves
// up: a reference that knows nothing of binary values.
std::string RoundExpansion(const std::string& expansion, int decimals)
{
    const std::size_t point = expansion.find('.');
    std::string digits = expansion.substr(0, point) + expansion.substr(point + 1, decimals);
    const bool up = expansion[point + 1 + decimals] >= '5';
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(0, 1, '1');
        else
            ++digits[i - 1];
    }
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    const std::size_t significant = digits.size() - std::min(firstSignificant, digits.size());
    const std::size_t keep = std::max<std::size_t>(decimals + 1, significant);
    return digits.substr(digits.size() - keep);
}

TEST(ScaledDecimalDigits, MatchesTheExactExpansionRoundedHalfUp)
{
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> decimals(0, 40);
    // Wide values with all 64 bits in use, and short dyadic ones that often land on a half.
    std::uniform_int_distribution<int> wideExponent(-214, 136); // about 2^-150 to 2^200
    std::uniform_int_distribution<std::uint64_t> shortSignificand(1, 1u << 20);
    std::uniform_int_distribution<int> shortExponent(-40, 10);
    for (int i = 0; i < 20000; ++i) {
        const bool wide = i % 2 == 0;
        const Number magnitude = wide ? Ldexp(Number(random() | (1ull << 63)), wideExponent(random))
                                      : Ldexp(Number(shortSignificand(random)), shortExponent(random));
        const Number value = i % 3 == 0 ? -magnitude : magnitude;
        const int d = decimals(random);
        // At most 214 fractional binary digits here, so 260 decimals are the whole expansion.
        const std::string expansion = Printed("%.*Lf", magnitude, 260);
        EXPECT_EQ(ScaledDecimalDigits(value, d), RoundExpansion(expansion, d))
            << "value " << expansion << ", decimals " << d;
    }
}

TEST(ScaledDecimalDigits, NonFiniteGivesEmptyText)
{
    EXPECT_EQ(ScaledDecimalDigits(std::numeric_limits<Number>::infinity(), 2), "");
    EXPECT_EQ(ScaledDecimalDigits(-std::numeric_limits<Number>::infinity(), 0), "");
    EXPECT_EQ(ScaledDecimalDigits(std::numeric_limits<Number>::quiet_NaN(), 1), "");
    EXPECT_EQ(IntegerDigits(std::numeric_limits<Number>::quiet_NaN()), "");
}

TEST(IntegerDigits, PrintsTheExactBinaryValue)
{
    const Number values[] = {0,
                             1,
                             7,
                             1e18_num,
                             1e19_num,
                             1e27_num,
                             1e28_num,
                             1e30_num,
                             Ldexp(1, 64),
                             123456789e20_num,
                             1e100_num,
                             1e1000_num,
                             std::numeric_limits<Number>::max()};
    if (kLongDoubleIsExtended) {
        for (const Number& value : values)
            EXPECT_EQ(IntegerDigits(value), Printed("%.*Lf", value, 0)) << "value " << Show(value);
    }
    // 10^30 itself needs 70 significant bits, so its nearest extended value is not 10^30.
    EXPECT_EQ(IntegerDigits(1e30_num), "1000000000000000000024696061952");
    EXPECT_EQ(IntegerDigits(-4096), "4096");
}

TEST(PowerOfTen, IsTheNearestExtendedValue)
{
    // Exact up to 10^27, correctly rounded above, and for small negative exponents the
    // reciprocal of an exact power, which is the nearest value too. The C library's reader is
    // the reference where it reads the same format, the project's reader elsewhere.
    for (int e = -27; e <= engnum::kMaxDecimalExponent; ++e) {
        const std::string text = "1e" + std::to_string(e);
        const Number expected = kLongDoubleIsExtended ? Number(std::strtold(text.c_str(), nullptr))
                                                      : engnum::ReadDecimal(text).value;
        ASSERT_EQ(PowerOfTen(e), expected) << text;
    }
    EXPECT_EQ(PowerOfTen(engnum::kMaxDecimalExponent + 1), std::numeric_limits<Number>::infinity());
    EXPECT_EQ(PowerOfTen(27), 1000000000000000000000000000.0_num);
    EXPECT_EQ(PowerOfTen(-40), 1 / PowerOfTen(40));
    EXPECT_EQ(PowerOfTen(5000), std::numeric_limits<Number>::infinity());
    EXPECT_EQ(PowerOfTen(std::numeric_limits<int>::max()), std::numeric_limits<Number>::infinity());
    EXPECT_EQ(PowerOfTen(std::numeric_limits<int>::min()), 0);
}

} // namespace
