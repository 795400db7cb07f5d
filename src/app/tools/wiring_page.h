#pragma once

#include "app/tools/tool_context.h"

class QWidget;
class ToolPage;

// The "Câblage" tool: the loop resistance and voltage drop of a track bus of a chosen section,
// and the length and section an admitted drop allows.
ToolPage* MakeWiringPage(ToolContext context, QWidget* parent);
