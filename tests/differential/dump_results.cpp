// Writes what the calculators show for a stream of random inputs, one line per case, so that a
// build with long double and a build with the software extended type can be compared text for
// text (run_differential.cmake). The inputs come from a fixed seed: both builds see the same.
//
//   dump_results <output file> [texts]      writes the cases for that many input texts
//   dump_results --compare <file> <file>    counts the cases and the lines that differ

#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/led_colours.h"
#include "calculators/numeric_entry.h"
#include "calculators/rail_codes.h"
#include "calculators/regulator.h"
#include "calculators/scale.h"
#include "calculators/scales.h"
#include "calculators/section_texts.h"
#include "calculators/slope_texts.h"
#include "calculators/stay_alive_lists.h"
#include "calculators/stay_alive_texts.h"
#include "calculators/turnout_givens.h"
#include "calculators/turnout_texts.h"
#include "calculators/wire_sections.h"
#include "calculators/wiring_texts.h"
#include "engnum/number_ops.h"
#include "engnum/prefix.h"
#include "engnum/series.h"

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

namespace {

// The exact value, independent of any decimal writer: sign, 64-bit significand, binary exponent.
std::string Bits(const Number& value)
{
    if (engnum::IsNan(value))
        return "nan";
    if (engnum::IsInf(value))
        return value < 0 ? "-inf" : "+inf";
    const char sign = engnum::SignBit(value) ? '-' : '+';
    if (value == 0)
        return std::string(1, sign) + "0";
    int exponent = 0;
    const Number fraction = engnum::Frexp(engnum::Abs(value), &exponent);
    const std::uint64_t significand = engnum::TruncToUint64(engnum::Ldexp(fraction, 64));
    char text[48];
    std::snprintf(text, sizeof text, "%c%016" PRIx64 "p%d", sign, significand, exponent - 64);
    return text;
}

// Uniform draws from the generator's own bits: the same sequence with any standard library.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : m_random(seed) {}

    // 0 .. count - 1
    int Below(int count) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(count)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    char Digit() { return static_cast<char>('0' + Below(10)); }

private:
    std::mt19937_64 m_random;
};

struct SeparatorSet {
    calc::Separators separators;
    std::string_view name;
};

const std::array<SeparatorSet, 4> kSeparatorSets{{
    {{U'.', U','}, "dot"},
    {{U',', U' '}, "comma-space"},
    {{U',', U'.'}, "comma-point"},
    {{U'\u066b', U'\u066c'}, "arabic"},
}};

std::string Digits(Draw& draw, int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += draw.Digit();
    return digits;
}

