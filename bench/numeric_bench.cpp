#include "calculators/caption.h"
#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/led.h"
#include "calculators/numeric_entry.h"
#include "calculators/rail.h"
#include "calculators/regulator.h"
#include "calculators/scale.h"
#include "calculators/section_texts.h"
#include "calculators/slope_texts.h"
#include "calculators/wiring_texts.h"
#include "engnum/prefix.h"
#include "engnum/series.h"

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

const calc::Separators kDot{U'.', U','};

// A spread of resistances across decades, including exact series values.
const std::array<Number, 8> kResistances{515.0L,  470.0L, 4.705L,   9.996L,
                                         1234.0L, 0.5L,   12.5063L, 196078.431L};

void BM_RoundToSeries(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engnum::RoundToSeries(24, kResistances[i]));
        i = (i + 1) % kResistances.size();
    }
}
BENCHMARK(BM_RoundToSeries);

void BM_FormatWithPrefix(benchmark::State& state)
{
    const std::array<Number, 6> values{0.00254L, 560.0L, 0.0204L, 1500.0L, 3.3e-6L, 999.96L};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engnum::FormatWithPrefix("0.0", values[i], "."));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_FormatWithPrefix);

void BM_ReadFieldNumber(benchmark::State& state)
{
    const std::array<std::string, 5> texts{"12", "2.37", "0.5", "11494.252873563218", "1e3"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ReadFieldNumber(texts[i], kDot));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_ReadFieldNumber);

// A field holding a long paste is read whole on every keystroke: "0." and n digits, up to the
// 32767 characters a line edit holds.
void BM_ReadFieldNumberLongText(benchmark::State& state)
{
    std::string text = "0.";
    for (int i = 0; i < state.range(0); ++i)
        text += static_cast<char>('0' + (i * 7 + 3) % 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::ReadFieldNumber(text, kDot));
}
BENCHMARK(BM_ReadFieldNumberLongText)->Arg(40)->Arg(5000)->Arg(32765);

void BM_FormatFixed(benchmark::State& state)
{
    const std::array<Number, 5> values{11.494252873563218L, 6.25L, 11494.252873563218L, 8.6999999999999993L,
                                       0.0005L};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::FormatFixed(values[i], 3, kDot));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_FormatFixed);

// The exact reader on the same long pastes: the digits become one big integer.
void BM_ReadFieldRationalLongText(benchmark::State& state)
{
    std::string text = "0.";
    for (int i = 0; i < state.range(0); ++i)
        text += static_cast<char>('0' + (i * 7 + 3) % 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::ReadFieldRational(text, kDot));
}
BENCHMARK(BM_ReadFieldRationalLongText)->Arg(40)->Arg(5000)->Arg(32765);

// The exact figures at their worst: the extreme exponents the reader keeps (10^4932 over
// 10^-4952, integers of some 33,000 bits), and a long paste that meets them in a quotient.
void BM_ExactFiguresAtTheExtremes(benchmark::State& state)
{
    std::string longPaste = "1.";
    for (int i = 0; i < 32765; ++i)
        longPaste += static_cast<char>('0' + (i * 7 + 3) % 10);
    const std::string height = state.range(0) == 0 ? "9.99e4931" : longPaste;
    for (auto _ : state) {
        // Some figures are too large to be shown: the error is part of the work measured.
        try {
            benchmark::DoNotOptimize(calc::ComputeRampTexts(height, "3e4931", "1e-4950", kDot));
        } catch (const calc::ResultRangeError&) {
        }
        benchmark::DoNotOptimize(calc::ComputeRealSpeedTexts(10, height, "3e4931", kDot));
        try {
            benchmark::DoNotOptimize(calc::ComputeHelixTexts(10, "1.7e-4951", height, "2e4931", "1e-4952",
                                                             "1.1e4932", false, kDot));
        } catch (const calc::ResultRangeError&) {
        }
    }
}
BENCHMARK(BM_ExactFiguresAtTheExtremes)->Arg(0)->Arg(1);

// The four calculators, each from the controls' state to the texts the window writes.

void BM_ScaleConversion(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::ComputeScaleTexts(3, false, "2.37", kDot).converted);
}
BENCHMARK(BM_ScaleConversion);

