#pragma once

#include "app/tools/tool_context.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QStackedWidget;
class ToolPage;

// The "Outils" tab: its list "Outil" filled from the table of tools, and the stack of pages, each
// built the first time its tool is shown and handed the scale of the "Échelle" tab. The tab's
// list and stack are placed by the main window's layout, like every control of its fixed design.
class ToolsTab : public QWidget {
    Q_OBJECT

public:
    explicit ToolsTab(QWidget* parent = nullptr);

    // Once the layout has placed the list and the stack: fills the list and keeps what the pages
    // get, opening with this item of the scale list.
    void start(ToolContext context, int scaleIndex);
    // The scale list now shows this item: every page built so far follows it.
    void setScale(int scaleIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows the page of the tool the list shows, building it the first time.
    void showChosenTool();

    QComboBox* m_list = nullptr;
    QStackedWidget* m_stack = nullptr;
    ToolContext m_context;
    int m_scaleIndex = 0;
    // The pages by their row of the tools table; null until first shown.
    std::vector<ToolPage*> m_pages;
};
