#include "engnum/number_ops.h"

#include "../number_testing.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using engnum::DecimalStatus;
using engnum::ReadDecimal;
using namespace number_testing;

constexpr bool kHasSubnormals = std::numeric_limits<Number>::has_denorm == std::denorm_present;

// What ReadDecimal must give for a text, from the C library's strtold (correctly rounded, ties to
// even). Where Number has no subnormals, a subnormal result is zero with the text's sign.
engnum::DecimalRead LibraryRead(const std::string& text)
{
    errno = 0;
    const long double value = std::strtold(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return {0, DecimalStatus::tooLarge};
    if (!kHasSubnormals && value != 0 && std::fabs(value) < std::numeric_limits<long double>::min())
        return {text.front() == '-' ? -Number{0} : Number{0}, DecimalStatus::ok};
    return {Number(value), DecimalStatus::ok};
}

::testing::AssertionResult ReadsLikeTheLibrary(const std::string& text)
{
    const engnum::DecimalRead expected = LibraryRead(text);
    const engnum::DecimalRead actual = ReadDecimal(text);
    if (actual.status == expected.status && actual.value == expected.value &&
        engnum::SignBit(actual.value) == engnum::SignBit(expected.value))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << text << "\" read as " << Show(actual.value) << " (status "
           << static_cast<int>(actual.status) << "), the C library gives " << Show(expected.value)
           << " (status " << static_cast<int>(expected.status) << ")";
}

std::string RandomDigits(std::mt19937_64& random, int count)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + digit(random));
    return digits;
}

TEST(ReadDecimal, KnownTexts)
{
    const std::string texts[] = {
        "0",
        "-0",
        "+0",
        "0.0",
        ".5",
        "1.",
        "-.25",
        "+2.5",
        "0.1",
        "2.37",
        "1e3",
        "1E+2",
        "25e-2",
        "12.3456789012345678901",
        "12345678901234567890123456789012",
        // 2^64 + 1 and 2^64 + 3: exact halfway cases, to even (down, then up)
        "18446744073709551617",
        "18446744073709551619",
        // the range's ends
        "1.18973149535723176502e4932",
        "1.18973149535723176503e4932",
        "1.2e4932",
        "1e4933",
        "3.36210314311209350626e-4932",
        "3.362103143112093506262e-4932",
        "3.3621e-4932",
        "1e-4940",
        "3.6451995318824746025e-4951",
        "1.9e-4951",
        "1.8e-4951",
        "1e-5000",
        "1e99999999999999999999",
        "1e-99999999999999999999",
        "0e99999",
        // many digits: the reader must look at all of them
        "0.1000000000000000000013552527156068805425093160010874271392822265625",
        "0.10000000000000000000135525271560688054250931600108742713928222656250001",
        "0.10000000000000000000135525271560688054250931600108742713928222656249999",
    };
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    for (const std::string& text : texts)
        EXPECT_TRUE(ReadsLikeTheLibrary(text));
}

TEST(ReadDecimal, RejectsWhatIsNotADecimalText)
{
    for (const char* text : {"",   "-",  "+",   ".",   "-.",    "e5",  "1e",    "1e+", "1.2.3", "1..2",
                             " 1", "1 ", "inf", "nan", "0x1p3", "1,5", "1'000", "--1", "+-1",   "1e2.5"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadDecimal(text).status, DecimalStatus::invalid);
        EXPECT_EQ(ReadDecimal(text).value, 0);
    }
}

TEST(ReadDecimal, RandomTextsReadLikeTheCLibrary)
{
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    std::mt19937_64 random(20241215);
    std::uniform_int_distribution<int> digitCount(1, 40);
    std::uniform_int_distribution<int> smallExponent(-30, 30);
    std::uniform_int_distribution<int> wideExponent(-4970, 4950);
    std::uniform_int_distribution<int> choice(0, 9);
    for (int i = 0; i < 40000; ++i) {
        std::string text = choice(random) < 3 ? "-" : "";
        const std::string digits = RandomDigits(random, digitCount(random));
        const auto point = std::uniform_int_distribution<std::size_t>(0, digits.size())(random);
        text += digits.substr(0, point);
        if (point < digits.size() || choice(random) < 2)
            text += "." + digits.substr(point);
        const int kind = choice(random);
        if (kind < 6)
            text += "e" + std::to_string(smallExponent(random));
        else if (kind < 9)
            text += "e" + std::to_string(wideExponent(random));
        ASSERT_TRUE(ReadsLikeTheLibrary(text));
    }
}

