#pragma once

#include "engnum/number.h"
#include "engnum/rational.h"

namespace calc {

// A stay-alive: the decoder's bridge rectifier, a charge resistor with a diode across it (the
// bank charges through the resistor and gives back through the diode), and the bank, one
// capacitor or equal cells in series. Voltages in V, currents in A, capacities in F, times in s.

// The bridge conducts through two silicon diodes at about 0.7 V each: 1.4 V, on the safe side,
// as makers measure about 1 V on their decoders.
inline constexpr int kBridgeDropTenthsOfVolt = 14;
// The bypass diode across the charge resistor, one silicon diode: 0.7 V.
inline constexpr int kBypassDropTenthsOfVolt = 7;
// Cells are kept below 90 % of their rated voltage, the usual derating for supercapacitors.
inline constexpr int kElementLimitPercent = 90;

// The voltage the bank charges to: the track's less the bridge's drop.
engnum::Rational ChargeVoltage(const engnum::Rational& trackVoltage);

// What the decoder sees when the bank starts to give: the charge voltage less the bypass diode.
engnum::Rational ReserveVoltage(const engnum::Rational& chargeVoltage);

// How long the bank carries a load of constant current from the reserve voltage down to the
// decoder's minimum: C (Vd - Vmin) / I. The reserve must lie above the minimum.
engnum::Rational ConstantCurrentTime(const engnum::Rational& capacity, const engnum::Rational& reserveVoltage,
                                     const engnum::Rational& minimumVoltage, const engnum::Rational& current);

// The same for a load of constant power P = Vd I, as a regulated sound decoder draws:
// C (Vd² - Vmin²) / 2P.
engnum::Rational ConstantPowerTime(const engnum::Rational& capacity, const engnum::Rational& reserveVoltage,
                                   const engnum::Rational& minimumVoltage, const engnum::Rational& current);

// ln 100, for the time a charge through R takes to reach 99 %: R C ln 100.
Number LogOfHundred();

// R C ln 100 in extended precision; infinite when the time lies beyond the extended range.
Number TimeTo99Percent(const engnum::Rational& resistance, const engnum::Rational& capacity);

// Whether the voltage each element takes exceeds 90 % of its rating: Vc / n > 0.9 rating.
bool ElementsAboveLimit(const engnum::Rational& chargeVoltage, int elements, const engnum::Rational& rating);

} // namespace calc
