#include "calculators/key_rule.h"

namespace calc {

std::optional<char32_t> ApplyKeyRule(char32_t typed, const Separators& separators)
{
    if (typed == U',' || typed == U'.')
        typed = separators.decimal();

    const bool accepted = typed == kBackspace || typed == U'.' || (typed >= U'0' && typed <= U'9') ||
                          typed == separators.decimal();
    if (!accepted)
        return std::nullopt;
    return typed;
}

} // namespace calc
