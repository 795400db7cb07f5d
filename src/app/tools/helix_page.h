#pragma once

#include "app/tools/tool_context.h"

class QWidget;
class ToolPage;

// "Hélice": a helix's grade, its grade in the curve, free height, turns and length, and an
// "Avis" in words on whether it keeps within the maximum grade and the clearance of the scale.
ToolPage* MakeHelixPage(ToolContext context, QWidget* parent);
