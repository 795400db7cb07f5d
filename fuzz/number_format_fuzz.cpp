// Feeds every 80-bit extended bit pattern the fuzzer can make (NaNs, infinities, denormals,
// pseudo-denormals, unnormals...) to the three number writers and to the E24 rounding.
// Input: 10 bytes of the value, one option byte, then an optional mantissa picture.
#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "engnum/prefix.h"
#include "engnum/series.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::is_same_v<Number, long double>,
              "this target feeds x87 bit patterns: build it where Number is long double "
              "(CORVANE_SOFT_EXTENDED off)");

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// -?digits, then the separator and exactly `decimals` digits when decimals > 0.
void CheckFixedText(std::string_view text, Number value, int decimals, std::string_view separator)
{
    const bool negative = value < 0;
    Check(negative == (!text.empty() && text.front() == '-'));
    if (negative)
        text.remove_prefix(1);
    std::size_t integerLength = 0;
    while (integerLength < text.size() && IsDigit(text[integerLength]))
        ++integerLength;
    Check(integerLength >= 1 && integerLength <= 4933);
    Check(integerLength == 1 || text.front() != '0');
    text.remove_prefix(integerLength);
    if (decimals == 0) {
        Check(text.empty());
        return;
    }
    Check(text.substr(0, separator.size()) == separator);
    text.remove_prefix(separator.size());
    Check(text.size() == static_cast<std::size_t>(decimals));
    for (const char c : text)
        Check(IsDigit(c));
}

void CheckFormatFixed(Number value, int decimals, const calc::Separators& separators)
{
    std::string text;
    try {
        text = calc::FormatFixed(value, decimals, separators);
    } catch (const calc::ResultRangeError&) {
        Check(!std::isfinite(value));
        return;
    }
    Check(std::isfinite(value));
    CheckFixedText(text, value, decimals, separators.decimalText());
}

void CheckFormatWithPrefix(std::string_view picture, Number value, std::string_view separator)
{
    const std::string text = engnum::FormatWithPrefix(picture, value, separator);
    Check(text.size() <= 255);
    Check(IsValidUtf8(text));
    if (std::isnan(value)) {
        Check(text.rfind("NAN", 0) == 0);
    } else if (std::isinf(value)) {
        Check(text.rfind(value < 0 ? "-INF" : "INF", 0) == 0);
    } else if (value == 0) {
        Check(text.empty());
    } else {
        // A mantissa first: a digit, or a "-" and a digit, or the separator of a picture with no
        // integer digit.
        std::string_view rest = text;
        if (!rest.empty() && rest.front() == '-')
            rest.remove_prefix(1);
        Check(!rest.empty() && (IsDigit(rest.front()) || rest.substr(0, separator.size()) == separator));
    }
}

void CheckRoundToSeries(Number value)
{
    const Number rounded = engnum::RoundToSeries(24, value);
    if (!(value > 0)) {
        Check(rounded == 0);
    } else if (std::isinf(value)) {
        Check(std::isinf(rounded) && rounded > 0);
    } else if (value < 1) {
        Check(rounded == 1);
    } else if (!std::isinf(rounded)) {
        // Cutting to three digits loses under 1 %; the widest E24 step (1.3 to 1.5) adds under
        // 16 %. The bounds leave room for the last-place errors of the decade divisions.
        Check(rounded >= value * 0.98L);
        Check(rounded <= value * 1.16L);
    } else {
        // Only values in the last E24 step below the top of the range may round past it.
        Check(value > 1e4932L);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    unsigned char bits[sizeof(Number)] = {};
    std::memcpy(bits, data, size < 10 ? size : 10);
    Number value;
    std::memcpy(&value, bits, sizeof value);

    const std::uint8_t options = size > 10 ? data[10] : 0;
    const int decimals = options & 0x1F;
    const calc::Separators separators = (options & 0x20) ? calc::Separators(U',', U' ') : calc::Separators();
    static constexpr std::string_view kPictures[] = {"0.0", "0.00", "0.000", "0"};
    const std::string_view picture =
        size > 11 ? std::string_view(reinterpret_cast<const char*>(data + 11), size - 11)
                  : kPictures[(options >> 6) & 3];

    CheckFormatFixed(value, decimals, separators);
    CheckFormatWithPrefix(picture, value, separators.decimalText());
    CheckRoundToSeries(value);
    return 0;
}
