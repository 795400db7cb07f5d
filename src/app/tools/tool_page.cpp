#include "app/tools/tool_page.h"

#include "app/widgets/numeric_line_edit.h"
#include "app/widgets/readable_result.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

ToolPage::ToolPage(ToolContext context, QWidget* parent) : QWidget(parent), m_context(std::move(context)) {}

bool ToolPage::takeScale(int /*scaleIndex*/) { return false; }

void ToolPage::recomputeGuarded(QObject* sender)
{
    m_context.guarded(sender, [this] { recompute(); });
}

void ToolPage::recomputeOn(std::initializer_list<QWidget*> controls)
{
    // A bad text is told while a control of the page changes, on the change that made it.
    for (QWidget* control : controls) {
        const auto changed = [this, control] { recomputeGuarded(control); };
        if (auto* field = qobject_cast<NumericLineEdit*>(control)) {
            field->setKeyHandler(m_context.keyPress);
            connect(field, &QLineEdit::textChanged, this, changed);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            connect(list, &QComboBox::currentIndexChanged, this, changed);
        } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
            connect(box, &QAbstractButton::toggled, this, changed);
        } else {
            qFatal("a tool page recomputes on a control of no known kind");
        }
    }
}

void ToolPage::showResult(QLabel& label, const std::string& text)
{
    // Never cut without a sign: shortened with an ellipsis, the whole text in the tooltip.
    ShowResultText(label, QString::fromStdString(text));
}
