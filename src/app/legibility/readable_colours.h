#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>

class QWidget;

// Contrast between two colours as low-vision guidelines measure it: (L1 + 0.05) / (L2 + 0.05) of
// their relative luminances, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// Text drawn on `background` reads at 4.5:1 or better.
inline constexpr double kReadableContrast = 4.5;

// What is not text (a focus frame, a check mark, a field's error frame) shows at 3:1 or better.
inline constexpr double kVisibleContrast = 3.0;

// `wanted` if it shows at `ratio` against every colour of `backgrounds`; otherwise the nearest mix
// of it toward `fallback` that does (or `fallback` itself when even that does not).
QColor ContrastingOn(const QColor& wanted, std::initializer_list<QColor> backgrounds, const QColor& fallback,
                     double ratio);

// `wanted` if it shows at 3:1 beside what a control is drawn on in `palette`: the window, button and
// field colours and the shades styles draw frames, borders and panels in from them; otherwise the
// nearest mix of it toward the palette's text colour that does.
QColor StandsOutIn(const QColor& wanted, const QPalette& palette);

// `wanted` if it reads on `background`; otherwise the nearest mix of it toward `fallback` that
// does (or `fallback` itself when even that does not).
QColor ReadableOn(const QColor& wanted, const QColor& background, const QColor& fallback);

// A disabled field that shows a result: its text is the palette's own text colour, greyed toward
// the field's disabled background only as far as it still reads at 7:1, so that it follows a dark
// scheme and every palette change.
void KeepReadableWhenDisabled(QWidget& field);
