#include "app/legibility/readable_colours.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// Fading stops at 7:1, so that thin anti-aliased strokes, lighter than the colour itself, still
// read at 4.5:1.
constexpr double kFadedContrast = 7.0;

// The most faded mix of `text` toward `background` that still reads well on it.
QColor FadedButReadable(const QColor& text, const QColor& background)
{
    if (ContrastRatio(text, background) < kFadedContrast)
        return text;
    // 8-bit channels: 64 steps are finer than the channels' own.
    QColor faded = text;
    for (int step = 1; step <= 64; ++step) {
        const QColor next = Mix(text, background, step / 64.0);
        if (ContrastRatio(next, background) < kFadedContrast)
            break;
        faded = next;
    }
    return faded;
}

class DisabledTextKeeper : public QObject {
public:
    explicit DisabledTextKeeper(QWidget& field) : QObject(&field), m_field(field)
    {
        field.installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_field && event->type() == QEvent::PaletteChange)
            update();
        return false;
    }

private:
    void update()
    {
        // Only the disabled text is the field's own; the colours it comes from are inherited, so
        // a new palette brings new ones. Setting the same colour again changes nothing, which ends
        // the change notice this causes.
        const QPalette& current = m_field.palette();
        const QColor text = FadedButReadable(current.color(QPalette::Active, QPalette::Text),
                                             current.color(QPalette::Disabled, QPalette::Base));
        if (current.color(QPalette::Disabled, QPalette::Text) == text)
            return;
        QPalette own; // sets no role but the one below
        own.setColor(QPalette::Disabled, QPalette::Text, text);
        m_field.setPalette(own);
    }

    QWidget& m_field;
};

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ContrastingOn(const QColor& wanted, std::initializer_list<QColor> backgrounds, const QColor& fallback,
                     double ratio)
{
    const auto shows = [&](const QColor& colour) {
        return std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& background) {
            return ContrastRatio(colour, background) >= ratio;
        });
    };
    if (shows(wanted))
        return wanted;
    for (int step = 1; step < 64; ++step) {
        const QColor next = Mix(wanted, fallback, step / 64.0);
        if (shows(next))
            return next;
    }
    return fallback;
}

// Styles round their shades differently by a step or two of each channel.
constexpr double kShadeMargin = 1.05;

QColor StandsOutIn(const QColor& wanted, const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor button = palette.color(QPalette::Button);
    // Fusion draws borders 40 % darker than the window or button, and frame and tab panels up to a
    // quarter lighter.
    return ContrastingOn(wanted,
                         {window, button, palette.color(QPalette::Base), window.darker(140),
                          button.darker(140), window.lighter(110), window.lighter(125)},
                         palette.color(QPalette::WindowText), kVisibleContrast * kShadeMargin);
}

QColor ReadableOn(const QColor& wanted, const QColor& background, const QColor& fallback)
{
    return ContrastingOn(wanted, {background}, fallback, kReadableContrast);
}

void KeepReadableWhenDisabled(QWidget& field) { new DisabledTextKeeper(field); }
