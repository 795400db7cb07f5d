#include "calculators/numeric_entry.h"

#include "calculators/errors.h"
#include "calculators/key_rule.h"
#include "engnum/number_ops.h"
#include "engnum/rational.h"

#include <string>
#include <utility>

namespace calc {

namespace {

// Error messages quote at most this many bytes of the text; the number itself is read whole.
constexpr std::size_t kQuoteLimit = 32;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first kQuoteLimit bytes, moved back to the start of a character that would be split.
std::string_view CutForQuote(std::string_view text)
{
    if (text.size() <= kQuoteLimit)
        return text;
    std::size_t cut = kQuoteLimit;
    // A UTF-8 character has at most three continuation bytes; beyond that the text is not UTF-8
    // and the plain byte cut is as good as any.
    for (int back = 0; back < 3 && cut > 0 && IsContinuationByte(text[cut]); ++back)
        --cut;
    if (IsContinuationByte(text[cut]))
        cut = kQuoteLimit;
    return text.substr(0, cut);
}

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlankOrControl(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlankOrControl(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

[[noreturn]] void ThrowInvalid(std::string_view text)
{
    throw ConversionError(Quoted(CutForQuote(text)) + " is an invalid float");
}

// The field's text with the locale's decimal mark made '.' and the blanks around it cut, ready
// for the engnum readers; throws for a thousands mark or a stray point, as both readers must.
std::string DecimalTextOf(std::string_view text, const Separators& separators)
{
    const std::string_view decimal = separators.decimalText();
    if (separators.thousands() != separators.decimal() &&
        text.find(separators.thousandsText()) != std::string_view::npos)
        ThrowInvalid(text);
    if (separators.decimal() != U'.' && text.find('.') != std::string_view::npos)
        ThrowInvalid(text);

    std::string working;
    if (const auto at = text.find(decimal); at != std::string_view::npos) {
        working.reserve(text.size());
        working.append(text.substr(0, at));
        working += '.';
        working.append(text.substr(at + decimal.size()));
    } else {
        working.assign(text);
    }
    return std::string(Trim(working));
}

void CheckStatus(engnum::DecimalStatus status, std::string_view text)
{
    switch (status) {
    case engnum::DecimalStatus::ok: break;
    case engnum::DecimalStatus::tooLarge:
        throw ConversionError(Quoted(CutForQuote(text)) + " is too large to be read as a number");
    case engnum::DecimalStatus::invalid: ThrowInvalid(text);
    }
}

} // namespace

Number ReadFieldNumber(std::string_view typed, const Separators& separators)
{
    // The marks a field drops are never part of the number, nor of the text a message quotes.
    const std::string kept = DropMarks(typed);
    const std::string_view text = kept;
    if (text.empty() || text == "-")
        return 0;
    // Correctly rounded, in the "C" locale whatever the program's locale is.
    const engnum::DecimalRead read = engnum::ReadDecimal(DecimalTextOf(text, separators));
    CheckStatus(read.status, text);
    return read.value;
}

engnum::Rational ReadFieldRational(std::string_view typed, const Separators& separators)
{
    const std::string kept = DropMarks(typed);
    const std::string_view text = kept;
    if (text.empty() || text == "-")
        return 0;
    engnum::RationalRead read = engnum::ReadDecimalRational(DecimalTextOf(text, separators));
    CheckStatus(read.status, text);
    return std::move(read.value);
}

} // namespace calc
