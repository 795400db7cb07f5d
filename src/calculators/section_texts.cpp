/*
 * Takes a section's typed texts through reading, calculation and formatting, and returns plain
 * strings. Fields are read with the caller's separators, the values go to the section's
 * calculator, and the captions are wrapped in the section's struct. The sections that name a
 * resistor end in one of two helpers, which add the power advice only when there is a resistor.
 * Nothing is caught here, so a caller gets either a complete set of texts or an exception.
 */
#include "calculators/section_texts.h"

#include "calculators/led.h"
#include "calculators/led_chain.h"
#include "calculators/numeric_entry.h"
#include "calculators/power.h"
#include "calculators/rail.h"
#include "calculators/regulator.h"
#include "calculators/scale.h"
#include "calculators/scale_speed.h"

namespace calc {

namespace {

ResistorTexts LedResistorTexts(const LedResult& result, const Separators& separators)
{
    LedCaptions captions = FormatLed(result, separators);
    // LedResistorDissipation requires a resistor, so the test has to come before the call.
    std::string advice =
        result.resistor ? PowerAdviceText(LedResistorDissipation(result), separators) : std::string();
    return {std::move(captions.resistor), std::move(captions.current), std::move(advice)};
}

// The caller computes the dissipation, because voltage and current regulation use different
// functions for it; an empty one gives empty advice. The captions are taken by value so that their
// strings can be moved into the result.
ResistorTexts RegulResistorTexts(RegulCaptions captions, std::optional<Number> dissipation,
                                 const Separators& separators)
{
    std::string advice = dissipation ? PowerAdviceText(*dissipation, separators) : std::string();
    return {std::move(captions.resistor), std::move(captions.obtained), std::move(advice)};
}

} // namespace

ScaleTexts ComputeScaleTexts(int scale, bool reduceInput, std::string_view inputText,
                             const Separators& separators)
{
    return {ScaleCaption(scale, reduceInput, ReadFieldNumber(inputText, separators), separators)};
}

SpeedTexts ComputeRealSpeedTexts(int scale, std::string_view distanceText, std::string_view timeText,
                                 const Separators& separators)
{
    // Read as fractions, not as Numbers, so that the typed decimals stay exact up to the final
    // rounding. The distance is read first, so its error is the one raised when both fields are
    // unreadable.
    const engnum::Rational distance = ReadFieldRational(distanceText, separators);
    const engnum::Rational time = ReadFieldRational(timeText, separators);
    return {RealSpeedCaption(scale, distance, time, separators)};
}

SpeedTexts ComputeTimeForDistanceTexts(int scale, std::string_view distanceText,
                                       std::string_view wantedSpeedText, const Separators& separators)
{
    const engnum::Rational distance = ReadFieldRational(distanceText, separators);
    const engnum::Rational wantedSpeed = ReadFieldRational(wantedSpeedText, separators);
    return {TimeForDistanceCaption(scale, distance, wantedSpeed, separators)};
}

// The argument is a position in the rail-code list, not the code itself: 2 selects code 100.
RailTexts ComputeRailTexts(int code, const Separators& separators)
{
    return {RailHeightCaption(code, separators)};
}

ResistorTexts ComputeLedTexts(int colour, std::string_view supplyText, bool lowConsumption, bool roundToE24,
                              const Separators& separators)
{
    return LedResistorTexts(
        ComputeLed(colour, ReadFieldNumber(supplyText, separators), lowConsumption, roundToE24), separators);
}

ResistorTexts ComputeLedChainTexts(int colour, std::string_view supplyText, int count, bool lowConsumption,
                                   bool roundToE24, const Separators& separators)
{
    return LedResistorTexts(
        ComputeLedChain(colour, ReadFieldNumber(supplyText, separators), count, lowConsumption, roundToE24),
        separators);
}

ResistorTexts ComputeVoltageRegulTexts(int regulator, std::string_view voltageText, bool roundToE24,
                                       const Separators& separators)
{
    // The index is still passed on beside the selected row, because the voltage formula depends on
    // it. An index outside the list leads to the LM317 in both.
    const TRegulator selected = SelectRegulator(regulator);
    const RegulResult result =
        ComputeVoltageRegulation(regulator, selected, ReadFieldNumber(voltageText, separators), roundToE24);
    // Stays empty when no resistor can be given, as for 5 V asked of an LM7805, whose output must
    // exceed its nominal 5 V.
    std::optional<Number> dissipation;
    if (result.resistor)
        dissipation = VoltageRegulResistorDissipation(selected, result);
    return RegulResistorTexts(FormatVoltageRegulation(result, separators), dissipation, separators);
}

ResistorTexts ComputeCurrentRegulTexts(int regulator, std::string_view milliampereText, bool roundToE24,
                                       const Separators& separators)
{
    // The calculation needs just the row here, not the index: the same formula serves the LM317
    // and the fixed regulators.
    const TRegulator selected = SelectRegulator(regulator);
    const RegulResult result =
        ComputeCurrentRegulation(selected, ReadFieldNumber(milliampereText, separators), roundToE24);
    // Empty for a current the pin already exceeds, such as 4 mA from an LM7805 with its 5 mA; the
    // advice is then empty beside "---".
    std::optional<Number> dissipation;
    if (result.resistor)
        dissipation = CurrentRegulResistorDissipation(selected, result);
    return RegulResistorTexts(FormatCurrentRegulation(result, separators), dissipation, separators);
}

} // namespace calc
