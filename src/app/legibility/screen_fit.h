#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

// Puts the controls of `window` on one page inside a scroll area that fills the window, so that a
// window kept smaller than its controls need (a very large font on a small screen) still lets the
// user reach every control. While the page fits, nothing of the scroll area shows: no frame, no
// bars, the window's own background. A tab that becomes current is scrolled into sight. Call once,
// after the controls are made.
void MakeScrollable(QWidget& window);

// The scroll area MakeScrollable put in `window`, or nullptr.
QScrollArea* ScrollAreaOf(const QWidget& window);

// The size for `window` when its page is `page`: the page whole where it fits the available area
// of the window's screen less the window's frame; otherwise as much as fits, with room for the
// scroll bar that then crosses the other way.
QSize FittedToScreen(const QWidget& window, QSize page);
