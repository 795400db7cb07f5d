#include "app/helix_page.h"

#include "app/numeric_line_edit.h"
#include "app/readable_colours.h"
#include "calculators/caption.h"
#include "calculators/slope_texts.h"
#include "ui_helix_page.h"

#include <QEvent>

namespace {

std::string Std(const QLineEdit* field) { return field->text().toStdString(); }

// The verdict that needs nothing done; any other verdict but "---" names what fails.
constexpr char kConforming[] = "Conforme";
// Green and red as they read on a light window; a dark one moves them toward its text colour.
constexpr QRgb kConformingColour = qRgb(0x00, 0x64, 0x00);
constexpr QRgb kFailingColour = qRgb(0xb0, 0x00, 0x00);

} // namespace

HelixPage::HelixPage(ToolContext toolContext, QWidget* parent)
    : ToolPage(std::move(toolContext), parent), ui(std::make_unique<Ui::HelixPage>())
{
    ui->setupUi(this);
    for (NumericLineEdit* field : {ui->HelixRadiusEdit, ui->HelixRisePerTurnEdit, ui->HelixMaximumGradeEdit,
                                   ui->HelixThicknessEdit, ui->HelixHeightToClimbEdit}) {
        field->setKeyHandler(context().keyPress);
        connect(field, &QLineEdit::textChanged, this,
                [this, field] { context().guarded(field, [this, field] { HelixChange(field); }); });
    }
}

HelixPage::~HelixPage() = default;

void HelixPage::scaleChanged(int scaleIndex)
{
    m_scaleIndex = scaleIndex;
    context().guarded(this, [this] { HelixChange(this); });
}

void HelixPage::HelixChange(QObject* /*sender*/)
{
    const calc::HelixTexts helix = calc::ComputeHelixTexts(
        m_scaleIndex, Std(ui->HelixRadiusEdit), Std(ui->HelixRisePerTurnEdit), Std(ui->HelixMaximumGradeEdit),
        Std(ui->HelixThicknessEdit), Std(ui->HelixHeightToClimbEdit), context().separators());
    showResult(*ui->HelixTurnLengthResultLabel, helix.turnLength);
    showResult(*ui->HelixGradeResultLabel, helix.grade);
    showResult(*ui->HelixCurveGradeResultLabel, helix.curveGrade);
    showResult(*ui->HelixRadiusForMaximumResultLabel, helix.radiusForMaximum);
    showResult(*ui->HelixFreeHeightResultLabel, helix.freeHeight);
    showResult(*ui->HelixTurnsResultLabel, helix.turns);
    showResult(*ui->HelixTotalLengthResultLabel, helix.totalLength);
    showResult(*ui->HelixAdviceResultLabel, helix.advice);
    colourAdvice();
}

void HelixPage::changeEvent(QEvent* event)
{
    // The layout's labels exist once the page is built; a palette may come before.
    if (event->type() == QEvent::PaletteChange && ui->HelixAdviceResultLabel)
        colourAdvice();
    ToolPage::changeEvent(event);
}

void HelixPage::colourAdvice()
{
    QLabel& advice = *ui->HelixAdviceResultLabel;
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::WindowText);
    QColor shown = text;
    if (advice.text() == QLatin1String(kConforming))
        shown = ReadableOn(QColor(kConformingColour), colours.color(QPalette::Window), text);
    else if (advice.text() != QLatin1String(calc::kNoResult.data(), calc::kNoResult.size()))
        shown = ReadableOn(QColor(kFailingColour), colours.color(QPalette::Window), text);
    // Only the text colour is the label's own; every other role follows the page's palette.
    QPalette own;
    own.setColor(QPalette::WindowText, shown);
    advice.setPalette(own);
}
