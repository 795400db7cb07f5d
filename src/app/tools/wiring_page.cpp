#include "app/tools/wiring_page.h"

#include "app/tools/tool_page.h"
#include "app/widgets/numeric_line_edit.h"
#include "calculators/wire_sections.h"
#include "calculators/wiring_texts.h"
#include "ui_wiring_page.h"

#include <QSignalBlocker>

namespace {

std::string Std(const QString& text) { return text.toStdString(); }

class WiringPage final : public ToolPage {
public:
    WiringPage(ToolContext context, QWidget* parent);

private:
    // Every result from the five controls.
    void recompute() override;

    Ui::WiringPage ui{};
};

WiringPage::WiringPage(ToolContext context, QWidget* parent) : ToolPage(std::move(context), parent)
{
    ui.setupUi(this);
    {
        const QSignalBlocker opening(ui.SectionComboBox);
        for (const calc::WireSection& section : calc::kWireSections)
            ui.SectionComboBox->addItem(QString::fromStdString(std::string(section.caption)));
        ui.SectionComboBox->setCurrentIndex(calc::kDefaultWireSection);
    }

    // What the figures leave out is told beside every field, for a screen reader as on screen.
    const QString leftOut = ui.LeftOutLabel->text();
    ui.SectionComboBox->setAccessibleDescription(leftOut);
    const std::pair<NumericLineEdit*, QLabel*> units[] = {
        {ui.LengthEdit, ui.LengthUnitLabel},
        {ui.CurrentEdit, ui.CurrentUnitLabel},
        {ui.VoltageEdit, ui.VoltageUnitLabel},
        {ui.AllowedDropEdit, ui.AllowedDropUnitLabel},
    };
    for (const auto& [field, unit] : units) {
        field->setAccessibleDescription(unit->text() + QStringLiteral(". ") + leftOut);
    }
    recomputeOn({ui.SectionComboBox, ui.LengthEdit, ui.CurrentEdit, ui.VoltageEdit, ui.AllowedDropEdit});
}

void WiringPage::recompute()
{
    const calc::WiringTexts texts = calc::ComputeWiringTexts(
        ui.SectionComboBox->currentIndex(), Std(ui.LengthEdit->text()), Std(ui.CurrentEdit->text()),
        Std(ui.VoltageEdit->text()), Std(ui.AllowedDropEdit->text()), context().separators());
    showResult(*ui.LoopResistanceResultLabel, texts.loopResistance);
    showResult(*ui.VoltageDropResultLabel, texts.voltageDrop);
    showResult(*ui.LengthForDropResultLabel, texts.lengthForDrop);
    showResult(*ui.SectionForDropResultLabel, texts.sectionForDrop);
}

} // namespace

ToolPage* MakeWiringPage(ToolContext context, QWidget* parent)
{
    return new WiringPage(std::move(context), parent);
}
