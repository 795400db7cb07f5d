/*
 * Narrows the tabs of one QTabBar through a proxy style that changes a single metric.
 */
#include "app/compact_tabs.h"

#include <QProxyStyle>
#include <QTabBar>

namespace {

// The application's style with less room beside each tab caption.
class CompactTabStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        // Integer division rounds down: a base of 20 gives 13.
        return metric == PM_TabBarTabHSpace ? base * 2 / 3 : base;
    }
};

} // namespace

void UseCompactTabs(QTabBar* tabBar)
{
    // QWidget::setStyle takes no ownership; the parent set here deletes the style.
    auto* style = new CompactTabStyle;
    style->setParent(tabBar);
    tabBar->setStyle(style);
}