void BM_RailHeight(benchmark::State& state)
{
    int item = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::RailHeightCaption(item, kDot));
        item = (item + 1) % 10;
    }
}
BENCHMARK(BM_RailHeight);

void BM_LedResistor(benchmark::State& state)
{
    for (auto _ : state) {
        const Number supply = calc::ReadFieldNumber("12", kDot);
        const auto result = calc::ComputeLed(1, supply, false, true);
        benchmark::DoNotOptimize(calc::FormatLed(result, kDot));
    }
}
BENCHMARK(BM_LedResistor);

void BM_Regulators(benchmark::State& state)
{
    for (auto _ : state) {
        const calc::TRegulator regulator = calc::SelectRegulator(0);
        const Number voltage = calc::ReadFieldNumber("5", kDot);
        benchmark::DoNotOptimize(
            calc::FormatVoltageRegulation(calc::ComputeVoltageRegulation(0, regulator, voltage, true), kDot));
        const Number current = calc::ReadFieldNumber("10", kDot);
        benchmark::DoNotOptimize(
            calc::FormatCurrentRegulation(calc::ComputeCurrentRegulation(regulator, current, true), kDot));
    }
}
BENCHMARK(BM_Regulators);

// What each keystroke of the LED and regulator tabs costs below the window: the section's entry
// point, from the field's text to the texts shown, power advice included. French marks, so that
// a multi-byte thousands mark is in play.
const calc::Separators kFrench{U',', U'\u202f'};

void BM_LedSection(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ComputeLedTexts(1, "12", false, true, kFrench));
        benchmark::DoNotOptimize(calc::ComputeLedChainTexts(1, "12", 3, false, true, kFrench));
    }
}
BENCHMARK(BM_LedSection);

void BM_RegulatorSections(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ComputeVoltageRegulTexts(0, "5", true, kFrench));
        benchmark::DoNotOptimize(calc::ComputeCurrentRegulTexts(0, "10", true, kFrench));
    }
}
BENCHMARK(BM_RegulatorSections);

// One keystroke in each frame of the slope tab, and the clearance line of a new scale.
void BM_SlopeSections(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ComputeRampTexts("35", "95,2", "2,5", kFrench));
        benchmark::DoNotOptimize(calc::ComputeHelixTexts(10, "45", "90", "3", "15", "300", false, kFrench));
        benchmark::DoNotOptimize(calc::ComputeClearanceTexts(10, kFrench));
    }
}
BENCHMARK(BM_SlopeSections);

// A paste of a million digits or two in one field, and each door of a page or tab that reads it:
// the cost of every keystroke on that page while the paste stays. One field at a time (the first
// argument), the others at ordinary values; the second argument is the paste in MB, the third its
// shape: 0 "1," and that many digits, 1 "1e" and an exponent of that many digits ("1e000…03");
// the fourth, kept, is 0 for the paste itself and 1 for a later keystroke in another field.
struct Door {
    std::vector<std::string> fields;
    std::function<void(const std::vector<std::string>&)> call;
};

// Each call's digits differ from the last one's, so that no run finds the paste of another one
// among the texts ReadFieldRational keeps.
std::string LongPaste(std::int64_t megabytes, std::int64_t shape)
{
    static std::size_t pastes = 0;
    const std::size_t offset = ++pastes;
    const auto count = static_cast<std::size_t>(megabytes) * 1'000'000;
    std::string text = shape == 0 ? "1," : "1e";
    text.reserve(count + 3);
    for (std::size_t i = 0; i < count; ++i)
        text += shape == 0 ? static_cast<char>('0' + (i * 7 + offset) % 10) : '0';
    if (shape == 1)
        text += '3';
    return text;
}

// The paste itself (the first reading), or with kept 1 a keystroke in another field of the
// page afterwards: the door once before the timing, as the paste's own change reads it.
void BM_LongPaste(benchmark::State& state, const Door& door)
{
    std::vector<std::string> fields = door.fields;
    const auto field = static_cast<std::size_t>(state.range(0));
    if (field >= fields.size()) {
        state.SkipWithError("no such field");
        return;
    }
    fields[field] = LongPaste(state.range(1), state.range(2));
    // A result too large to show, or a text that does not read, is part of the work measured.
    const auto call = [&] {
        try {
            door.call(fields);
        } catch (const calc::ConversionError&) {
        } catch (const calc::ResultRangeError&) {
        }
    };
    if (state.range(3) != 0)
        call();
    for (auto _ : state)
        call();
}

