#include "app/tools/tools_tab.h"

#include "app/tools/tool_page.h"
#include "app/tools/tool_table.h"

#include <QComboBox>
#include <QStackedWidget>

ToolsTab::ToolsTab(QWidget* parent) : QWidget(parent) {}

void ToolsTab::start(ToolContext context, int scaleIndex)
{
    m_list = findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
    m_stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!m_list || !m_stack)
        qFatal("the tools tab has no list or no stack of pages");
    m_context = std::move(context);
    m_scaleIndex = scaleIndex;
    for (const ToolRow& tool : kTools)
        m_list->addItem(QString::fromUtf8(tool.caption));
    m_pages.assign(kTools.size(), nullptr);
    // Another tool chosen while the tab is open shows its page at once.
    connect(m_list, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisibleTo(window()))
            m_context.guarded(m_list, [this] { showChosenTool(); });
    });
}

void ToolsTab::setScale(int scaleIndex)
{
    m_scaleIndex = scaleIndex;
    for (ToolPage* page : m_pages) {
        if (page && page->takeScale(scaleIndex))
            page->recomputeGuarded(page);
    }
}

void ToolsTab::showEvent(QShowEvent* event)
{
    // The tab was opened: the first time a tool is shown its page is built, so start-up pays for
    // none.
    QWidget::showEvent(event);
    if (m_list)
        m_context.guarded(this, [this] { showChosenTool(); });
}

void ToolsTab::showChosenTool()
{
    const int tool = m_list->currentIndex();
    if (tool < 0)
        return;
    ToolPage*& page = m_pages.at(static_cast<std::size_t>(tool));
    if (!page) {
        page = BuildToolPage(kTools[static_cast<std::size_t>(tool)], m_context, m_scaleIndex, m_stack);
        m_stack->addWidget(page);
    }
    m_stack->setCurrentWidget(page);
}
