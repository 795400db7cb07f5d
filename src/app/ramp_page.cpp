/*
 * Recomputes a ramp's grade and needed length from three text fields whenever one of them changes.
 */
#include "app/ramp_page.h"

#include "app/numeric_line_edit.h"
#include "calculators/slope_texts.h"
#include "ui_ramp_page.h"

RampPage::RampPage(ToolContext toolContext, QWidget* parent)
    : ToolPage(std::move(toolContext), parent), ui(std::make_unique<Ui::RampPage>())
{
    // Must run first: it creates the fields the loop connects.
    ui->setupUi(this);
    // A bad text is told while a field of the page is edited, on the key that made it.
    for (NumericLineEdit* field : {ui->RampHeightEdit, ui->RampLengthEdit, ui->RampWantedGradeEdit}) {
        field->setKeyHandler(context().keyPress);
        connect(field, &QLineEdit::textChanged, this,
                [this, field] { context().guarded(field, [this, field] { RampChange(field); }); });
    }
}

// Defined here because deleting `ui` needs the complete Ui::RampPage type.
RampPage::~RampPage() = default;

void RampPage::RampChange(QObject* /*sender*/)
{
    // Both results come from one call, so if it throws, both labels keep their earlier texts.
    const calc::RampTexts ramp = calc::ComputeRampTexts(
        ui->RampHeightEdit->text().toStdString(), ui->RampLengthEdit->text().toStdString(),
        ui->RampWantedGradeEdit->text().toStdString(), context().separators());
    showResult(*ui->RampGradeResultLabel, ramp.grade);
    showResult(*ui->RampNeededLengthResultLabel, ramp.neededLength);
}
