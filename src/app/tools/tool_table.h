#pragma once

#include "app/tools/tool_context.h"

#include <span>

class QWidget;
class ToolPage;

// One row of the tools list: its caption and how its page is built.
struct ToolRow {
    const char* caption;
    ToolPage* (*make)(ToolContext context, QWidget* parent);
};

// The tools of the "Outils" tab in the order of its list: a new tool is one row here and its page.
extern const std::span<const ToolRow> kTools;

// Builds the page of `tool` in `parent` as the tools tab does: made, handed the scale, then
// computed once.
ToolPage* BuildToolPage(const ToolRow& tool, ToolContext context, int scaleIndex, QWidget* parent);
