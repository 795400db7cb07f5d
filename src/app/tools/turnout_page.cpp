#include "app/tools/turnout_page.h"

#include "app/tools/tool_page.h"
#include "calculators/turnout_givens.h"
#include "calculators/turnout_texts.h"
#include "ui_turnout_page.h"

#include <QSignalBlocker>

namespace {

class TurnoutPage final : public ToolPage {
public:
    TurnoutPage(ToolContext context, QWidget* parent);

private:
    // The three names of the angle from the value and what it gives.
    void recompute() override;

    Ui::TurnoutPage ui{};
};

TurnoutPage::TurnoutPage(ToolContext context, QWidget* parent) : ToolPage(std::move(context), parent)
{
    ui.setupUi(this);
    {
        const QSignalBlocker opening(ui.TurnoutGivenComboBox);
        for (const calc::TurnoutGiven& given : calc::kTurnoutGivens)
            ui.TurnoutGivenComboBox->addItem(QString::fromUtf8(given.caption));
        ui.TurnoutGivenComboBox->setCurrentIndex(calc::kDefaultTurnoutGiven);
    }
    recomputeOn({ui.TurnoutValueEdit, ui.TurnoutGivenComboBox});
}

void TurnoutPage::recompute()
{
    const calc::TurnoutTexts texts =
        calc::ComputeTurnoutTexts(ui.TurnoutGivenComboBox->currentIndex(),
                                  ui.TurnoutValueEdit->text().toStdString(), context().separators());
    showResult(*ui.TurnoutAngleResultLabel, texts.angle);
    showResult(*ui.TurnoutFrogNumberResultLabel, texts.frogNumber);
    showResult(*ui.TurnoutTangentResultLabel, texts.tangent);
}

} // namespace

ToolPage* MakeTurnoutPage(ToolContext context, QWidget* parent)
{
    return new TurnoutPage(std::move(context), parent);
}