const Door kReadRational{
    {""}, [](const auto& f) { benchmark::DoNotOptimize(calc::ReadFieldRational(f[0], kFrench)); }};
const Door kReadNumber{{""},
                       [](const auto& f) { benchmark::DoNotOptimize(calc::ReadFieldNumber(f[0], kFrench)); }};
const Door kRamp{{"35", "95,2", "2,5"}, [](const auto& f) {
                     benchmark::DoNotOptimize(calc::ComputeRampTexts(f[0], f[1], f[2], kFrench));
                 }};
const Door kHelix{{"45", "90", "3", "15", "300"}, [](const auto& f) {
                      benchmark::DoNotOptimize(
                          calc::ComputeHelixTexts(10, f[0], f[1], f[2], f[3], f[4], false, kFrench));
                  }};
const Door kWiring{{"12", "3", "16", "0,5", "5"}, [](const auto& f) {
                       benchmark::DoNotOptimize(
                           calc::ComputeWiringTexts(0, f[0], f[1], f[2], f[3], f[4], kFrench));
                   }};
const Door kScale{{"2,37"}, [](const auto& f) {
                      benchmark::DoNotOptimize(calc::ComputeScaleTexts(3, false, f[0], kFrench));
                  }};
const Door kSpeed{{"120", "4,5"}, [](const auto& f) {
                      benchmark::DoNotOptimize(calc::ComputeRealSpeedTexts(10, f[0], f[1], kFrench));
                      benchmark::DoNotOptimize(calc::ComputeTimeForDistanceTexts(10, f[0], f[1], kFrench));
                  }};
const Door kLed{{"12"}, [](const auto& f) {
                    benchmark::DoNotOptimize(calc::ComputeLedTexts(1, f[0], false, true, kFrench));
                    benchmark::DoNotOptimize(calc::ComputeLedChainTexts(1, f[0], 3, false, true, kFrench));
                }};
const Door kRegulators{{"5"}, [](const auto& f) {
                           benchmark::DoNotOptimize(calc::ComputeVoltageRegulTexts(0, f[0], true, kFrench));
                           benchmark::DoNotOptimize(calc::ComputeCurrentRegulTexts(0, f[0], true, kFrench));
                       }};

void LongPasteArgs(benchmark::internal::Benchmark* b, int fields)
{
    for (int shape = 0; shape < 2; ++shape)
        for (int field = 0; field < fields; ++field)
            for (int megabytes = 1; megabytes <= 2; ++megabytes)
                for (int kept = 0; kept < 2 - shape; ++kept)
                    b->Args({field, megabytes, shape, kept});
    b->ArgNames({"field", "MB", "shape", "kept"})->Unit(benchmark::kMillisecond)->Iterations(1);
}
BENCHMARK_CAPTURE(BM_LongPaste, ReadFieldRational, kReadRational)->Apply([](auto* b) {
    LongPasteArgs(b, 1);
});
BENCHMARK_CAPTURE(BM_LongPaste, ReadFieldNumber, kReadNumber)->Apply([](auto* b) { LongPasteArgs(b, 1); });
BENCHMARK_CAPTURE(BM_LongPaste, Ramp, kRamp)->Apply([](auto* b) { LongPasteArgs(b, 3); });
BENCHMARK_CAPTURE(BM_LongPaste, Helix, kHelix)->Apply([](auto* b) { LongPasteArgs(b, 5); });
BENCHMARK_CAPTURE(BM_LongPaste, Wiring, kWiring)->Apply([](auto* b) { LongPasteArgs(b, 4); });
BENCHMARK_CAPTURE(BM_LongPaste, Scale, kScale)->Apply([](auto* b) { LongPasteArgs(b, 1); });
BENCHMARK_CAPTURE(BM_LongPaste, Speed, kSpeed)->Apply([](auto* b) { LongPasteArgs(b, 2); });
BENCHMARK_CAPTURE(BM_LongPaste, Led, kLed)->Apply([](auto* b) { LongPasteArgs(b, 1); });
BENCHMARK_CAPTURE(BM_LongPaste, Regulators, kRegulators)->Apply([](auto* b) { LongPasteArgs(b, 1); });

} // namespace
