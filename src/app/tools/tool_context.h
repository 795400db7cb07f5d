#pragma once

#include "calculators/separators.h"

#include <functional>

class QObject;

// What a page of the "Outils" tab gets from the window it lives in: the window's error guard (the
// page names the control whose change runs the handler), the separators in force now, and the key
// rule of the numeric fields.
struct ToolContext {
    using Guard = std::function<void(QObject* sender, const std::function<void()>& handler)>;

    Guard guarded;
    std::function<calc::Separators()> separators;
    std::function<bool(QObject* sender, char32_t& key)> keyPress;
};

// The one way a context is made, by the window and by the tests alike: the key rule follows the
// separators of the moment, as the window's own fields do.
ToolContext MakeToolContext(ToolContext::Guard guard, std::function<calc::Separators()> separators);
