#include "app/widgets/link_label.h"

#include "app/legibility/readable_colours.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// Qt describes a QLabel as static text; this one says it is a link, and pressing it opens it.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* link = static_cast<const LinkLabel*>(widget());
        if (kind == QAccessible::Name && link->accessibleName().isEmpty())
            return link->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            static_cast<LinkLabel*>(widget())->activate();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* LinkLabelAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("LinkLabel") && object && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(&LinkLabelAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    // Tab reaches it, a click does not take the focus: Enter after a click still presses the
    // window's default button, as before the address became a link.
    setFocusPolicy(Qt::TabFocus);
    setForegroundRole(QPalette::Link);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
    // Room for the focus frame around the text.
    setContentsMargins(1, 1, 1, 1);
}

void LinkLabel::activate() { emit activated(); }

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: activate(); return;
        default: break;
        }
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

QColor LinkLabel::linkColour() const
{
    // The palette's link colour, unless it hardly shows on the window (a dark scheme's default
    // blue): then moved toward the window's text colour until it reads.
    const QPalette& colours = palette();
    return ReadableOn(colours.color(QPalette::Link), colours.color(QPalette::Window),
                      colours.color(QPalette::WindowText));
}

void LinkLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QColor colour = linkColour();
    painter.setPen(colour);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), text(), QPalette::NoRole);
    if (!hasFocus())
        return;
    // A plain frame in the link's colour: the style's own focus frame is too faint to find.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