// A field text as a user types or pastes it, with '.' as the point; the caller puts in the
// separator of the set.
std::string RandomText(Draw& draw)
{
    const int kind = draw.Below(100);
    std::string text;
    if (kind < 4) {
        // Anything from the characters a field may hold: mostly invalid.
        static constexpr std::string_view kChars = "0123456789..,eE+- x";
        const int length = draw.Between(0, 12);
        for (int i = 0; i < length; ++i)
            text += kChars[static_cast<std::size_t>(draw.Below(static_cast<int>(kChars.size())))];
        return text;
    }
    if (draw.Chance(8))
        text += '-';
    else if (draw.Chance(2))
        text += '+';
    if (kind < 55) {
        // Typed values: a few digits, a few decimals.
        text += Digits(draw, draw.Between(1, 5));
        if (draw.Chance(60))
            text += "." + Digits(draw, draw.Between(0, 4));
        return text;
    }
    if (kind < 62) {
        // A hair above or below a threshold of the computations: a forward voltage, a nominal
        // voltage, a pin current in milliamperes.
        static constexpr std::array<std::string_view, 16> kThresholds{
            "1.6", "1.7",  "2.0", "2.1",  "2.3",  "2.6",  "2.8", "3.1",
            "3.5", "1.25", "5.0", "12.0", "24.0", "0.05", "5.1", "5.2"};
        const std::string_view base = kThresholds[static_cast<std::size_t>(draw.Below(16))];
        if (draw.Chance(50)) {
            text += base;
            text += std::string(static_cast<std::size_t>(draw.Between(0, 20)), '0');
            text += draw.Digit();
        } else {
            // the digits just below: 1.6999..., 0.04999...
            std::string below(base);
            std::size_t last = below.size() - 1;
            while (below[last] == '0' || below[last] == '.') {
                if (below[last] == '0')
                    below[last] = '9';
                --last;
            }
            --below[last];
            text += below + std::string(static_cast<std::size_t>(draw.Between(0, 20)), '9');
        }
        return text;
    }
    // Long texts (up to past the 32 bytes that are read), often with an exponent.
    const int integerDigits = draw.Between(0, 20);
    text += Digits(draw, integerDigits);
    if (integerDigits == 0 || draw.Chance(70))
        text += "." + Digits(draw, draw.Between(integerDigits == 0 ? 1 : 0, 22));
    const int exponentKind = draw.Below(100);
    if (exponentKind < 40) {
        text += (draw.Chance(50) ? "e" : "E") + std::to_string(draw.Between(-30, 30));
    } else if (exponentKind < 60) {
        // Pasted exponents, up to beyond the range and often near its top, where results
        // overflow. Results below the normal range (about 3.4e-4932) are where the two kinds
        // differ (no subnormals in software), so the low end stays well clear of it; far below
        // it both read zero.
        const int where = draw.Below(10);
        const int exponent = where < 5   ? draw.Between(-4880, 4940)
                             : where < 9 ? draw.Between(4900, 4940)
                                         : draw.Between(-99999, -4990);
        text += "e" + std::to_string(exponent);
    }
    return text;
}

std::string WithSeparator(std::string text, const calc::Separators& separators)
{
    const std::string_view decimal = separators.decimalText();
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + decimal.size()))
        text.replace(at, 1, decimal);
    return text;
}

class Dump {
public:
    explicit Dump(std::ostream& out) : m_out(out) {}

    template <typename Compute>
    void Case(const std::string& label, Compute&& compute)
    {
        std::string result;
        try {
            result = compute();
        } catch (const calc::ConversionError& error) {
            result = std::string("ConversionError: ") + error.what();
        } catch (const calc::ResultRangeError& error) {
            result = std::string("ResultRangeError: ") + error.what();
        }
        m_out << label << " -> " << result << '\n';
        ++m_cases;
    }

    long long Cases() const { return m_cases; }

private:
    std::ostream& m_out;
    long long m_cases = 0;
};

// A section's texts on one line; the advice only where there is one.
std::string Shown(const std::string& resistor, const std::string& result, const std::string& advice)
{
    std::string shown = resistor + " | " + result;
    if (!advice.empty())
        shown += " | " + advice;
    return shown;
}

const std::array<std::string_view, 6> kPictures{"0.0", "0.00", "0", "000.000", "#.##", "0.0000"};

