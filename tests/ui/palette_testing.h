// What the window tests measure colours and fonts with: contrast as accessibility guidelines
// define it, a dark desktop scheme, a larger font.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include <algorithm>
#include <cmath>

inline double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The contrast ratio of two colours by their relative luminance, as accessibility guidelines
// measure it.
inline double Contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark scheme as desktops ship them: light text on dark grey, a mid-grey disabled text and a
// mid-blue link, both of which read poorly on it.
inline QPalette DarkPalette()
{
    QPalette dark;
    const auto all = [&](QPalette::ColorRole role, QColor colour) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            dark.setColor(group, role, colour);
    };
    all(QPalette::Window, QColor(0x35, 0x35, 0x35));
    all(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    all(QPalette::Base, QColor(0x23, 0x23, 0x23));
    all(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    all(QPalette::Text, QColor(0xee, 0xee, 0xee));
    all(QPalette::Button, QColor(0x35, 0x35, 0x35));
    all(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    all(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    all(QPalette::HighlightedText, Qt::black);
    all(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
    return dark;
}

inline QFont Enlarged(const QFont& font, double factor)
{
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * factor);
    return larger;
}
