#pragma once

#include "calculators/separators.h"

#include <QWidget>

#include <functional>
#include <string>

class QLabel;

// What a page of the "Outils" tab gets from the main window: the window's error guard (the page
// names the control whose change runs the handler), the separators in force now, and the key rule
// of the numeric fields.
struct ToolContext {
    std::function<void(QObject* sender, const std::function<void()>& handler)> guarded;
    std::function<calc::Separators()> separators;
    std::function<bool(QObject* sender, char32_t& key)> keyPress;
};

// One tool of the "Outils" tab, a widget of its own, built the first time it is shown.
class ToolPage : public QWidget {
    Q_OBJECT

public:
    explicit ToolPage(ToolContext context, QWidget* parent = nullptr);

    // The scale list of the "Échelle" tab now shows this item; a page that does not follow the
    // scale ignores it.
    virtual void scaleChanged(int scaleIndex);

protected:
    const ToolContext& context() const { return m_context; }
    // Every result text of a page is written here.
    static void showResult(QLabel& label, const std::string& text);

private:
    ToolContext m_context;
};

// One row of the tools list: its caption and how its page is built.
struct ToolRow {
    const char* caption;
    ToolPage* (*make)(ToolContext context, QWidget* parent);
};
