#include "calculators/section_texts.h"

#include "calculators/led.h"
#include "calculators/numeric_entry.h"
#include "calculators/power.h"
#include "calculators/rail.h"
#include "calculators/regulator.h"

namespace calc {

LedSection LedTexts(int colour, std::string_view supplyText, bool lowConsumption, bool roundToE24,
                    const Separators& separators)
{
    const LedResult result =
        ComputeLed(colour, ReadFieldNumber(supplyText, separators), lowConsumption, roundToE24);
    LedCaptions captions = FormatLed(result, separators);
    std::string advice = result.resistor ? PowerAdviceText(LedResistorDissipation(result), separators) : std::string();
    return {std::move(captions.resistor), std::move(captions.current), std::move(advice)};
}

LedChainTexts LedChainTextsFor(int colour, std::string_view supplyText, int count,
                               bool lowConsumption, bool roundToE24, const Separators& separators)
{
    return LedChain(colour, ReadFieldNumber(supplyText, separators), count, lowConsumption,
                    roundToE24, separators);
}

RegulSection VoltageRegulTexts(int regulator, std::string_view voltageText, bool roundToE24,
                               const Separators& separators)
{
    const TRegulator selected = SelectRegulator(regulator);
    const RegulResult result = ComputeVoltageRegulation(
        regulator, selected, ReadFieldNumber(voltageText, separators), roundToE24);
    RegulCaptions captions = FormatVoltageRegulation(result, separators);
    std::string advice = result.resistor
                             ? PowerAdviceText(VoltageRegulResistorDissipation(selected, result), separators)
                             : std::string();
    return {std::move(captions.resistor), std::move(captions.obtained), std::move(advice)};
}

RegulSection CurrentRegulTexts(int regulator, std::string_view milliampereText, bool roundToE24,
                               const Separators& separators)
{
    const TRegulator selected = SelectRegulator(regulator);
    const RegulResult result =
        ComputeCurrentRegulation(selected, ReadFieldNumber(milliampereText, separators), roundToE24);
    RegulCaptions captions = FormatCurrentRegulation(result, separators);
    std::string advice = result.resistor
                             ? PowerAdviceText(CurrentRegulResistorDissipation(selected, result), separators)
                             : std::string();
    return {std::move(captions.resistor), std::move(captions.obtained), std::move(advice)};
}

std::string RailHeightTexts(int code, const Separators& separators)
{
    return RailHeightCaption(code, separators);
}

} // namespace calc
