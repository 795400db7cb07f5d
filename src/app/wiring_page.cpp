/*
 * Fills the wiring page's section list and prepares its four numeric fields, then recomputes four
 * results whenever one of these five controls changes. Each change runs through the context's
 * guarded call into WiringChange, which hands the section index and the raw field texts to
 * ComputeWiringTexts and shows what comes back. The list is filled before the signals are
 * connected, and one explicit call at the end of the constructor gives the opening results.
 */
#include "app/wiring_page.h"

#include "calculators/wire_sections.h"
#include "calculators/wiring_texts.h"
#include "ui_wiring_page.h"

#include <QSignalBlocker>

namespace {

std::string Std(const QString& text) { return text.toStdString(); }

} // namespace

WiringPage::WiringPage(ToolContext context, QWidget* parent)
    : ToolPage(std::move(context), parent), ui(std::make_unique<Ui::WiringPage>())
{
    ui->setupUi(this);
    {
        // Adding the first item to an empty combo box selects it; blocked, that interim index is
        // not signalled before the default is set.
        const QSignalBlocker opening(ui->SectionComboBox);
        for (const calc::WireSection& section : calc::kWireSections)
            ui->SectionComboBox->addItem(QString::fromStdString(std::string(section.caption)));
        ui->SectionComboBox->setCurrentIndex(calc::kDefaultWireSection);
    }

    // What the figures leave out is told beside every field, for a screen reader as on screen.
    const QString leftOut = ui->LeftOutLabel->text();
    ui->SectionComboBox->setAccessibleDescription(leftOut);
    const std::pair<NumericLineEdit*, QLabel*> units[] = {
        {ui->LengthEdit, ui->LengthUnitLabel},
        {ui->CurrentEdit, ui->CurrentUnitLabel},
        {ui->VoltageEdit, ui->VoltageUnitLabel},
        {ui->AllowedDropEdit, ui->AllowedDropUnitLabel},
    };
    for (const auto& [field, unit] : units) {
        // The handler captures the field pointer by value, since the array ends with the
        // constructor.
        field->setAccessibleDescription(unit->text() + QStringLiteral(". ") + leftOut);
        // The parameter was moved into the base class, so the stored context is read through
        // this->context().
        field->setKeyHandler(this->context().keyPress);
        connect(field, &QLineEdit::textChanged, this,
                [this, field] { this->context().guarded(field, [&] { WiringChange(field); }); });
    }
    connect(ui->SectionComboBox, &QComboBox::currentIndexChanged, this, [this] {
        this->context().guarded(ui->SectionComboBox, [&] { WiringChange(ui->SectionComboBox); });
    });
    this->context().guarded(this, [&] { WiringChange(this); });
}

// Defined here, where Ui::WiringPage is complete, as unique_ptr needs to delete it.
WiringPage::~WiringPage() = default;

ToolPage* WiringPage::Make(ToolContext context, QWidget* parent)
{
    return new WiringPage(std::move(context), parent);
}

void WiringPage::WiringChange(QObject* /*sender*/)
{
    const calc::WiringTexts texts = calc::ComputeWiringTexts(
        ui->SectionComboBox->currentIndex(), Std(ui->LengthEdit->text()), Std(ui->CurrentEdit->text()),
        Std(ui->VoltageEdit->text()), Std(ui->AllowedDropEdit->text()), context().separators());
    // Labels change only once every text is computed, so an exception above leaves the previous
    // results.
    showResult(*ui->LoopResistanceResultLabel, texts.loopResistance);
    showResult(*ui->VoltageDropResultLabel, texts.voltageDrop);
    showResult(*ui->LengthForDropResultLabel, texts.lengthForDrop);
    showResult(*ui->SectionForDropResultLabel, texts.sectionForDrop);
}
