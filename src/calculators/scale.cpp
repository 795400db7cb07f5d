#include "calculators/scale.h"

#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/numeric_entry.h"
#include "engnum/number_ops.h"

#include <array>

namespace calc {

namespace {

using namespace engnum::literals;

// Scale denominators in the order of the scale list; item 0 ("Aucune") is 1/1.
const std::array<Number, 15> kScaleDenominators{
    1.0_num,  20.32_num, 22.5_num, 24.0_num, 32.0_num,  43.5_num,  45.0_num, 48.0_num,
    64.0_num, 76.2_num,  87.0_num, 120.0_num, 160.0_num, 220.0_num, 440.0_num};

const Number kMillimetresPerMetre = 1000.0_num;

} // namespace

Number ScaleFactor(int itemIndex)
{
    if (itemIndex < 1 || itemIndex >= static_cast<int>(kScaleDenominators.size()))
        return 1;
    return Number{1} / kScaleDenominators[static_cast<std::size_t>(itemIndex)];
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
    if (!engnum::IsFinite(output))
        throw ResultRangeError("The converted length is too large to be shown");
    return FormatFixed(output, decimals, separators);
}

} // namespace calc
