#pragma once

#include "app/tools/tool_context.h"
#include "calculators/verdict.h"

#include <QWidget>

#include <initializer_list>
#include <string>
#include <vector>

class NumericLineEdit;
class QLabel;
class QLineEdit;

// One tool of the "Outils" tab, a widget of its own, built the first time it is shown. Every page
// has one shape: its constructor names the controls it recomputes on (recomputeOn), and
// recompute() reads them all, calls the tool's door and writes every result. The tools tab runs
// the first computation once the page is built and has the scale.
//
// A text that does not read, or a result too large to show, is told on the page itself: one line
// below the page's own layout says it in French, an unreadable field is marked as the window marks
// one, and the results that need it show "---"; both go as soon as the text reads.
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
    // takes the key rule), a list's item, a check box's state. Called once the page's layout is
    // set up, in the order of the fields; the page's problem line goes below that layout.
    void recomputeOn(std::initializer_list<QWidget*> controls);
    // The text recompute() hands the door for a numeric field: its own text, or an empty one while
    // the page computes without it (its text does not read, or a result does not fit).
    std::string fieldText(const QLineEdit* field) const;
    // Every result text of a page is written here.
    static void showResult(QLabel& label, const std::string& text);
    // A verdict: written as a result and coloured by its state, always beside its words: red when
    // a check fails, green for "Conforme", the window's text colour otherwise.
    static void showVerdict(QLabel& label, const std::string& text, calc::VerdictState state);

    void changeEvent(QEvent* event) override;

private:
    // recompute(), with the fields that do not read (then every field, for a result too large to
    // show) treated as empty; returns what the problem line says, empty when all is well.
    QString computeTelling();
    // The numeric fields among the page's controls whose texts the page's reader refuses.
    std::vector<NumericLineEdit*> unreadableFields() const;
    bool reads(const QString& text) const;
    void showProblem(const QString& text);

    ToolContext m_context;
    std::vector<NumericLineEdit*> m_fields;
    std::vector<NumericLineEdit*> m_treatedEmpty;
    bool m_everyFieldEmpty = false;
    QLabel* m_problemLine = nullptr;
};