void DumpText(Dump& dump, Draw& draw, int index)
{
    const SeparatorSet& set = kSeparatorSets[static_cast<std::size_t>(draw.Below(4))];
    const calc::Separators& separators = set.separators;
    const std::string_view decimal = separators.decimalText();
    const std::string text = WithSeparator(RandomText(draw), separators);
    const std::string input = std::to_string(index) + " " + std::string(set.name) + " \"" + text + "\"";

    Number value = 0;
    bool readable = true;
    dump.Case(input + " read", [&] {
        try {
            value = calc::ReadFieldNumber(text, separators);
        } catch (...) {
            readable = false;
            throw;
        }
        return Bits(value);
    });

    const int scaleItem = draw.Between(-1, static_cast<int>(calc::kScales.size()));
    const bool reduce = draw.Chance(50);
    dump.Case(input + " scale " + std::to_string(scaleItem) + (reduce ? " model-to-real" : " real-to-model"),
              [&] { return calc::ComputeScaleTexts(scaleItem, reduce, text, separators).converted; });

    const int railItem = draw.Between(-1, static_cast<int>(calc::kRailCodes.size()));
    dump.Case(input + " rail " + std::to_string(railItem),
              [&] { return calc::ComputeRailTexts(railItem, separators).height; });

    // The speed and chain cases draw from their own generator, so the cases above stay as they were.
    Draw more(static_cast<std::uint64_t>(index));
    static constexpr std::array<std::string_view, 5> kDistances{"100", "87.5", "0.3", "", "2500"};
    const int speedItem = more.Between(-1, static_cast<int>(calc::kScales.size()));
    const std::string distance =
        WithSeparator(std::string(kDistances[static_cast<std::size_t>(more.Below(5))]), separators);
    dump.Case(input + " speed " + std::to_string(speedItem) + " \"" + distance + "\"", [&] {
        return calc::ComputeRealSpeedTexts(speedItem, distance, text, separators).result + " | " +
               calc::ComputeTimeForDistanceTexts(speedItem, distance, text, separators).result;
    });

    // The slope tab: the text in one field of each frame, the others from typical values; its
    // own generator again, so that the cases above keep their draws.
    Draw slope(static_cast<std::uint64_t>(index) + 0x5105e);
    static constexpr std::array<std::string_view, 6> kSlopeFields{"40", "95.2", "2.5", "", "53.05", "0.3"};
    const auto other = [&] {
        return WithSeparator(std::string(kSlopeFields[static_cast<std::size_t>(slope.Below(6))]), separators);
    };
    std::array<std::string, 3> ramp{other(), other(), other()};
    ramp[static_cast<std::size_t>(slope.Below(3))] = text;
    dump.Case(input + " ramp \"" + ramp[0] + "\" \"" + ramp[1] + "\" \"" + ramp[2] + "\"", [&] {
        const calc::RampTexts texts = calc::ComputeRampTexts(ramp[0], ramp[1], ramp[2], separators);
        return texts.grade + " | " + texts.neededLength;
    });
    std::array<std::string, 5> helix{other(), other(), other(), other(), other()};
    helix[static_cast<std::size_t>(slope.Below(5))] = text;
    const int helixScale = slope.Between(-1, static_cast<int>(calc::kScales.size()));
    const bool catenary = slope.Chance(50);
    dump.Case(input + " helix " + std::to_string(helixScale) + (catenary ? " catenary" : "") + " \"" +
                  helix[0] + "\" \"" + helix[1] + "\" \"" + helix[2] + "\" \"" + helix[3] + "\" \"" +
                  helix[4] + "\"",
              [&] {
                  const calc::HelixTexts texts = calc::ComputeHelixTexts(
                      helixScale, helix[0], helix[1], helix[2], helix[3], helix[4], catenary, separators);
                  return texts.turnLength + " | " + texts.grade + " | " + texts.curveGrade + " | " +
                         texts.minimumRadius + " | " + texts.freeHeight + " | " + texts.turns + " | " +
                         texts.wholeTurns + " | " + texts.totalLength + " | " + texts.advice + " | " +
                         std::to_string(static_cast<int>(texts.adviceState));
              });
    const int clearanceItem = slope.Between(-1, static_cast<int>(calc::kScales.size()));
    dump.Case(input + " clearance " + std::to_string(clearanceItem),
              [&] { return calc::ComputeClearanceTexts(clearanceItem, separators).clearance; });

    // The wiring page: the text in one of its five fields, the others from typical values, on a
    // row of the section list or one past either end; its own generator again.
    Draw wiring(static_cast<std::uint64_t>(index) + 0xCAB1E);
    static constexpr std::array<std::string_view, 7> kWiringFields{"10", "5", "15", "0.5", "", "2.5", "0.35"};
    const auto typical = [&] {
        return WithSeparator(std::string(kWiringFields[static_cast<std::size_t>(wiring.Below(7))]),
                             separators);
    };
    std::array<std::string, 5> wires{typical(), typical(), typical(), typical(), typical()};
    wires[static_cast<std::size_t>(wiring.Below(5))] = text;
    const int sectionItem = wiring.Between(-1, static_cast<int>(calc::kWireSections.size()));
    dump.Case(input + " wiring " + std::to_string(sectionItem) + " \"" + wires[0] + "\" \"" + wires[1] +
                  "\" \"" + wires[2] + "\" \"" + wires[3] + "\" \"" + wires[4] + "\"",
              [&] {
                  const calc::WiringTexts texts = calc::ComputeWiringTexts(
                      sectionItem, wires[0], wires[1], wires[2], wires[3], wires[4], separators);
                  return texts.loopResistance + " | " + texts.voltageDrop + " | " + texts.lengthForDrop +
                         " | " + texts.sectionForDrop + " | " + texts.shortCircuit + " | " + texts.advice +
                         " | " + std::to_string(static_cast<int>(texts.adviceState));
              });

    // The stay-alive and turnout pages: the text in one field, the others from typical values, on
    // rows of their lists or one past either end; their own generator again.
    Draw reserve(static_cast<std::uint64_t>(index) + 0x57A1A);
    static constexpr std::array<std::string_view, 8> kStayAliveFields{"14", "150", "7",   "2200",
                                                                      "",   "2.7", "100", "1.4"};
    const auto usual = [&] {
        return WithSeparator(std::string(kStayAliveFields[static_cast<std::size_t>(reserve.Below(8))]),
                             separators);
    };
    std::array<std::string, 6> bank{usual(), usual(), usual(), usual(), usual(), usual()};
    bank[static_cast<std::size_t>(reserve.Below(6))] = text;
    const int unitItem = reserve.Between(-1, static_cast<int>(calc::kCapacityUnits.size()));
    const int countItem = reserve.Between(-1, static_cast<int>(calc::kElementCounts.size()));
    dump.Case(input + " stay-alive " + std::to_string(unitItem) + " " + std::to_string(countItem) + " \"" +
                  bank[0] + "\" \"" + bank[1] + "\" \"" + bank[2] + "\" \"" + bank[3] + "\" \"" + bank[4] +
                  "\" \"" + bank[5] + "\"",
              [&] {
                  const calc::StayAliveTexts texts = calc::ComputeStayAliveTexts(
                      {bank[0], bank[1], bank[2], bank[3], unitItem, countItem, bank[4], bank[5]},
                      separators);
                  return texts.chargeVoltage + " | " + texts.totalCapacity + " | " + texts.autonomy + " | " +
                         texts.charge + " | " + texts.peakPower + " | " + texts.elementVoltage + " | " +
                         texts.advice.text + " " + std::to_string(static_cast<int>(texts.advice.state));
              });
    const int givenItem = reserve.Between(-1, static_cast<int>(calc::kTurnoutGivens.size()));
    dump.Case(input + " turnout " + std::to_string(givenItem), [&] {
        const calc::TurnoutTexts texts = calc::ComputeTurnoutTexts(givenItem, text, separators);
        return texts.angle + " | " + texts.frogNumber + " | " + texts.tangent;
    });

    if (!readable)
        return;

    // One index past each list is drawn too: it selects the list's fallback item.
    const int colours = static_cast<int>(calc::kLedColours.size());
    const int chainColour = more.Between(-1, colours);
    const int count = more.Between(2, 10);
    const bool chainLow = more.Chance(50);
    const bool chainE24 = more.Chance(70);
    dump.Case(input + " chain " + std::to_string(count) + " x " + std::to_string(chainColour) +
                  (chainLow ? " low" : " normal") + (chainE24 ? " e24" : ""),
              [&] {
                  const calc::ResistorTexts chain =
                      calc::ComputeLedChainTexts(chainColour, text, count, chainLow, chainE24, separators);
                  return chain.resistor + " | " + chain.obtained + " | " + chain.powerAdvice;
              });

    const int colour = draw.Between(-1, colours);
    const bool low = draw.Chance(50);
    const bool ledE24 = draw.Chance(70);
    dump.Case(
        input + " led " + std::to_string(colour) + (low ? " low" : " normal") + (ledE24 ? " e24" : ""), [&] {
            const calc::ResistorTexts led = calc::ComputeLedTexts(colour, text, low, ledE24, separators);
            return Shown(led.resistor, led.obtained, led.powerAdvice);
        });

    const int regulatorItem = draw.Between(-1, static_cast<int>(calc::Regulators.size()));
    const bool regulE24 = draw.Chance(70);
    dump.Case(input + " voltage " + std::to_string(regulatorItem) + (regulE24 ? " e24" : ""), [&] {
        const calc::ResistorTexts voltage =
            calc::ComputeVoltageRegulTexts(regulatorItem, text, regulE24, separators);
        return Shown(voltage.resistor, voltage.obtained, voltage.powerAdvice);
    });
    dump.Case(input + " current " + std::to_string(regulatorItem) + (regulE24 ? " e24" : ""), [&] {
        const calc::ResistorTexts current =
            calc::ComputeCurrentRegulTexts(regulatorItem, text, regulE24, separators);
        return Shown(current.resistor, current.obtained, current.powerAdvice);
    });

    dump.Case(input + " e24", [&] {
        const Number rounded = engnum::RoundToSeries(24, value);
        return Bits(rounded) + " " + engnum::FormatWithPrefix("0.0", rounded, decimal);
    });

    const std::string_view picture = kPictures[static_cast<std::size_t>(draw.Below(6))];
    dump.Case(input + " prefix " + std::string(picture),
              [&] { return engnum::FormatWithPrefix(picture, value, decimal); });

    const int decimals = draw.Between(0, 4);
    dump.Case(input + " fixed " + std::to_string(decimals),
              [&] { return calc::FormatFixed(value, decimals, separators); });
}

