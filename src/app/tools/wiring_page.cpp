/*
 * Shows the electrical figures of a track bus on one tool page. The constructor fills the section
 * list, describes the fields for screen readers and registers the controls to follow. After that,
 * recompute() reads all six controls afresh, has ComputeWiringTexts turn them into finished texts
 * and writes those to the labels, so the page keeps no result of its own between runs.
 */
#include "app/tools/wiring_page.h"

#include "app/tools/tool_page.h"
#include "app/widgets/numeric_line_edit.h"
#include "calculators/wire_sections.h"
#include "calculators/wiring_texts.h"
#include "ui_wiring_page.h"

#include <QSignalBlocker>

#include <tuple>

namespace {

class WiringPage final : public ToolPage {
public:
    WiringPage(ToolContext context, QWidget* parent);

private:
    // Every result from the six controls.
    void recompute() override;

    Ui::WiringPage ui{};
};

WiringPage::WiringPage(ToolContext context, QWidget* parent) : ToolPage(std::move(context), parent)
{
    ui.setupUi(this);
    {
        // Adding the first item to an empty list makes it current, so the list stays silent until
        // it is full and on its default row.
        const QSignalBlocker opening(ui.SectionComboBox);
        for (const calc::WireSection& section : calc::kWireSections)
            ui.SectionComboBox->addItem(QString::fromStdString(std::string(section.caption)));
        ui.SectionComboBox->setCurrentIndex(calc::kDefaultWireSection);
    }

    // What the figures leave out is told beside every field, for a screen reader as on screen.
    const QString leftOut = ui.LeftOutLabel->text();
    ui.SectionComboBox->setAccessibleDescription(leftOut);
    const std::tuple<NumericLineEdit*, QLabel*, QString> units[] = {
        {ui.LengthEdit, ui.LengthUnitLabel,
         QStringLiteral(", de la centrale ou du booster au feeder le plus éloigné")},
        {ui.CurrentEdit, ui.CurrentUnitLabel, QString()},
        {ui.VoltageEdit, ui.VoltageUnitLabel, QString()},
        {ui.AllowedDropEdit, ui.AllowedDropUnitLabel, QString()},
        {ui.CutOffCurrentEdit, ui.CutOffCurrentUnitLabel,
         QStringLiteral(", où la centrale ou le booster coupe")},
    };
    // If the length's unit label reads "m", its field is described as "m, de la centrale ou du
    // booster au feeder le plus éloigné. " and then the left-out text.
    for (const auto& [field, unit, what] : units) {
        field->setAccessibleDescription(unit->text() + what + QStringLiteral(". ") + leftOut);
    }
    recomputeOn({ui.SectionComboBox, ui.LengthEdit, ui.CurrentEdit, ui.VoltageEdit, ui.AllowedDropEdit,
                 ui.CutOffCurrentEdit});
}

void WiringPage::recompute()
{
    // The section goes in as its row, which is its index in kWireSections because the constructor
    // adds the items in that order.
    const calc::WiringTexts texts = calc::ComputeWiringTexts(
        ui.SectionComboBox->currentIndex(), fieldText(ui.LengthEdit), fieldText(ui.CurrentEdit),
        fieldText(ui.VoltageEdit), fieldText(ui.AllowedDropEdit), fieldText(ui.CutOffCurrentEdit),
        context().separators());
    showResult(*ui.LoopResistanceResultLabel, texts.loopResistance);
    showResult(*ui.VoltageDropResultLabel, texts.voltageDrop);
    showResult(*ui.LengthForDropResultLabel, texts.lengthForDrop);
    showResult(*ui.SectionForDropResultLabel, texts.sectionForDrop);
    showResult(*ui.ShortCircuitResultLabel, texts.shortCircuit);
    showVerdict(*ui.WiringAdviceResultLabel, texts.advice, texts.adviceState);
}

} // namespace

ToolPage* MakeWiringPage(ToolContext context, QWidget* parent)
{
    return new WiringPage(std::move(context), parent);
}
