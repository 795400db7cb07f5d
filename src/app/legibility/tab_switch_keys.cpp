#include "app/legibility/tab_switch_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace {

// The next tab that can be shown, `step` (1 or -1) at a time, wrapping round.
void ShowNeighbour(QTabWidget& tabs, int step)
{
    const int count = tabs.count();
    for (int index = tabs.currentIndex(), tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (tabs.isTabEnabled(index) && tabs.isTabVisible(index)) {
            tabs.setCurrentIndex(index);
            return;
        }
    }
}

void AddKeys(QTabWidget& tabs, const QList<QKeySequence>& keys, int step)
{
    // A window shortcut wins over the focused control: the control is asked first and lists and
    // fields do not claim these keys.
    auto* shortcut = new QShortcut(&tabs);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &tabs, [&tabs, step] { ShowNeighbour(tabs, step); });
}

} // namespace

void AddTabSwitchKeys(QTabWidget& tabs)
{
    AddKeys(tabs, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    // Shift+Tab arrives as Backtab.
    AddKeys(tabs,
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
            -1);
}
