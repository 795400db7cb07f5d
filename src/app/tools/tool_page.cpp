#include "app/tools/tool_page.h"

#include "app/legibility/readable_colours.h"
#include "app/widgets/numeric_line_edit.h"
#include "app/widgets/readable_result.h"
#include "app/widgets/unreadable_field.h"
#include "calculators/errors.h"
#include "calculators/numeric_entry.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <optional>

namespace {

// Green and red as they read on a light window; a dark one moves them toward its text colour.
constexpr QRgb kConformingColour = qRgb(0x00, 0x64, 0x00);
constexpr QRgb kFailingColour = qRgb(0xb0, 0x00, 0x00);
// The most characters a page's field takes: far past any figure anyone types, and short enough
// that reading every field of a page stays well under a keystroke's time.
constexpr qsizetype kFieldLengthLimit = 10'000;

// The state a verdict label was last shown with, so that a new palette colours it again.
constexpr char kVerdictStateProperty[] = "corvaneVerdictState";

// The colour a text is drawn in on `palette`'s window: `wanted` where it reads at 4.5:1, the
// window's own text colour when nothing is wanted.
void ColourText(QLabel& label, std::optional<QColor> wanted)
{
    const QPalette& colours = label.parentWidget() ? label.parentWidget()->palette() : label.palette();
    const QColor text = colours.color(QPalette::WindowText);
    // Only the text colour is the label's own; every other role follows the page's palette.
    QPalette own;
    own.setColor(QPalette::WindowText,
                 wanted ? ReadableOn(*wanted, colours.color(QPalette::Window), text) : text);
    label.setPalette(own);
}

void ColourVerdict(QLabel& label, calc::VerdictState state)
{
    switch (state) {
    case calc::VerdictState::Fails: ColourText(label, QColor(kFailingColour)); break;
    case calc::VerdictState::Conforms: ColourText(label, QColor(kConformingColour)); break;
    case calc::VerdictState::NoCheck:
    case calc::VerdictState::Unverified: ColourText(label, std::nullopt); break;
    }
}

// The line that tells what keeps the page from computing. It is one text line high whether it
// says something or not, and never widens the page: a long text is shortened with an ellipsis,
// whole in its tooltip and accessible name.
class ProblemLine final : public QLabel {
public:
    explicit ProblemLine(QWidget* parent) : QLabel(parent)
    {
        setObjectName(QStringLiteral("ToolProblemLabel"));
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        KeepResultReadable(*this);
    }

