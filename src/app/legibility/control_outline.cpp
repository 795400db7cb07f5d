#include "app/legibility/control_outline.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Where the frame is drawn: the outermost widget around the control that scrolls with it (the
// window, or the page inside its scroll area), so that controls at the edge of a frame or a tab
// page still have room for it.
QWidget* Canvas(QWidget& control)
{
    QWidget* canvas = control.parentWidget();
    while (canvas && !canvas->isWindow()) {
        QWidget* outer = canvas->parentWidget();
        if (!outer || outer->objectName() == QLatin1String("qt_scrollarea_viewport"))
            break;
        canvas = outer;
    }
    return canvas;
}

} // namespace

ControlOutline::ControlOutline(QObject* owner)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Owned by `owner` (a window, a field) rather than by the parent it is drawn in.
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
}

int ControlOutline::Thickness(const QWidget& control)
{
    // Two pixels at the design font, thicker with larger text.
    return std::max(2, QFontMetrics(control.font()).height() / 7);
}

void ControlOutline::follow(QWidget* control, QRect part)
{
    if (m_control)
        m_control->removeEventFilter(this);
    m_control = control;
    m_part = part;
    if (!control || !control->parentWidget()) {
        hide();
        return;
    }
    control->installEventFilter(this);
    setParent(Canvas(*control));
    place();
}

void ControlOutline::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void ControlOutline::place()
{
    if (!m_control || !m_control->isVisible()) {
        hide();
        return;
    }
    const int thickness = Thickness(*m_control);
    const QRect inControl = m_part.isEmpty() ? m_control->rect() : m_part;
    const QRect around = QRect(m_control->mapTo(parentWidget(), inControl.topLeft()), inControl.size())
                             .adjusted(-thickness, -thickness, thickness, thickness);
    setGeometry(around & parentWidget()->rect());
    raise();
    show();
    update();
}

bool ControlOutline::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FontChange: place(); break;
        default: break;
        }
    }
    return false;
}

void ControlOutline::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_control)
        return;
    QPainter painter(this);
    const int thickness = Thickness(*m_control);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), thickness), m_colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), thickness), m_colour);
    painter.fillRect(QRect(outer.left(), inner.top(), thickness, inner.height()), m_colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), thickness, inner.height()), m_colour);
}
