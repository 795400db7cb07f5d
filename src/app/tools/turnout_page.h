#pragma once

#include "app/tools/tool_context.h"

class QWidget;
class ToolPage;

// The "Aiguillage" tool: a turnout's angle, NMRA frog number and European 1:n from any one of them.
ToolPage* MakeTurnoutPage(ToolContext context, QWidget* parent);