TEST(ReadDecimal, LongTextsReadLikeTheCLibrary)
{
    // A field may hold a paste of thousands of digits; every digit counts.
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    std::mt19937_64 random(32767);
    std::uniform_int_distribution<int> digitCount(41, 6000);
    std::uniform_int_distribution<int> exponent(-9000, 4000);
    for (int i = 0; i < 300; ++i) {
        const std::string digits = RandomDigits(random, digitCount(random));
        const auto point = std::uniform_int_distribution<std::size_t>(0, digits.size())(random);
        ASSERT_TRUE(ReadsLikeTheLibrary(digits.substr(0, point) + "." + digits.substr(point) + "e" +
                                        std::to_string(exponent(random))));
    }
}

#if defined(__SIZEOF_INT128__)
TEST(ReadDecimal, HalfwayCasesGoToEven)
{
    // Odd integers between 2^64 and 2^65, times 2^k: each lies halfway between two neighbours
    // with 64-bit significands, or just beside such a point.
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    std::mt19937_64 random(64);
    std::uniform_int_distribution<int> shift(0, 60);
    for (int i = 0; i < 20000; ++i) {
        __extension__ typedef unsigned __int128 Wide;
        Wide value = (Wide{1} << 64) | random() | 1u;
        value <<= shift(random);
        std::string text;
        while (value != 0) {
            text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
            value /= 10;
        }
        ASSERT_TRUE(ReadsLikeTheLibrary(text));
        // A last digit thousands of places behind the point decides a halfway case.
        if (i % 100 == 0) {
            ASSERT_TRUE(ReadsLikeTheLibrary(text + "." + std::string(3000, '0')));
            ASSERT_TRUE(ReadsLikeTheLibrary(text + "." + std::string(3000, '0') + "1"));
        }
        // The same digits moved behind the point: no longer halfway, but close to it.
        ASSERT_TRUE(ReadsLikeTheLibrary("0." + text + "e-" + std::to_string(shift(random))));
    }
}
#endif

TEST(NumberLiterals, AreTheNearestValuesOfTheirDecimalText)
{
    // The compiler rounds these long double literals correctly to the extended format.
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    const std::pair<Number, long double> cases[] = {
        {0.00254_num, 0.00254L},
        {1.43_num, 1.43L},
        {1.24_num, 1.24L},
        {0.83_num, 0.83L},
        {0.8_num, 0.8L},
        {0.75_num, 0.75L},
        {0.7_num, 0.7L},
        {0.55_num, 0.55L},
        {0.4_num, 0.4L},
        {1.6_num, 1.6L},
        {1.7_num, 1.7L},
        {2.1_num, 2.1L},
        {2.3_num, 2.3L},
        {2.6_num, 2.6L},
        {2.8_num, 2.8L},
        {3.1_num, 3.1L},
        {3.5_num, 3.5L},
        {0.02_num, 0.02L},
        {0.002_num, 0.002L},
        {1.25_num, 1.25L},
        {0.00005_num, 0.00005L},
        {0.005_num, 0.005L},
        {0.0051_num, 0.0051L},
        {0.0052_num, 0.0052L},
        {20.32_num, 20.32L},
        {22.5_num, 22.5L},
        {43.5_num, 43.5L},
        {76.2_num, 76.2L},
        {1000.0_num, 1000.0L},
        {240_num, 240.0L},
        {1e30_num, 1e30L},
        {1e-30_num, 1e-30L},
#if LDBL_MAX_EXP == 16384 // a literal beyond a smaller long double would not compile cleanly
        {1.5e4000_num, 1.5e4000L},
#endif
    };
    for (const auto& [literal, reference] : cases)
        EXPECT_EQ(literal, Number(reference)) << Show(literal);
}

TEST(Pi, IsTheNearestExtendedValueToPi)
{
    // π to 64 digits, far more than the 20 that tell extended values apart; the reader rounds
    // correctly, so its value is the nearest one.
    const char* const kPiDigits = "3.141592653589793238462643383279502884197169399375105820974944592";
    EXPECT_EQ(engnum::Pi(), ReadDecimal(kPiDigits).value) << Show(engnum::Pi());
    // Truncated to 64 bits, π ends in ...C234: the nearest value is one unit above.
    EXPECT_EQ(engnum::Pi(), engnum::NextAfter(Exact(0xC90FDAA22168C234, -62), Number{4}));
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    EXPECT_EQ(engnum::Pi(), Number(std::strtold(kPiDigits, nullptr)));
}

