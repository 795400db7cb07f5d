#include "app/tool_page.h"

#include "app/readable_result.h"

#include <QLabel>

ToolPage::ToolPage(ToolContext context, QWidget* parent) : QWidget(parent), m_context(std::move(context)) {}

void ToolPage::scaleChanged(int /*scaleIndex*/) {}

void ToolPage::showResult(QLabel& label, const std::string& text)
{
    // Never cut without a sign: shortened with an ellipsis, the whole text in the tooltip.
    ShowResultText(label, QString::fromStdString(text));
}
