/*
 * Works out the one resistor that makes a chosen regulator deliver a wanted voltage or current,
 * and formats the outcome. The selected row supplies Vn and Ip to a Compute function, and its
 * result goes to the matching Format function. The voltage path also takes the item index, since
 * the LM317 has its own formula, so index and regulator must come from the same selection. A
 * result without a resistor means none can be given, and the formatters test for that first.
 */
#include "calculators/regulator.h"

#include "calculators/caption.h"
#include "calculators/errors.h"
#include "engnum/number_ops.h"
#include "engnum/series.h"

namespace calc {

using namespace engnum::literals;

namespace {

TRegulator FromRow(const RegulatorRow& row)
{
    // Converting to Number before dividing keeps the fraction: 1250 mV becomes 1.25 V, where an
    // integer division would give 1.
    return {Number(row.nominalMillivolts) / 1000, Number(row.pinMicroamperes) / 1000000};
}

std::array<TRegulator, kRegulatorRows.size()> MakeRegulators()
{
    std::array<TRegulator, kRegulatorRows.size()> regulators;
    for (std::size_t item = 0; item < kRegulatorRows.size(); ++item)
        regulators[item] = FromRow(kRegulatorRows[item]);
    return regulators;
}

} // namespace

const std::array<TRegulator, kRegulatorRows.size()> Regulators = MakeRegulators();

namespace {

// Upper resistor of the LM317's output divider, in ohms.
const Number kLm317UpperResistor = 240.0_num;
const Number kMilliamperesPerAmpere = 1000.0_num;

constexpr const char* kVoltageRange = "The wanted voltage is too large: the result has no finite value";
constexpr const char* kCurrentRange = "The wanted current is too large: the result has no finite value";

void RequireFinite(Number value, const char* message)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError(message);
}

} // namespace

bool IsLm317(int itemIndex)
{
    // An index of -1 or 10 counts as the LM317 too, so the formula chosen here matches the row
    // SelectRegulator returns.
    return itemIndex == kLm317 || itemIndex < 0 || itemIndex >= static_cast<int>(Regulators.size());
}

TRegulator SelectRegulator(int itemIndex)
{
    return Regulators[static_cast<std::size_t>(IsLm317(itemIndex) ? kLm317 : itemIndex)];
}

RegulResult ComputeVoltageRegulation(int itemIndex, const TRegulator& regulator, Number wantedVoltage,
                                     bool roundToE24)
{
    const Number vn = regulator.NominalVoltage;
    const Number ip = regulator.PinCurrent;
    // A regulator cannot hold its output below its own nominal voltage.
    if (!(wantedVoltage > vn))
        return {};

    const bool lm317 = IsLm317(itemIndex);
    // For 5 V the LM317 needs (5 / 1.25 - 1) x 240 = 720 Ω; for 9 V an LM7805 needs (9 - 5) /
    // 0.005 = 800 Ω.
    Number resistor = lm317 ? (wantedVoltage / vn - 1) * kLm317UpperResistor : (wantedVoltage - vn) / ip;
    RequireFinite(resistor, kVoltageRange);
    if (roundToE24) {
        resistor = engnum::RoundToSeries(24, resistor);
        RequireFinite(resistor, kVoltageRange);
    }
    // Worked out from the resistor after any rounding. The LM317 branch adds the pin current's
    // drop, which the sizing formula leaves out: 750 Ω gives 5.156 + 0.0375, about 5.19 V.
    const Number obtained =
        lm317 ? (resistor / kLm317UpperResistor + 1) * vn + resistor * ip : ip * resistor + vn;
    RequireFinite(obtained, kVoltageRange);
    return {resistor, obtained};
}

RegulResult ComputeCurrentRegulation(const TRegulator& regulator, Number wantedMilliamperes, bool roundToE24)
{
    const Number vn = regulator.NominalVoltage;
    const Number ip = regulator.PinCurrent;
    // The wanted current arrives in milliamperes, while the pin current and the result are in
    // amperes.
    const Number current = wantedMilliamperes / kMilliamperesPerAmpere;
    // The pin current alone already flows through the resistor: up to it no resistor can give
    // the wanted current (Vn / (I - Ip) would be infinite or negative).
    if (!(current > ip))
        return {};

    // For 20 mA from an LM317: 1.25 / (0.02 - 0.00005), about 62.7 Ω.
    Number resistor = vn / (current - ip);
    RequireFinite(resistor, kCurrentRange);
    if (roundToE24) {
        resistor = engnum::RoundToSeries(24, resistor);
        RequireFinite(resistor, kCurrentRange);
    }
    // The pin current adds to what the resistor draws: 62 Ω on an LM317 gives 1.25 / 62 + 0.00005,
    // about 20.2 mA.
    const Number obtained = vn / resistor + ip;
    RequireFinite(obtained, kCurrentRange);
    return {resistor, obtained};
}

RegulCaptions FormatVoltageRegulation(const RegulResult& result, const Separators& separators)
{
    if (!result.resistor)
        return {std::string(kNoResult), std::string()};
    return {UnitCaption("%sΩ", "0.00", *result.resistor, separators),
            UnitCaption("%sV", "0.00", result.obtained, separators)};
}

RegulCaptions FormatCurrentRegulation(const RegulResult& result, const Separators& separators)
{
    if (!result.resistor)
        return {std::string(kNoResult), std::string()};
    return {UnitCaption("%sΩ", "0.0", *result.resistor, separators),
            UnitCaption("%sA", "0.0", result.obtained, separators)};
}

} // namespace calc
