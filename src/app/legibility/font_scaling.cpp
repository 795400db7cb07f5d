#include "app/legibility/font_scaling.h"

#include "app/legibility/screen_fit.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLayout>
#include <QScrollArea>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The design font's metrics: its size (the em) in pixels, and the width of the sample below as
// QFontMetricsF measures it.
constexpr double kDesignEm = 12.0;
constexpr double kDesignSampleWidth = 371.078125;
// Words, digits and signs as the windows show them: mostly lower case, where families differ most.
constexpr char kSample[] = "Valeur normalis\xc3\xa9"
                           "e (E24, 5 %) R\xc3\xa9sistance conseill\xc3\xa9"
                           "e 12.5 km/h";
constexpr double kIgnoredGrowth = 1.02;

// Where each control keeps the values it had at the design font.
constexpr char kDesignRect[] = "corvaneDesignRect";
constexpr char kDesignIconSize[] = "corvaneDesignIconSize";
constexpr char kDesignPixelSize[] = "corvaneDesignPixelSize";

int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

// Edges are scaled rather than sizes, so that controls that touch at the design font still touch.
QRect Scaled(const QRect& rect, double scale)
{
    const int left = Scaled(rect.x(), scale);
    const int top = Scaled(rect.y(), scale);
    return QRect(left, top, Scaled(rect.x() + rect.width(), scale) - left,
                 Scaled(rect.y() + rect.height(), scale) - top);
}

// A control whose rectangle comes from the window's layout file: named there, and not placed by
// a Qt layout or by the composite control it belongs to (those carry Qt's "qt_" names or none).
bool PlacedByDesign(const QWidget& control)
{
    const QString name = control.objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    const QWidget* parent = control.parentWidget();
    return parent && !parent->layout();
}

// The value kept under `key`, stored from `current` the first time.
template <typename T>
T DesignValue(QWidget& control, const char* key, const T& current)
{
    const QVariant kept = control.property(key);
    if (kept.isValid())
        return kept.value<T>();
    control.setProperty(key, QVariant::fromValue(current));
    return current;
}

// How much larger the font's size is than the design font's, by the em: a family whose lines are
// taller for the same size (Segoe UI, say) fits the layout's heights, which have room to spare.
double EmScale(const QFont& font)
{
    const double em = QFontInfo(font).pointSizeF() * QFontMetricsF(font).fontDpi() / 72.0;
    return em / kDesignEm;
}

double NoSmallGrowth(double scale) { return scale < kIgnoredGrowth ? 1.0 : scale; }

void ScaleControl(QWidget& control, double scale, double fontScale)
{
    control.setGeometry(Scaled(DesignValue(control, kDesignRect, control.geometry()), scale));
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        const QSize icon = DesignValue(control, kDesignIconSize, button->iconSize());
        button->setIconSize(QSize(Scaled(icon.width(), scale), Scaled(icon.height(), scale)));
    }
    // A font the layout gives in pixels (a title, say) grows with the text around it.
    const bool ownPixelFont = control.testAttribute(Qt::WA_SetFont) && control.font().pixelSize() > 0;
    if (ownPixelFont || control.property(kDesignPixelSize).isValid()) {
        const int pixels = DesignValue(control, kDesignPixelSize, control.font().pixelSize());
        QFont font = control.font();
        font.setPixelSize(std::max(1, Scaled(pixels, fontScale)));
        control.setFont(font);
    }
}

void ScaleChildren(QWidget& parent, double scale, double fontScale)
{
    for (QObject* child : parent.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Pop-up lists, menus and message boxes are windows of their own, laid out by Qt.
        if (!control || control->isWindow())
            continue;
        if (PlacedByDesign(*control))
            ScaleControl(*control, scale, fontScale);
        ScaleChildren(*control, scale, fontScale);
    }
}

} // namespace

double FontScale(const QFont& font)
{
    const double width =
        QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(kSample)) / kDesignSampleWidth;
    return NoSmallGrowth(std::max(EmScale(font), width));
}

void ScaleToFont(QWidget& window, QSize designSize)
{
    const double scale = FontScale(window.font());
    const QSize grown(Scaled(designSize.width(), scale), Scaled(designSize.height(), scale));
    // The controls grow with the font; a scrollable window stops growing at the screen's edge.
    if (QScrollArea* area = ScrollAreaOf(window)) {
        area->widget()->setFixedSize(grown);
        window.setFixedSize(FittedToScreen(window, grown));
    } else {
        window.setFixedSize(grown);
    }
    // A font given in pixels takes the family of the text around it, so it grows by the size
    // alone: wider letters make it wider by themselves.
    ScaleChildren(window, scale, NoSmallGrowth(EmScale(window.font())));
}
