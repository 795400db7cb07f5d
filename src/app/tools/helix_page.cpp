/*
 * Shows the figures of a helix and a coloured verdict on it. A change of any named control goes
 * through the base class's guard to recompute(), which passes the field texts, the box and the
 * stored scale to one calculation and writes the texts it returns. The scale index is the only
 * input the page keeps itself.
 */
#include "app/tools/helix_page.h"

#include "app/tools/tool_page.h"
#include "calculators/caption.h"
#include "calculators/scales.h"
#include "calculators/slope_texts.h"
#include "ui_helix_page.h"

#include <QCheckBox>

namespace {

class HelixPage final : public ToolPage {
public:
    HelixPage(ToolContext toolContext, QWidget* parent) : ToolPage(std::move(toolContext), parent)
    {
        ui.setupUi(this);
        // Needs setupUi() first: the controls must exist, and recomputeOn() ends the program when
        // the page has no box layout.
        recomputeOn({ui.HelixRadiusEdit, ui.HelixRisePerTurnEdit, ui.HelixMaximumGradeEdit,
                     ui.HelixThicknessEdit, ui.HelixCatenaryCheckBox, ui.HelixHeightToClimbEdit});
    }

    // The free height is judged against the clearance of this scale.
    bool takeScale(int scaleIndex) override;

private:
    // Reads the five fields and the catenary box, and writes every result.
    void recompute() override;

    Ui::HelixPage ui{};
    int m_scaleIndex = calc::kDefaultScale;
};

// Only stores the index. Returning true makes ToolsTab::setScale run recomputeGuarded(), so an
// error in the new computation still reaches the page's own handling.
bool HelixPage::takeScale(int scaleIndex)
{
    m_scaleIndex = scaleIndex;
    return true;
}

void HelixPage::recompute()
{
    // fieldText() returns an empty text for a field the base class has set aside; reading the
    // widget directly would make its second attempt throw again.
    const calc::HelixTexts helix = calc::ComputeHelixTexts(
        m_scaleIndex, fieldText(ui.HelixRadiusEdit), fieldText(ui.HelixRisePerTurnEdit),
        fieldText(ui.HelixMaximumGradeEdit), fieldText(ui.HelixThicknessEdit),
        fieldText(ui.HelixHeightToClimbEdit), ui.HelixCatenaryCheckBox->isChecked(), context().separators());
    showResult(*ui.HelixTurnLengthResultLabel, helix.turnLength);
    showResult(*ui.HelixGradeResultLabel, helix.grade);
    showResult(*ui.HelixCurveGradeResultLabel, helix.curveGrade);
    showResult(*ui.HelixMinimumRadiusResultLabel, helix.minimumRadius);
    showResult(*ui.HelixFreeHeightResultLabel, helix.freeHeight);
    showResult(*ui.HelixTurnsResultLabel, helix.turns);
    showResult(*ui.HelixWholeTurnsResultLabel, helix.wholeTurns);
    showResult(*ui.HelixTotalLengthResultLabel, helix.totalLength);
    showVerdict(*ui.HelixAdviceResultLabel, helix.advice, helix.adviceState);
}

} // namespace

ToolPage* MakeHelixPage(ToolContext context, QWidget* parent)
{
    return new HelixPage(std::move(context), parent);
}