int WriteCases(const char* path, int texts)
{
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::cerr << "cannot write " << path << '\n';
        return 2;
    }
    Draw draw(20241215);
    Dump dump(out);
    for (int i = 0; i < texts; ++i)
        DumpText(dump, draw, i);
    out.close();
    if (!out) {
        std::cerr << "cannot write " << path << '\n';
        return 2;
    }
    std::cout << (engnum::kSoftwareNumber ? "software" : "long double") << ": " << texts << " texts, "
              << dump.Cases() << " cases written to " << path << '\n';
    return 0;
}

int Compare(const char* first, const char* second)
{
    std::ifstream a(first, std::ios::binary);
    std::ifstream b(second, std::ios::binary);
    if (!a || !b) {
        std::cerr << "cannot read " << (!a ? first : second) << '\n';
        return 2;
    }
    long long cases = 0;
    long long differences = 0;
    std::string lineA;
    std::string lineB;
    for (;;) {
        const bool gotA = static_cast<bool>(std::getline(a, lineA));
        const bool gotB = static_cast<bool>(std::getline(b, lineB));
        if (!gotA && !gotB)
            break;
        ++cases;
        if (gotA != gotB || lineA != lineB) {
            if (++differences <= 20) {
                std::cout << "case " << cases << " differs:\n  " << first << ": " << (gotA ? lineA : "(end)")
                          << "\n  " << second << ": " << (gotB ? lineB : "(end)") << '\n';
            }
        }
    }
    std::cout << "differential: " << cases << " cases, " << differences << " differences\n";
    return cases > 0 && differences == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--compare")
        return Compare(argv[2], argv[3]);
    if (argc == 2 || argc == 3) {
        const int texts = argc == 3 ? std::atoi(argv[2]) : 50000;
        try {
            return WriteCases(argv[1], texts);
        } catch (const std::exception& error) {
            std::cerr << "unexpected exception: " << error.what() << '\n';
            return 3;
        }
    }
    std::cerr << "usage: dump_results <output file> [texts] | dump_results --compare <file> <file>\n";
    return 2;
}
