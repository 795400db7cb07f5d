// Feeds arbitrary text to the numeric-field reader, with the point or the French comma as the
// decimal mark. The reader may refuse a text only with a ConversionError carrying one of its two
// messages, quoting at most 32 bytes of the text as the field shows it (without the tabs and
// direction marks it drops), and it reads the whole text: leading zeros
// added in front of a text that starts with a digit change neither its value nor its verdict.
#include "calculators/errors.h"
#include "calculators/key_rule.h"
#include "calculators/numeric_entry.h"
#include "engnum/number_ops.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

constexpr calc::Separators kPoint{U'.', U','};
constexpr calc::Separators kFrench{U',', U'\u202F'};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool EndsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The value read, or the error message.
std::variant<Number, std::string> Read(std::string_view text, const calc::Separators& separators)
{
    try {
        return calc::ReadFieldNumber(text, separators);
    } catch (const calc::ConversionError& error) {
        // The whole message, NULs typed into the field included.
        const std::string& message = error.message();
        // "\"<at most 32 bytes of the text>\" is an invalid float" or "... is too large ...".
        Check(message.size() >= 2 && message.front() == '"');
        Check(EndsWith(message, "\" is an invalid float") ||
              EndsWith(message, "\" is too large to be read as a number"));
        const std::size_t quoteEnd = message.rfind("\" is ");
        const std::string_view quoted = std::string_view(message).substr(1, quoteEnd - 1);
        const std::string shown = calc::DropMarks(text);
        Check(quoted.size() <= 32 && std::string_view(shown).substr(0, quoted.size()) == quoted);
        return message;
    }
}

// Both values are finite: equal, and zero with the same sign.
bool SameValue(const Number& a, const Number& b)
{
    return a == b && engnum::SignBit(a) == engnum::SignBit(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const calc::Separators& separators = (data[0] & 1) ? kFrench : kPoint;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto result = Read(text, separators);
    if (const Number* value = std::get_if<Number>(&result)) {
        // Too large is an error, so whatever is read is a finite number.
        Check(engnum::IsFinite(*value));
    }

    // Zeros in front push the rest of the text past any byte limit without changing its value.
    if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        const std::string padded = std::string(40, '0') + std::string(text);
        const auto again = Read(padded, separators);
        Check(result.index() == again.index());
        if (const Number* value = std::get_if<Number>(&result)) {
            Check(SameValue(*value, std::get<Number>(again)));
        } else {
            const bool tooLarge =
                EndsWith(std::get<std::string>(result), " is too large to be read as a number");
            Check(tooLarge == EndsWith(std::get<std::string>(again), " is too large to be read as a number"));
        }
    }
    return 0;
}
