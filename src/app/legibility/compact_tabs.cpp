#include "app/legibility/compact_tabs.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>

namespace {

// The application's style with less room beside each tab caption.
class CompactTabStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? base * 2 / 3 : base;
    }
};

// The style that does the drawing under any proxies the application's style is wrapped in.
QStyle* InnermostStyle(QStyle* style)
{
    while (auto* proxy = qobject_cast<QProxyStyle*>(style)) {
        if (!proxy->baseStyle() || proxy->baseStyle() == proxy)
            break;
        style = proxy->baseStyle();
    }
    return style;
}

} // namespace

void UseCompactTabs(QTabBar* tabBar)
{
    // A new copy of the innermost style: its proxy() becomes the compact style, so the caption is
    // painted within the padding the tab was sized with.
    QStyle* inner = InnermostStyle(tabBar->style());
    QStyle* base = inner ? QStyleFactory::create(inner->name()) : nullptr;
    // A style no factory can make stays as it is: tabs that need scroll buttons are better than
    // captions cut by a padding the painting does not know.
    if (!base)
        return;
    auto* style = new CompactTabStyle(base);
    style->setParent(tabBar);
    tabBar->setStyle(style);
}
