#include "engnum/prefix.h"

#include "engnum/exact_decimal.h"
#include "engnum/number_ops.h"
#include "engnum/vxstrings.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engnum {
namespace {

constexpr std::size_t maxTextLength = 255;
constexpr std::size_t unitRow = 8; // vxstrings::all[8] is strunite, 10^0

// The mantissa picture, reduced to what the program can ask of it: '0' before the point sets the
// minimum count of integer digits, each '0' or '#' after it one decimal. No grouping, exponent
// or second section: other characters are ignored, and so is everything from a ';' on.
struct Picture {
    std::size_t minIntegerDigits = 0;
    std::size_t decimals = 0;
};

Picture ParsePicture(std::string_view text)
{
    text = text.substr(0, std::min(text.size(), maxTextLength));
    Picture picture;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == ';')
            break;
        if (c == '.')
            afterPoint = true;
        else if (afterPoint && (c == '0' || c == '#'))
            ++picture.decimals;
        else if (c == '0')
            ++picture.minIntegerDigits;
    }
    return picture;
}

std::string FormatMantissa(const Picture& picture, Number mantissa, std::string_view separator)
{
    const std::string digits = ScaledDecimalDigits(mantissa, static_cast<int>(picture.decimals));
    const std::size_t integerLength = digits.size() - picture.decimals;
    const std::size_t firstSignificant = std::min(digits.find_first_not_of('0'), integerLength);
    const std::size_t integerDigits = integerLength - firstSignificant;

    std::string text;
    // A mantissa shown as zero gets no sign: "-0.00" would read as a value of its own.
    if (SignBit(mantissa) && digits.find_first_not_of('0') != std::string::npos)
        text += '-';
    if (integerDigits < picture.minIntegerDigits)
        text.append(picture.minIntegerDigits - integerDigits, '0');
    else if (integerDigits == 0 && picture.decimals == 0)
        text += '0'; // a picture with no required digit still shows something
    text.append(digits, firstSignificant, integerDigits);
    if (picture.decimals > 0) {
        text += separator;
        text.append(digits, integerLength, picture.decimals);
    }
    return text;
}

std::string FillTemplate(std::string_view prefixText, std::string_view mantissa)
{
    std::string text;
    const std::size_t slot = prefixText.find("%s");
    if (slot == std::string_view::npos) {
        text = prefixText;
    } else {
        text.reserve(prefixText.size() - 2 + mantissa.size());
        text.append(prefixText.substr(0, slot));
        text.append(mantissa);
        text.append(prefixText.substr(slot + 2));
    }
    if (text.size() > maxTextLength) {
        // Cut on a character boundary: back over UTF-8 continuation bytes (10xxxxxx).
        std::size_t cut = maxTextLength;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u)
            --cut;
        text.resize(cut);
    }
    return text;
}

struct PrefixPowers {
    std::array<Number, 16> upperBounds; // 10^-21 ... 10^24: row i holds magnitudes below bound i
    std::array<Number, 17> divisors;    // 10^-24 ... 10^24
};

const PrefixPowers& Powers()
{
    static const PrefixPowers powers = [] {
        PrefixPowers p{};
        for (std::size_t i = 0; i < p.divisors.size(); ++i)
            p.divisors[i] = PowerOfTen(-24 + 3 * static_cast<int>(i));
        for (std::size_t i = 0; i < p.upperBounds.size(); ++i)
            p.upperBounds[i] = p.divisors[i + 1];
        return p;
    }();
    return powers;
}

} // namespace

std::string FormatWithPrefix(std::string_view picture, Number value, std::string_view decimalSeparator)
{
    // Non-finite values have no row: they are spelled out in the unprefixed row, so a caller's
    // template still reads "INF Ω".
    if (IsNan(value))
        return FillTemplate(vxstrings::strunite, "NAN");
    if (IsInf(value))
        return FillTemplate(vxstrings::strunite, value < 0 ? "-INF" : "INF");

    const Number magnitude = Abs(value);
    if (magnitude == 0)
        return {};

    const PrefixPowers& powers = Powers();
    std::size_t row = 0;
    while (row < powers.upperBounds.size() && !(magnitude < powers.upperBounds[row]))
        ++row;
    const Number mantissa = row == unitRow ? value : value / powers.divisors[row];

    return FillTemplate(vxstrings::all[row],
                        FormatMantissa(ParsePicture(picture), mantissa, decimalSeparator));
}

} // namespace engnum
