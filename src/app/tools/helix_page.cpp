#include "app/tools/helix_page.h"

#include "app/legibility/readable_colours.h"
#include "app/tools/tool_page.h"
#include "calculators/caption.h"
#include "calculators/scales.h"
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

class HelixPage final : public ToolPage {
public:
    HelixPage(ToolContext toolContext, QWidget* parent) : ToolPage(std::move(toolContext), parent)
    {
        ui.setupUi(this);
        recomputeOn({ui.HelixRadiusEdit, ui.HelixRisePerTurnEdit, ui.HelixMaximumGradeEdit,
                     ui.HelixThicknessEdit, ui.HelixHeightToClimbEdit});
    }

    // The free height is judged against the clearance of this scale.
    bool takeScale(int scaleIndex) override;

private:
    // Reads the five fields and writes every result.
    void recompute() override;
    void changeEvent(QEvent* event) override;
    // The verdict's colour for the palette in force, always beside its words.
    void colourAdvice();

    Ui::HelixPage ui{};
    int m_scaleIndex = calc::kDefaultScale;
};

bool HelixPage::takeScale(int scaleIndex)
{
    m_scaleIndex = scaleIndex;
    return true;
}

void HelixPage::recompute()
{
    const calc::HelixTexts helix = calc::ComputeHelixTexts(
        m_scaleIndex, Std(ui.HelixRadiusEdit), Std(ui.HelixRisePerTurnEdit), Std(ui.HelixMaximumGradeEdit),
        Std(ui.HelixThicknessEdit), Std(ui.HelixHeightToClimbEdit), context().separators());
    showResult(*ui.HelixTurnLengthResultLabel, helix.turnLength);
    showResult(*ui.HelixGradeResultLabel, helix.grade);
    showResult(*ui.HelixCurveGradeResultLabel, helix.curveGrade);
    showResult(*ui.HelixRadiusForMaximumResultLabel, helix.radiusForMaximum);
    showResult(*ui.HelixFreeHeightResultLabel, helix.freeHeight);
    showResult(*ui.HelixTurnsResultLabel, helix.turns);
    showResult(*ui.HelixTotalLengthResultLabel, helix.totalLength);
    showResult(*ui.HelixAdviceResultLabel, helix.advice);
    colourAdvice();
}

void HelixPage::changeEvent(QEvent* event)
{
    // The layout's labels exist once the page is built; a palette may come before.
    if (event->type() == QEvent::PaletteChange && ui.HelixAdviceResultLabel)
        colourAdvice();
    ToolPage::changeEvent(event);
}

void HelixPage::colourAdvice()
{
    QLabel& advice = *ui.HelixAdviceResultLabel;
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

} // namespace

ToolPage* MakeHelixPage(ToolContext context, QWidget* parent)
{
    return new HelixPage(std::move(context), parent);
}
