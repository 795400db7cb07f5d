#include "app/legibility/screen_fit.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

constexpr char kAreaName[] = "corvaneScrollArea";

// The window's frame (title bar and borders) as the window manager drew it; before the window is
// shown, the style's title bar and borders stand for it.
QSize FrameOf(const QWidget& window)
{
    const QSize drawn = window.frameGeometry().size() - window.geometry().size();
    if (window.isVisible() && !drawn.isEmpty())
        return drawn;
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QSize(2 * border, title + 2 * border);
}

} // namespace

void MakeScrollable(QWidget& window)
{
    auto* page = new QWidget;
    const QList<QWidget*> controls = window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (!control->isWindow())
            control->setParent(page);
    }
    page->resize(window.size());
    auto* area = new QScrollArea(&window);
    area->setObjectName(QString::fromLatin1(kAreaName));
    area->setFrameShape(QFrame::NoFrame);
    // The controls keep their own tab order; the area is not a stop in it.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(page);
    area->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    // A tab chosen with the keyboard comes into sight with its caption.
    for (QTabBar* tabs : page->findChildren<QTabBar*>()) {
        QObject::connect(tabs, &QTabBar::currentChanged, area, [area, tabs](int index) {
            const QRect tab = tabs->tabRect(index);
            const QPoint centre = tabs->mapTo(area->widget(), tab.center());
            area->ensureVisible(centre.x(), centre.y(), tab.width() / 2, tab.height() / 2);
        });
    }
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
}

QScrollArea* ScrollAreaOf(const QWidget& window)
{
    return window.findChild<QScrollArea*>(QString::fromLatin1(kAreaName), Qt::FindDirectChildrenOnly);
}

QSize FittedToScreen(const QWidget& window, QSize page)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return page;
    const QSize room = screen->availableGeometry().size() - FrameOf(window);
    const int bar = ScrollAreaOf(window) ? ScrollAreaOf(window)->verticalScrollBar()->sizeHint().width() : 0;
    QSize size(std::min(page.width(), room.width()), std::min(page.height(), room.height()));
    // A bar across one way takes room the other way, which may then need its own bar.
    for (int pass = 0; pass < 2; ++pass) {
        if (size.width() < page.width())
            size.setHeight(std::min(page.height() + bar, room.height()));
        if (size.height() < page.height())
            size.setWidth(std::min(page.width() + bar, room.width()));
    }
    return size.boundedTo(room).expandedTo(QSize(1, 1));
}
