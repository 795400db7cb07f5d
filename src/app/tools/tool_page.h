#pragma once

#include "app/tools/tool_context.h"

#include <QWidget>

#include <initializer_list>
#include <string>

class QLabel;

// One tool of the "Outils" tab, a widget of its own, built the first time it is shown. Every page
// has one shape: its constructor names the controls it recomputes on (recomputeOn), and
// recompute() reads them all, calls the tool's door and writes every result. The tools tab runs
// the first computation once the page is built and has the scale.
class ToolPage : public QWidget {
    Q_OBJECT

public:
    explicit ToolPage(ToolContext context, QWidget* parent = nullptr);

    // The scale list of the "Échelle" tab now shows this item. Says whether the page follows the
    // scale, and so must be computed again; most pages ignore it.
    virtual bool takeScale(int scaleIndex);
    // Computes every result through the window's error guard, `sender` being what changed.
    void recomputeGuarded(QObject* sender);

protected:
    const ToolContext& context() const { return m_context; }
    // Reads every control of the page, calls the tool's door and writes every result; a text that
    // does not read throws for the whole page, before any result is written.
    virtual void recompute() = 0;
    // A change of any of these controls recomputes the page: a numeric field's text (which also
    // takes the key rule), a list's item, a check box's state.
    void recomputeOn(std::initializer_list<QWidget*> controls);
    // Every result text of a page is written here.
    static void showResult(QLabel& label, const std::string& text);

private:
    ToolContext m_context;
};
