#include "calculators/power.h"

#include "calculators/caption.h"
#include "engnum/number_ops.h"

#include <cmath>

namespace calc {

namespace {

constexpr std::array<std::string_view, 7> kRatingTexts{"1/8 W", "1/4 W", "1/2 W", "1 W", "2 W", "3 W", "5 W"};

// No-break space before the colon, as French typography wants.
constexpr std::string_view kDissipationLead = "Puissance dissip\u00e9e\u00a0: ";
constexpr std::string_view kNotSensible =
    "\u00c0 cette puissance, un montage lin\u00e9aire n'est pas raisonnable.";

} // namespace

std::optional<std::size_t> AdviseRating(Number dissipation)
{
    const Number needed = 2.0L * dissipation;
    for (std::size_t i = 0; i < kPowerRatings.size(); ++i) {
        if (kPowerRatings[i] >= needed)
            return i;
    }
    return std::nullopt;
}

Number LedResistorDissipation(const LedResult& result)
{
    return result.current * result.current * *result.resistor;
}

Number VoltageRegulResistorDissipation(const TRegulator& regulator, const RegulResult& result)
{
    // Both output formulas put Vout - Vn across the resistor: R * (Vn / 240 + Ip) for the LM317
    // (the 240 ohm resistor's current plus the adjust-pin current), R * Ip for a 78xx.
    const Number across = result.obtained - regulator.NominalVoltage;
    return across * across / *result.resistor;
}

Number CurrentRegulResistorDissipation(const TRegulator& regulator, const RegulResult& result)
{
    // The regulator holds Vn across the resistor; the pin current joins the load current after
    // it, so the resistor carries Vn / R, not the whole Iout = Vn / R + Ip.
    return regulator.NominalVoltage * regulator.NominalVoltage / *result.resistor;
}

std::string PowerAdviceText(Number dissipation, const Separators& separators)
{
    std::string text(kDissipationLead);
    if (!engnum::IsFinite(dissipation))
        return text.append("trop grande pour \u00eatre affich\u00e9e. ").append(kNotSensible);
    text += UnitCaption("%sW", "0.0", dissipation, separators);
    text += ". ";
    const std::optional<std::size_t> rating = AdviseRating(dissipation);
    if (!rating)
        return text.append(kNotSensible);
    return text.append("Une r\u00e9sistance de ").append(kRatingTexts[*rating]).append(" suffit.");
}

} // namespace calc
