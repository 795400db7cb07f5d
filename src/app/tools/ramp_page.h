#pragma once

#include "app/tools/tool_context.h"

class QWidget;
class ToolPage;

// "Rampe": the grade of a straight ramp from its rise and run, and the run a wanted grade needs.
ToolPage* MakeRampPage(ToolContext context, QWidget* parent);
