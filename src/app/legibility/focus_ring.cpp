#include "app/legibility/focus_ring.h"

#include "app/legibility/control_outline.h"
#include "app/legibility/readable_colours.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTabBar>

namespace {

// Controls whose focus the style marks, not a text cursor.
bool MarkedByStyle(const QWidget* control)
{
    if (auto* list = qobject_cast<const QComboBox*>(control))
        return !list->isEditable();
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QTabBar*>(control) ||
           qobject_cast<const QAbstractItemView*>(control);
}

class FocusRing final : public QObject {
public:
    explicit FocusRing(QWidget& window)
        : QObject(&window), m_window(window), m_outline(new ControlOutline(this))
    {
        m_outline->setObjectName(QStringLiteral("corvaneFocusRing"));
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::PaletteChange)
            follow(QApplication::focusWidget());
        return false;
    }

private:
    void follow(QWidget* focused)
    {
        disconnect(m_tabConnection);
        // Focus that came by the keyboard, as the styles show it: Qt marks the window once the
        // focus has moved by Tab, Backtab or a shortcut.
        if (!focused || focused->window() != &m_window || !MarkedByStyle(focused) ||
            !m_window.testAttribute(Qt::WA_KeyboardFocusChange)) {
            m_outline->follow(nullptr);
            return;
        }
        const QPalette& palette = focused->palette();
        m_outline->setColour(StandsOutIn(palette.color(QPalette::Highlight), palette));
        if (auto* tabs = qobject_cast<QTabBar*>(focused)) {
            // Around the current tab, which the arrow keys move.
            m_outline->follow(tabs, tabs->tabRect(tabs->currentIndex()));
            m_tabConnection = connect(tabs, &QTabBar::currentChanged, this, [this, tabs](int index) {
                m_outline->follow(tabs, tabs->tabRect(index));
            });
        } else {
            m_outline->follow(focused);
        }
    }

    QWidget& m_window;
    ControlOutline* m_outline;
    QMetaObject::Connection m_tabConnection;
};

} // namespace

void ShowFocusClearly(QWidget& window) { new FocusRing(window); }
