#include "app/tool_page.h"

#include <QLabel>

ToolPage::ToolPage(ToolContext context, QWidget* parent) : QWidget(parent), m_context(std::move(context)) {}

void ToolPage::scaleChanged(int /*scaleIndex*/) {}

void ToolPage::showResult(QLabel& label, const std::string& text)
{
    label.setText(QString::fromStdString(text));
}
