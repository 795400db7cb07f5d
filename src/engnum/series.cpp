#include "engnum/series.h"

#include "engnum/exact_decimal.h"
#include "engnum/number_ops.h"

#include <algorithm>
#include <array>

namespace engnum {
namespace {

// One decade of E24 in hundredths, then the first value of the next decade. Each entry answers
// for the keys up to itself, so a key that the divisions left one short still finds its value.
constexpr std::array<int, 25> e24Hundredths{100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300, 330,
                                            360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910, 1000};

} // namespace

Number RoundToSeries(int /*series*/, Number value)
{
    // Not above 0, NaN included (the comparison is false), gives 0 like zero and negatives.
    if (!(value > 0))
        return 0;
    // +inf has no decade: dividing it by 10 never ends, so it is returned unchanged.
    if (IsInf(value))
        return value;

    Number v = value;
    int k = -2;
    while (v >= 10) {
        v /= 10;
        ++k;
    }
    // v < 10, so the key stays below 1000 and the conversion is defined.
    const int key = TruncToInt(v * 100);
    const auto entry = std::lower_bound(e24Hundredths.begin(), e24Hundredths.end(), key);
    const Number hundredths = entry != e24Hundredths.end() ? *entry : e24Hundredths.back();
    // For k of -2 or -1 this multiplies by the rounded reciprocal of 100 or 10, so 1.2 comes out
    // one unit in the last place from the nearest 1.2. Past about 1.18e4932 the result is +inf.
    return hundredths * PowerOfTen(k);
}

} // namespace engnum
