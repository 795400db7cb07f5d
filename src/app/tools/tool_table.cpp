/*
 * Lists the tools by caption and factory, and turns a row into a page ready to show, with the page
 * itself as sender of its first computation.
 */
#include "app/tools/tool_table.h"

#include "app/tools/helix_page.h"
#include "app/tools/ramp_page.h"
#include "app/tools/stay_alive_page.h"
#include "app/tools/tool_page.h"
#include "app/tools/turnout_page.h"
#include "app/tools/wiring_page.h"

namespace {

constexpr ToolRow kToolRows[] = {
    {"Rampe", &MakeRampPage},           {"Hélice", &MakeHelixPage},       {"Câblage", &MakeWiringPage},
    {"Stay-alive", &MakeStayAlivePage}, {"Aiguillage", &MakeTurnoutPage},
};

} // namespace

const std::span<const ToolRow> kTools(kToolRows);

ToolPage* BuildToolPage(const ToolRow& tool, ToolContext context, int scaleIndex, QWidget* parent)
{
    ToolPage* page = tool.make(std::move(context), parent);
    // Every page computes first here, with the scale in force.
    page->takeScale(scaleIndex);
    // Runs whatever takeScale() returned, since a page that ignores the scale still has results to
    // fill.
    page->recomputeGuarded(page);
    return page;
}
