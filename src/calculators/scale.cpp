#include "calculators/scale.h"

#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/numeric_entry.h"

#include <array>
#include <cmath>

namespace calc {

namespace {

// Scale denominators in the order of the scale list; item 0 ("Aucune") is 1/1.
constexpr std::array<Number, 15> kScaleDenominators{
    1.0L,  20.32L, 22.5L, 24.0L, 32.0L,  43.5L,  45.0L, 48.0L,
    64.0L, 76.2L,  87.0L, 120.0L, 160.0L, 220.0L, 440.0L};

constexpr Number kMillimetresPerMetre = 1000.0L;

} // namespace

Number ScaleFactor(int itemIndex)
{
    if (itemIndex < 1 || itemIndex >= static_cast<int>(kScaleDenominators.size()))
        return 1.0L;
    return 1.0L / kScaleDenominators[static_cast<std::size_t>(itemIndex)];
}

std::string ConvertScale(int itemIndex, bool reduceInput, std::string_view inputText,
                         const Separators& separators)
{
    const Number factor = ScaleFactor(itemIndex);
    const Number input = ReadFieldNumber(inputText, separators);

    Number output;
    int decimals;
    if (!reduceInput) {
        output = (factor * input) * kMillimetresPerMetre;
        decimals = 1;
    } else {
        output = (input / factor) / kMillimetresPerMetre;
        decimals = 3;
    }
    if (!std::isfinite(output))
        throw ResultRangeError("The converted length is too large to be shown");
    return FormatFixed(output, decimals, ToUtf8(separators.decimal));
}

} // namespace calc
