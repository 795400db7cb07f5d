/*
 * Converts a length between full size and a model scale and formats it. ScaleCaption multiplies by
 * the factor from ScaleFactor to go to model size and divides by it to go back, and rejects a
 * non-finite result before formatting.
 */
#include "calculators/scale.h"

#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/scales.h"
#include "engnum/number_ops.h"

namespace calc {

namespace {

using namespace engnum::literals;

const Number kMillimetresPerMetre = 1000.0_num;

} // namespace

Number ScaleFactor(int itemIndex)
{
    // The denominator first, the nearest Number to its decimal (20.32), as a typed ratio reads.
    const Number denominator = Number(ScaleAt(itemIndex).denominatorHundredths) / 100;
    return Number{1} / denominator;
}

std::string ScaleCaption(int itemIndex, bool reduceInput, Number input, const Separators& separators)
{
    const Number factor = ScaleFactor(itemIndex);
    Number output;
    int decimals;
    if (!reduceInput) {
        // At 1/87, 10 m gives 10 / 87 x 1000, shown as 114.9 mm.
        output = (factor * input) * kMillimetresPerMetre;
        decimals = 1;
    } else {
        // At 1/87, 100 mm gives 100 x 87 / 1000 = 8.7 m.
        output = (input / factor) / kMillimetresPerMetre;
        decimals = 3;
    }
    if (!engnum::IsFinite(output))
        throw ResultRangeError("The converted length is too large to be shown",
                               reduceInput ? "Réel" : "Réduit");
    return FormatFixed(output, decimals, separators);
}

} // namespace calc
