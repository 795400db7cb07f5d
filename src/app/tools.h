#pragma once

#include "app/tool_page.h"

#include <span>

// The tools of the "Outils" tab in the order of its list: a new tool is one row here and its page.
extern const std::span<const ToolRow> kTools;