TEST(NumberLiterals, RejectWhatTheReaderDoesNotTake)
{
    using engnum::literals::operator""_num;
    EXPECT_THROW(operator""_num("0x1p3"), std::invalid_argument);
    EXPECT_THROW(operator""_num("1'000"), std::invalid_argument);
    EXPECT_THROW(operator""_num("1e5000"), std::out_of_range);
    EXPECT_EQ(operator""_num("1e-5000"), 0);
}

TEST(NumberOps, BothKindsGiveTheSameAnswers)
{
    const Number largest = std::numeric_limits<Number>::max();
    const Number infinity = std::numeric_limits<Number>::infinity();
    const Number nan = std::numeric_limits<Number>::quiet_NaN();

    EXPECT_TRUE(engnum::IsFinite(largest));
    EXPECT_FALSE(engnum::IsFinite(infinity));
    EXPECT_FALSE(engnum::IsFinite(nan));
    EXPECT_TRUE(engnum::IsInf(-infinity));
    EXPECT_FALSE(engnum::IsInf(nan));
    EXPECT_TRUE(engnum::IsNan(nan));
    EXPECT_FALSE(engnum::IsNan(infinity));
    EXPECT_TRUE(engnum::SignBit(-Number{0}));
    EXPECT_FALSE(engnum::SignBit(Number{0}));
    EXPECT_EQ(engnum::Abs(-2.5_num), 2.5);
    EXPECT_EQ(engnum::Trunc(-7.9_num), -7);
    EXPECT_EQ(engnum::Trunc(7.9_num), 7);
    EXPECT_EQ(engnum::TruncToInt(-7.9_num), -7);
    EXPECT_EQ(engnum::TruncToInt(999.99_num), 999);

    // The whole 64-bit significand comes out as an integer.
    EXPECT_EQ(engnum::TruncToUint64(Exact(0xffffffffffffffff, 0)), 0xffffffffffffffffu);
    EXPECT_EQ(engnum::TruncToUint64(Exact(0x8000000000000001, 0)), 0x8000000000000001u);
    int exponent = 0;
    const Number fraction = engnum::Frexp(Exact(0xb70a3d70a3d70a3d, -63), &exponent);
    EXPECT_EQ(exponent, 1);
    EXPECT_EQ(engnum::TruncToUint64(engnum::Ldexp(fraction, 64)), 0xb70a3d70a3d70a3du);
    EXPECT_EQ(engnum::Ldexp(Number{1}, 16383) * 2, infinity);
    EXPECT_EQ(engnum::Ldexp(Number{1}, 16384), infinity);
    EXPECT_EQ(engnum::Ldexp(Number{1}, engnum::kMinNormalExponent), std::numeric_limits<Number>::min());

    EXPECT_EQ(engnum::NextAfter(Number{1}, Number{2}), 1 + std::numeric_limits<Number>::epsilon());
    EXPECT_EQ(engnum::NextAfter(Number{1}, Number{0}), 1 - std::numeric_limits<Number>::epsilon() / 2);
    EXPECT_EQ(engnum::NextAfter(largest, infinity), infinity);
}

TEST(BelowTheNormalRange, HardwareKeepsSubnormalsTheSoftwareTypeGivesZero)
{
    const Number least = std::numeric_limits<Number>::min();
    const Number quarter = least / 4;
    const Number negativeQuarter = -least / 4;
    if (kHasSubnormals) {
        EXPECT_EQ(quarter * 4, least);
        EXPECT_EQ(negativeQuarter * 4, -least);
    } else {
        EXPECT_EQ(quarter, 0);
        EXPECT_FALSE(engnum::SignBit(quarter));
        EXPECT_EQ(negativeQuarter, 0);
        EXPECT_TRUE(engnum::SignBit(negativeQuarter));
    }
    // Results in the normal range are the same for both.
    EXPECT_EQ(least * 4 / 4, least);
    EXPECT_EQ((least * 3 - least) / 2, least);
}

