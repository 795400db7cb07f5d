#pragma once

#include <QColor>

class QWidget;

// Contrast between two colours as low-vision guidelines measure it: (L1 + 0.05) / (L2 + 0.05) of
// their relative luminances, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// Text drawn on `background` reads at 4.5:1 or better.
inline constexpr double kReadableContrast = 4.5;

// `wanted` if it reads on `background`; otherwise the nearest mix of it toward `fallback` that
// does (or `fallback` itself when even that does not).
QColor ReadableOn(const QColor& wanted, const QColor& background, const QColor& fallback);

// A disabled field that shows a result: its text is the palette's own text colour, greyed toward
// the field's disabled background only as far as it still reads at 7:1, so that it follows a dark
// scheme and every palette change.
void KeepReadableWhenDisabled(QWidget& field);
