/*
 * Assembles a page's context from the window's guard and separators, and adds the key handler.
 */
#include "app/tools/tool_context.h"

#include "calculators/key_rule.h"

#include <optional>
#include <utility>

ToolContext MakeToolContext(ToolContext::Guard guard, std::function<calc::Separators()> separators)
{
    ToolContext context;
    context.guarded = std::move(guard);
    context.separators = std::move(separators);
    // Holds its own copy of the function and calls it at each key; a refused key is left
    // unchanged.
    context.keyPress = [read = context.separators](QObject* /*sender*/, char32_t& key) {
        const std::optional<char32_t> kept = calc::ApplyKeyRule(key, read());
        if (!kept)
            return false;
        key = *kept;
        return true;
    };
    return context;
}