    QSize sizeHint() const override
    {
        const QMargins margins = contentsMargins();
        return {margins.left() + margins.right(), fontMetrics().height() + margins.top() + margins.bottom()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// What a field is called on screen: its buddy label's text without a mnemonic or a final colon.
QString Caption(const QWidget& page, const QWidget& field)
{
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (label->buddy() != &field)
            continue;
        QString caption;
        const QString text = label->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            caption += text[i];
        }
        caption = caption.trimmed();
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        return caption.trimmed();
    }
    return field.accessibleName();
}

} // namespace

ToolPage::ToolPage(ToolContext context, QWidget* parent) : QWidget(parent), m_context(std::move(context)) {}

bool ToolPage::takeScale(int /*scaleIndex*/) { return false; }

void ToolPage::recomputeGuarded(QObject* sender)
{
    // Whatever the page does not tell itself goes to the window's guard.
    m_context.guarded(sender, [this] { showProblem(computeTelling()); });
}

QString ToolPage::computeTelling()
{
    QStringList problems;
    m_treatedEmpty.clear();
    m_everyFieldEmpty = false;
    const auto computed = [&] {
        try {
            recompute();
            return true;
        } catch (const calc::ConversionError&) {
            // Each field the reader refuses is told once; then the page computes without them.
            if (!m_treatedEmpty.empty() || m_everyFieldEmpty || unreadableFields().empty())
                throw;
            m_treatedEmpty = unreadableFields();
            for (NumericLineEdit* field : m_treatedEmpty) {
                problems += QStringLiteral("«\u00a0%1\u00a0» n'est pas un nombre\u00a0: %2")
                                .arg(field->text(), Caption(*this, *field));
                MarkUnreadableField(*field, [this](const QString& text) { return reads(text); });
            }
        } catch (const calc::ResultRangeError& error) {
            if (m_everyFieldEmpty)
                throw;
            // The door names the figure, not the fields it comes from: no result is shown.
            m_everyFieldEmpty = true;
            problems += error.figure().empty()
                            ? QStringLiteral("Un résultat est trop grand pour être affiché")
                            : QStringLiteral("Valeur trop grande pour être affichée\u00a0: %1")
                                  .arg(QString::fromStdString(error.figure()));
        }
        return false;
    };
    while (!computed()) {
    }
    m_treatedEmpty.clear();
    m_everyFieldEmpty = false;
    return problems.join(QStringLiteral(" ; "));
}

std::vector<NumericLineEdit*> ToolPage::unreadableFields() const
{
    std::vector<NumericLineEdit*> unreadable;
    for (NumericLineEdit* field : m_fields) {
        if (!reads(field->text()))
            unreadable.push_back(field);
    }
    return unreadable;
}

bool ToolPage::reads(const QString& text) const
{
    try {
        calc::ReadFieldRational(text.toStdString(), m_context.separators());
        return true;
    } catch (const calc::ConversionError&) {
        return false;
    }
}

std::string ToolPage::fieldText(const QLineEdit* field) const
{
    const bool empty = m_everyFieldEmpty ||
                       std::find(m_treatedEmpty.begin(), m_treatedEmpty.end(), field) != m_treatedEmpty.end();
    return empty ? std::string() : field->text().toStdString();
}

void ToolPage::recomputeOn(std::initializer_list<QWidget*> controls)
{
    // A bad text is told while a control of the page changes, on the change that made it.
    for (QWidget* control : controls) {
        const auto changed = [this, control] { recomputeGuarded(control); };
        if (auto* field = qobject_cast<NumericLineEdit*>(control)) {
            field->setKeyHandler(m_context.keyPress);
            connect(field, &QLineEdit::textChanged, this, changed);
            // Reading a figure exactly costs more than its length, and each change reads every
            // field of the page: a longer paste is refused whole and told, so that no key ever
            // waits on a reading.
            field->setLengthLimit(kFieldLengthLimit);
            connect(field, &NumericLineEdit::lengthRefused, this, [this, field](qsizetype length) {
                showProblem(QStringLiteral("Texte refusé, trop long (%1 caractères, %2 au plus)\u00a0: %3")
                                .arg(length)
                                .arg(kFieldLengthLimit)
                                .arg(Caption(*this, *field)));
            });
            m_fields.push_back(field);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            connect(list, &QComboBox::currentIndexChanged, this, changed);
        } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
            connect(box, &QAbstractButton::toggled, this, changed);
        } else {
            qFatal("a tool page recomputes on a control of no known kind");
        }
    }
    if (m_problemLine)
        return;
    auto* pageLayout = qobject_cast<QBoxLayout*>(layout());
    if (!pageLayout)
        qFatal("a tool page names its controls once its box layout is set up");
    m_problemLine = new ProblemLine(this);
    pageLayout->addWidget(m_problemLine);
    ColourText(*m_problemLine, QColor(kFailingColour));
}

void ToolPage::showProblem(const QString& text)
{
    if (m_problemLine && WholeResultText(*m_problemLine) != text)
        ShowResultText(*m_problemLine, text);
}

void ToolPage::showResult(QLabel& label, const std::string& text)
{
    // Never cut without a sign: shortened with an ellipsis, the whole text in the tooltip.
    ShowResultText(label, QString::fromStdString(text));
}

void ToolPage::showResults(std::initializer_list<std::pair<QLabel*, const std::string&>> results)
{
    for (const auto& [label, text] : results)
        showResult(*label, text);
}

void ToolPage::showVerdict(QLabel& label, const std::string& text, calc::VerdictState state)
{
    showResult(label, text);
    label.setProperty(kVerdictStateProperty, static_cast<int>(state));
    ColourVerdict(label, state);
}

void ToolPage::changeEvent(QEvent* event)
{
    // A new palette (a dark scheme, say) colours every verdict and the problem line again.
    if (event->type() == QEvent::PaletteChange) {
        for (QLabel* label : findChildren<QLabel*>()) {
            const QVariant state = label->property(kVerdictStateProperty);
            if (state.isValid())
                ColourVerdict(*label, static_cast<calc::VerdictState>(state.toInt()));
        }
        if (m_problemLine)
            ColourText(*m_problemLine, QColor(kFailingColour));
    }
    QWidget::changeEvent(event);
}
