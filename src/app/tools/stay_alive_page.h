#pragma once

#include "app/tools/tool_context.h"

class QWidget;
class ToolPage;

// The "Stay-alive" tool: how long a decoder's capacitor bank carries a locomotive, how it charges
// through its resistor, and whether its elements stay within their rating.
ToolPage* MakeStayAlivePage(ToolContext context, QWidget* parent);
