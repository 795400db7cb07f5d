/*
 * Shows a straight ramp's grade and the length a wanted grade needs, rerunning one calculation
 * when any of the three fields changes. The page keeps no scale: it inherits the takeScale() that
 * returns false.
 */
#include "app/tools/ramp_page.h"

#include "app/tools/tool_page.h"
#include "calculators/slope_texts.h"
#include "ui_ramp_page.h"

namespace {

class RampPage final : public ToolPage {
public:
    RampPage(ToolContext toolContext, QWidget* parent) : ToolPage(std::move(toolContext), parent)
    {
        ui.setupUi(this);
        recomputeOn({ui.RampHeightEdit, ui.RampLengthEdit, ui.RampWantedGradeEdit});
    }

private:
    // Reads the three fields and writes both results.
    void recompute() override
    {
        // When a text does not read, this throws and the base class calls recompute() again with
        // that field empty.
        const calc::RampTexts ramp =
            calc::ComputeRampTexts(fieldText(ui.RampHeightEdit), fieldText(ui.RampLengthEdit),
                                   fieldText(ui.RampWantedGradeEdit), context().separators());
        showResult(*ui.RampGradeResultLabel, ramp.grade);
        showResult(*ui.RampNeededLengthResultLabel, ramp.neededLength);
    }

    Ui::RampPage ui{};
};

} // namespace

ToolPage* MakeRampPage(ToolContext context, QWidget* parent)
{
    return new RampPage(std::move(context), parent);
}
