#pragma once

#include "calculators/led.h"
#include "calculators/regulator.h"
#include "calculators/separators.h"
#include "engnum/number.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Power ratings of common resistors, in watts, smallest first.
inline const std::array<Number, 7> kPowerRatings{0.125L, 0.25L, 0.5L, 1.0L, 2.0L, 3.0L, 5.0L};

// Position in kPowerRatings of the smallest rating that is at least twice the dissipated
// power (the usual derating); none above 5 W.
std::optional<std::size_t> AdviseRating(Number dissipation);

// Power dissipated in each recommended resistor, in watts, from the values the tab shows
// (the resistor after rounding and what it gives). Each result must have a resistor.
Number LedResistorDissipation(const LedResult& result);
Number VoltageRegulResistorDissipation(const TRegulator& regulator, const RegulResult& result);
Number CurrentRegulResistorDissipation(const TRegulator& regulator, const RegulResult& result);

// The advice in French, e.g. "Puissance dissipée : 59,5 mW. Une résistance de 1/8 W suffit."
std::string PowerAdviceText(Number dissipation, const Separators& separators);

} // namespace calc
