/*
 * Checks the three turnout texts, angle, frog number N and tangent 1:n, that follow from any one
 * of these quantities, and the square root, arc tangent and cotangent beneath them. Fixed tables
 * pin rounding, the blank results and both number notations, while a sweep recomputes the figures
 * with a 50-digit decimal type as an independent reference. Rounded links the two by turning a
 * reference value into the expected text, or into nothing when it lies too near a rounding
 * boundary to decide. Further tests cover the ends of the number range and texts that cannot be
 * read. The tests share constants and helpers but no changing state, so their order is free.
 */
#include "calculators/errors.h"
#include "calculators/turnout.h"
#include "calculators/turnout_givens.h"
#include "calculators/turnout_texts.h"
#include "engnum/number_ops.h"

#include "separators_testing.h"
#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_dec_float.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace calc {
namespace {

using namespace separators_testing;

// The rows are found by caption, so the cases don't depend on their positions in the list.
// EveryRowOfTheList pins the order itself.
constexpr int kNmra = TurnoutGivenIndex("Numéro NMRA (#N)");
constexpr int kTangent = TurnoutGivenIndex("Tangente (1:n)");
constexpr int kAngle = TurnoutGivenIndex("Angle (°)");

// One input and its three expected texts, all written with a decimal point. The test derives the
// French input and texts from them, so a case is entered once.
struct TurnoutCase {
    int given;
    std::string value;
    std::string angle;
    std::string frogNumber;
    std::string tangent;
};

// Stands in all three texts when the input describes no turnout, which is a normal result and not
// an error: N = 0.5 would need 2 atan(1) = 90°, and the angle must lie strictly between 0° and
// 90°.
const std::string kNone = "---";

// The angles, 2 atan(1/2N), atan(1/n) and cot, from a 50-digit computation; n of an NMRA number
// is (4N² - 1) / 4N exactly, and a typed number or angle is shown as typed.
const TurnoutCase kCases[] = {
    // The worked examples.
    {kNmra, "4", "14.2500° (14° 15′ 0″)", "# 4.00", "1:3.94"},
    {kNmra, "6", "9.5273° (9° 31′ 38″)", "# 6.00", "1:5.96"},
    {kNmra, "8", "7.1527° (7° 9′ 10″)", "# 8.00", "1:7.97"},
    {kTangent, "9", "6.3402° (6° 20′ 25″)", "# 9.03", "1:9.00"},
    {kTangent, "7.5", "7.5946° (7° 35′ 41″)", "# 7.53", "1:7.50"},
    {kAngle, "12", "12.0000° (12° 0′ 0″)", "# 4.76", "1:4.70"},
    {kAngle, "15", "15.0000° (15° 0′ 0″)", "# 3.80", "1:3.73"},
    // Exact halves: N = 0.625 gives n = 9/40 = 0.225; 1:5.965; 0.00125° is 4.5″.
    {kNmra, "0.625", "77.3196° (77° 19′ 11″)", "# 0.63", "1:0.23"},
    {kNmra, "0.62499", "77.3205° (77° 19′ 14″)", "# 0.62", "1:0.22"},
    {kTangent, "5.965", "9.5168° (9° 31′ 1″)", "# 6.01", "1:5.97"},
    {kTangent, "5.96499", "9.5168° (9° 31′ 1″)", "# 6.01", "1:5.96"},
    {kAngle, "0.00125", "0.0013° (0° 0′ 5″)", "# 45836.62", "1:45836.62"},
    {kAngle, "0.00124999", "0.0012° (0° 0′ 4″)", "# 45836.99", "1:45836.99"},
    // 9.9999° is 9° 59′ 59.64″, 89.9999° is 89° 59′ 59.64″: the second carries into the minute and
    // the degree.
    {kAngle, "9.9999", "9.9999° (10° 0′ 0″)", "# 5.72", "1:5.67"},
    {kAngle, "45", "45.0000° (45° 0′ 0″)", "# 1.21", "1:1.00"},
    {kTangent, "1", "45.0000° (45° 0′ 0″)", "# 1.21", "1:1.00"},
    {kAngle, "89.9999", "89.9999° (90° 0′ 0″)", "# 0.50", "1:0.00"},
    // Near a right angle, but below it; at it and beyond, nothing.
    {kNmra, "0.5000001", "90.0000° (90° 0′ 0″)", "# 0.50", "1:0.00"},
    {kTangent, "0.001", "89.9427° (89° 56′ 34″)", "# 0.50", "1:0.00"},
    {kNmra, "0.5", kNone, kNone, kNone},
    {kNmra, "0.3", kNone, kNone, kNone},
    {kAngle, "90", kNone, kNone, kNone},
    {kAngle, "135", kNone, kNone, kNone},
    // Empty, zero, negative.
    {kNmra, "", kNone, kNone, kNone},
    {kTangent, "0", kNone, kNone, kNone},
    {kAngle, "-", kNone, kNone, kNone},
    {kTangent, "-7.5", kNone, kNone, kNone},
    {kAngle, "-12", kNone, kNone, kNone},
};

TEST(TurnoutTexts, AngleNumberAndTangent)
{
    for (const TurnoutCase& c : kCases) {
        SCOPED_TRACE(std::string(kTurnoutGivens[static_cast<std::size_t>(c.given)].caption) + " " + c.value);
        const TurnoutTexts dot = ComputeTurnoutTexts(c.given, c.value, kDot);
        EXPECT_EQ(dot.angle, c.angle);
        EXPECT_EQ(dot.frogNumber, c.frogNumber);
        EXPECT_EQ(dot.tangent, c.tangent);
        // The input must be converted along with the expected texts: BadTexts shows that "7.5" is
        // refused under the French separators.
        const TurnoutTexts french = ComputeTurnoutTexts(c.given, Frenchified(c.value), kFrench);
        EXPECT_EQ(french.angle, Frenchified(c.angle));
        EXPECT_EQ(french.frogNumber, Frenchified(c.frogNumber));
        EXPECT_EQ(french.tangent, Frenchified(c.tangent));
    }
}

TEST(TurnoutGivens, EveryRowOfTheList)
{
    // #6, 1:6 and 6° are three different turnouts.
    const std::pair<std::string_view, std::string> rows[] = {
        {"Numéro NMRA (#N)", "9.5273° (9° 31′ 38″)"},
        {"Tangente (1:n)", "9.4623° (9° 27′ 44″)"},
        {"Angle (°)", "6.0000° (6° 0′ 0″)"},
    };
    // Fatal on purpose: the loop below indexes rows by the size of kTurnoutGivens, and would read
    // past the array if the list had grown.
    ASSERT_EQ(std::size(rows), kTurnoutGivens.size());
    for (std::size_t item = 0; item < kTurnoutGivens.size(); ++item) {
        EXPECT_EQ(kTurnoutGivens[item].caption, rows[item].first);
        EXPECT_EQ(ComputeTurnoutTexts(static_cast<int>(item), "6", kDot).angle, rows[item].second);
    }
    EXPECT_EQ(kDefaultTurnoutGiven, kNmra);
    // An index on either side of the list, -1 or 3, computes as the NMRA row: "6" gives 2
    // atan(1/12) = 9.5273°, not the 9.4623° of atan(1/6).
    EXPECT_EQ(ComputeTurnoutTexts(-1, "6", kDot).angle, rows[0].second);
    EXPECT_EQ(ComputeTurnoutTexts(3, "6", kDot).angle, rows[0].second);
}

using Oracle = boost::multiprecision::cpp_dec_float_50;

// Takes the binary value itself and not a shown text, so that errors in the last bits stay
// visible. Fifty digits leave ample room beyond the 19 or so of the extended format.
Oracle Exact(const Number& value) { return Oracle(static_cast<long double>(value)); }

// The relative error in units of 2^-64, the extended format's half unit at most.
Oracle RelativeError(const Number& value, const Oracle& expected)
{
    // The expected value must not be zero, as it is the divisor. One step of the last place counts
    // as 2 units just above a power of two and falls towards 1 just below the next, so a limit of
    // 4 allows two to four steps.
    return boost::multiprecision::abs(Exact(value) - expected) / boost::multiprecision::abs(expected) *
           boost::multiprecision::pow(Oracle(2), 64);
}

TEST(Turnout, FunctionsAgainstFiftyDigits)
{
    const Oracle pi = boost::math::constants::pi<Oracle>();
    const char* arguments[] = {"1e-30", "1e-9",   "0.0004",  "0.0985", "0.1",    "0.19",
                               "0.5",   "0.7071", "0.99999", "1",      "1.0001", "2",
                               "3.5",   "10",     "57",      "1000.5", "1e9",    "1e300"};
    for (const char* text : arguments) {
        SCOPED_TRACE(text);
        const Number value = engnum::ReadDecimal(text).value;
        // The reference starts from the value as read, already rounded to binary. The error of
        // reading "0.1" is therefore not charged to the square root or the arc tangent.
        const Oracle exact = Exact(value);
        EXPECT_LT(RelativeError(SquareRoot(value), boost::multiprecision::sqrt(exact)), 4);
        EXPECT_LT(RelativeError(ArcTangent(value), boost::multiprecision::atan(exact)), 8);
    }
    // 180/π is 1.79 × 2^5, where neighbouring extended values lie 2 / 1.79 = 1.12 units apart. An
    // error below 1 leaves only the two values on either side of the true one.
    EXPECT_LT(RelativeError(DegreesPerRadian(), 180 / pi), 1);
    // cot of typed angles, from the exact decimal.
    const char* degrees[] = {"1e-12",  "0.5e-9", "2e-9",   "0.001", "1",  "6",  "9.5273", "29.99",
                             "44.999", "45",     "45.001", "60",    "80", "89", "89.9999"};
    for (const char* text : degrees) {
        SCOPED_TRACE(text);
        const engnum::Rational angle = engnum::ReadDecimalRational(text).value;
        // Here the reference starts from the text, because the angle is passed as an exact
        // fraction: any rounding of the degrees inside the function counts as its error.
        const Oracle cot = 1 / boost::multiprecision::tan(Oracle(text) * pi / 180);
        EXPECT_LT(RelativeError(CotangentOfDegrees(angle), cot), 12);
    }
    // Zero is compared directly, since a relative error would divide by it.
    EXPECT_EQ(SquareRoot(0), 0);
    EXPECT_EQ(ArcTangent(0), 0);
}

// The texts a 50-digit computation gives, where no figure lies within 10^-12 of a rounding
// boundary of its last digit.
std::optional<std::string> Rounded(const Oracle& value, int decimals)
{
    // Shifts the last wanted digit to the units: 2.345 with 2 decimals becomes 234.5, whose
    // fraction of 0.5 is a tie and gives no text.
    const Oracle scaled = value * boost::multiprecision::pow(Oracle(10), decimals);
    const Oracle fraction = scaled - boost::multiprecision::floor(scaled);
    if (boost::multiprecision::abs(fraction - Oracle("0.5")) < Oracle("1e-12"))
        return std::nullopt;
    // Adding a half and taking the floor rounds to nearest for the positive values used here; a
    // minus sign would upset the padding below.
    std::string digits = boost::multiprecision::floor(scaled + Oracle("0.5")).str(0, std::ios_base::fixed);
    digits = digits.substr(0, digits.find('.'));
    // Keeps a digit before the point: 0.049 with 2 decimals is scaled to 4.9 and rounded to "5",
    // padded to "005", and becomes "0.05".
    while (digits.size() < static_cast<std::size_t>(decimals) + 1)
        digits.insert(0, "0");
    if (decimals > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return digits;
}

TEST(TurnoutTexts, SweepAgainstFiftyDigits)
{
    const Oracle pi = boost::math::constants::pi<Oracle>();
    int compared = 0;
    for (int step = 1; step <= 400; ++step) {
        // 0.6 to 40.5 in steps of 0.0997..., as typed with 4 decimals.
        const int tenThousandths = 6000 + step * 997;
        // Adding 10000 and dropping the first character keeps the leading zeros of the decimals:
        // step 5 gives 10985, so "1" and "10985" without its first digit make "1.0985".
        const std::string text = std::to_string(tenThousandths / 10000) + "." +
                                 std::to_string(10000 + tenThousandths % 10000).substr(1);
        const Oracle value(text);
        const Oracle nmraAngle = 2 * boost::multiprecision::atan(1 / (2 * value)) * 180 / pi;
        const Oracle tangentAngle = boost::multiprecision::atan(1 / value) * 180 / pi;
        // The given quantity is the typed value itself; the others come from the angle, as n =
        // cot(angle) and N = cot(angle / 2) / 2. The factor π / 360 converts to radians and halves
        // in one go.
        const struct {
            int given;
            Oracle angle;
            Oracle frogNumber;
            Oracle tangent;
        } expected[] = {
            {kNmra, nmraAngle, value, 1 / boost::multiprecision::tan(nmraAngle * pi / 180)},
            {kTangent, tangentAngle, 1 / boost::multiprecision::tan(tangentAngle * pi / 360) / 2, value},
        };
        for (const auto& e : expected) {
            SCOPED_TRACE(std::to_string(e.given) + " " + text);
            const TurnoutTexts texts = ComputeTurnoutTexts(e.given, text, kDot);
            const auto angle = Rounded(e.angle, 4);
            // Seconds are rounded once, from the whole angle and not from its four shown decimals,
            // and split afterwards. For #6, 34298 s gives 9°, then 1898 / 60 = 31′, then 38″, and
            // a carry needs no special case.
            const auto seconds = Rounded(e.angle * 3600, 0);
            const auto frogNumber = Rounded(e.frogNumber, 2);
            const auto tangent = Rounded(e.tangent, 2);
            // Both figures share one text, so it can be compared only if neither is near a
            // boundary.
            if (angle && seconds) {
                const long long s = std::stoll(*seconds);
                EXPECT_EQ(texts.angle, *angle + "° (" + std::to_string(s / 3600) + "° " +
                                           std::to_string(s % 3600 / 60) + "′ " + std::to_string(s % 60) +
                                           "″)");
                ++compared;
            }
            // A typed number can be a tie itself: step 50 gives 5.5850, which is skipped here at
            // two decimals. The exact halves in kCases cover such values.
            if (frogNumber)
                EXPECT_EQ(texts.frogNumber, "# " + *frogNumber);
            if (tangent)
                EXPECT_EQ(texts.tangent, "1:" + *tangent);
        }
        if (value < 90) {
            SCOPED_TRACE("angle " + text);
            const TurnoutTexts texts = ComputeTurnoutTexts(kAngle, text, kDot);
            const Oracle radians = value * pi / 180;
            if (const auto tangent = Rounded(1 / boost::multiprecision::tan(radians), 2))
                EXPECT_EQ(texts.tangent, "1:" + *tangent);
            if (const auto frogNumber = Rounded(1 / boost::multiprecision::tan(radians / 2) / 2, 2))
                EXPECT_EQ(texts.frogNumber, "# " + *frogNumber);
        }
    }
    // Counts angle texts alone, out of 400 steps × 2 givens = 800, so that a guard that skipped
    // nearly everything could not pass unnoticed.
    EXPECT_GT(compared, 700); // the boundary guard leaves out at most a few
}

TEST(TurnoutTexts, ExtremesGiveTextsOrNameTheFigure)
{
    // The largest number that reads: a zero angle, the number as typed, n = N - 1/4N.
    const TurnoutTexts nmra = ComputeTurnoutTexts(kNmra, "1e4931", kDot);
    EXPECT_EQ(nmra.angle, "0.0000° (0° 0′ 0″)");
    EXPECT_EQ(nmra.frogNumber, "# 1" + std::string(4931, '0') + ".00");
    EXPECT_EQ(nmra.tangent, "1:1" + std::string(4931, '0') + ".00");
    const TurnoutTexts tangent = ComputeTurnoutTexts(kTangent, "1e4931", kDot);
    EXPECT_EQ(tangent.angle, "0.0000° (0° 0′ 0″)");
    // N is n (1 + √(1 + 1/n²)) / 2, n itself to the last place: 10^4931 as the nearest extended value.
    EXPECT_EQ(tangent.frogNumber.substr(0, 20), "# 100000000000000000");
    // "# .00" has 5 characters and 10^4931 has 4932 digits. The length fixes the magnitude, while
    // the digits past the first 18 are left unchecked.
    EXPECT_EQ(tangent.frogNumber.size(), std::string("# .00").size() + 4932);
    // A tiny 1:n is a hair below a right angle, N a hair above 1/2.
    const TurnoutTexts steep = ComputeTurnoutTexts(kTangent, "1e-4900", kDot);
    EXPECT_EQ(steep.angle, "90.0000° (90° 0′ 0″)");
    EXPECT_EQ(steep.frogNumber, "# 0.50");
    // A tiny angle: cot from 1/x, in range down to about 5e-4931°, beyond it named.
    const TurnoutTexts flat = ComputeTurnoutTexts(kAngle, "1e-4000", kDot);
    EXPECT_EQ(flat.angle, "0.0000° (0° 0′ 0″)");
    // For so small an angle x in degrees, cot(x) and cot(x / 2) / 2 both come to 57.29577… / x, so
    // the two figures begin with the same digits.
    EXPECT_EQ(flat.tangent.substr(0, 9), "1:5729577");
    EXPECT_EQ(flat.frogNumber.substr(0, 8), "# 572957");
    try {
        // 57.3 / 10^-4931 is about 5.7 × 10^4932, above the extended maximum of about 1.19 ×
        // 10^4932.
        ComputeTurnoutTexts(kAngle, "1e-4931", kDot);
        FAIL() << "no error";
    } catch (const ResultRangeError& error) {
        EXPECT_STREQ(error.what(), "The result is too large to be shown: \"Numéro NMRA\"");
    }
    EXPECT_THROW(ComputeTurnoutTexts(kAngle, "1e-4950", kDot), ResultRangeError);
    // As an NMRA number the same tiny text lies below 1/2, so it gives no turnout and raises no
    // range error.
    EXPECT_EQ(ComputeTurnoutTexts(kNmra, "1e-4950", kDot).tangent, kNone);
    // Below 10^-4952 a text reads as zero: nothing to show.
    EXPECT_EQ(ComputeTurnoutTexts(kAngle, "1e-4960", kDot).angle, kNone);
    EXPECT_EQ(ComputeTurnoutTexts(kTangent, "1e-4960", kDot).frogNumber, kNone);
}

TEST(TurnoutTexts, BadTexts)
{
    EXPECT_THROW(ComputeTurnoutTexts(kNmra, "6..0", kDot), ConversionError);
    // Well formed but beyond the range, and refused as a conversion, before any result could raise
    // ResultRangeError.
    EXPECT_THROW(ComputeTurnoutTexts(kAngle, "1e4933", kDot), ConversionError);
    EXPECT_THROW(ComputeTurnoutTexts(kTangent, "7.5", kFrench), ConversionError);
    EXPECT_THROW(ComputeTurnoutTexts(kTangent, "1\u202F000", kFrench), ConversionError);
    try {
        ComputeTurnoutTexts(kNmra, "#6", kDot);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "\"#6\" is an invalid float");
    }
}

} // namespace
} // namespace calc
