#include "app/tools/turnout_page.h"

#include "app/tools/tool_page.h"
#include "calculators/turnout_givens.h"
#include "calculators/turnout_texts.h"
#include "ui_turnout_page.h"

namespace {

// The value, what it gives, and the angle under its three names.
class TurnoutPage final : public ToolPage {
    Ui::TurnoutPage ui{};

    // The three names of the angle from the value and what it gives.
    void recompute() override
    {
        const int given = ui.TurnoutGivenComboBox->currentIndex();
        const std::string value = fieldText(ui.TurnoutValueEdit);
        const calc::TurnoutTexts texts = calc::ComputeTurnoutTexts(given, value, context().separators());
        showResult(*ui.TurnoutAngleResultLabel, texts.angle);
        showResult(*ui.TurnoutFrogNumberResultLabel, texts.frogNumber);
        showResult(*ui.TurnoutTangentResultLabel, texts.tangent);
    }

public:
    TurnoutPage(ToolContext context, QWidget* parent) : ToolPage(std::move(context), parent)
    {
        ui.setupUi(this);
        for (const calc::TurnoutGiven& given : calc::kTurnoutGivens)
            ui.TurnoutGivenComboBox->addItem(QString::fromUtf8(given.caption));
        ui.TurnoutGivenComboBox->setCurrentIndex(calc::kDefaultTurnoutGiven);
        recomputeOn({ui.TurnoutValueEdit, ui.TurnoutGivenComboBox});
    }
};

} // namespace

ToolPage* MakeTurnoutPage(ToolContext context, QWidget* parent)
{
    return new TurnoutPage(std::move(context), parent);
}