// The software type must round every operation as the x87 unit does. Only a build with the
// software type compares anything here; the hardware build would compare long double with itself.
class SoftwareArithmetic : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!engnum::kSoftwareNumber) {
            GTEST_SKIP() << "Number is long double in this build";
        }
        SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    }

    static ::testing::AssertionResult Same(const char* op, long double a, long double b, const Number& actual,
                                           long double expected)
    {
        if (actual == Number(expected) && engnum::SignBit(actual) == std::signbit(expected))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << Show(Number(a)) << " " << op << " " << Show(Number(b)) << " gave " << Show(actual)
               << ", the x87 unit " << Show(Number(expected));
    }

    static void ExpectAllFour(long double a, long double b)
    {
        const Number x = a;
        const Number y = b;
        EXPECT_TRUE(Same("+", a, b, x + y, a + b));
        EXPECT_TRUE(Same("-", a, b, x - y, a - b));
        EXPECT_TRUE(Same("*", a, b, x * y, a * b));
        if (b != 0) {
            EXPECT_TRUE(Same("/", a, b, x / y, a / b));
        }
    }
};

TEST_F(SoftwareArithmetic, SubtrahendBelowHalfAUnitIsRoundedNotCut)
{
    // Boost 1.74 gave this difference one unit in the last place low.
    const long double a = 64.271428571428571428571L;
    const long double b = 3.3e-18L;
    ExpectAllFour(a, b);
    ExpectAllFour(a, -b);
    ExpectAllFour(-a, b);
}

TEST_F(SoftwareArithmetic, RandomOperandsRoundLikeTheX87Unit)
{
    std::mt19937_64 random(87);
    std::uniform_int_distribution<int> exponent(-80, 80);
    std::uniform_int_distribution<int> gap(0, 75);
    std::uniform_int_distribution<int> kind(0, 3);
    for (int i = 0; i < 50000; ++i) {
        const long double a =
            std::ldexp(static_cast<long double>(random() | (1ull << 63)), exponent(random) - 63);
        long double b = 0;
        switch (kind(random)) {
        case 0: // unrelated magnitudes
            b = std::ldexp(static_cast<long double>(random() | (1ull << 63)), exponent(random) - 63);
            break;
        case 1: // far below a: the sum and difference round on the sticky bits alone
            b = std::ldexp(static_cast<long double>(random() | (1ull << 63)),
                           std::ilogb(a) - 63 - gap(random));
            break;
        case 2: // a neighbour: cancellation
            b = a + std::ldexp(static_cast<long double>(static_cast<std::int64_t>(random() % 2001) - 1000),
                               std::ilogb(a) - 63);
            break;
        default: // short significands: many exact results and ties
            b = std::ldexp(static_cast<long double>(random() % 4096), exponent(random) / 4);
            break;
        }
        if (random() % 2 == 0)
            b = -b;
        ExpectAllFour(a, b);
        if (HasFailure())
            break;
    }
}

} // namespace

TEST(RationalPower, WithinOneUnitOfTheTrueValue)
{
    // References to 35 digits from a 50-digit computation; the reader rounds them to the nearest
    // Number, and the power may be one unit either side of that.
    struct Case {
        Number base;
        int numerator;
        int denominator;
        const char* reference;
    };
    const Case cases[] = {
        // The AWG steps: 92^((36 - n) / 39) for n = 22 and 10, and the square for the area.
        {92, 14, 39, "5.0693173109486571441483084496"},
        {92, 26, 39, "20.3794230552194025282208272793"},
        {92, 52, 39, "415.32088406360812690894576864514202"},
        {92, -4, 39, "0.62890618214444954122145426597907579"}, // AWG 40
        {2, 1, 2, "1.4142135623730950488016887242096981"},
        {0.5_num, 1, 2, "0.70710678118654752440084436210484904"},
        {10, 1, 3, "2.1544346900318837217592935665193505"},
        {3, 5, 7, "2.1917998669297093819191600613611588"},
        {1000, 1, 3, "10"},
        {7, 3, 1, "343"},
        {7, 0, 5, "1"},
    };
    for (const Case& c : cases) {
        const Number nearest = ReadDecimal(c.reference).value;
        const Number power = engnum::RationalPower(c.base, c.numerator, c.denominator);
        const bool withinOneUnit = power == nearest || power == engnum::NextAfter(nearest, Number{0}) ||
                                   power == engnum::NextAfter(nearest, 2 * nearest);
        EXPECT_TRUE(withinOneUnit) << Show(c.base) << "^(" << c.numerator << "/" << c.denominator
                                   << ") = " << Show(power) << ", not " << c.reference;
    }
}
