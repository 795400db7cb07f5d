#pragma once

#include <QSize>

class QFont;
class QWidget;

// The windows are laid out in pixels for one font: DejaVu Sans at 12 pixels (Qt's "Sans Serif"
// 9 points at 96 dots per inch). A larger font makes every rectangle grow by how much larger its
// text is, as a form designed at one font is shown at another.

// How much larger text in `font` is than in the design font: the larger of the ratio of the
// font's size (its em) and the ratio of a sample line's width; 1 for the design font, for smaller
// fonts, and within 2 % of it, where the layout's slack absorbs the difference and the window
// stays pixel-exact. Qt's own high-DPI scaling is apart: it scales the window and its fonts alike.
double FontScale(const QFont& font);

// Sizes `window` (fixed, `designSize` at the design font) and every control placed in it by the
// layout for the window's font: each rectangle and a button's picture grow by FontScale, a font
// given in pixels by the em alone. A window made scrollable (MakeScrollable) grows no larger than
// its screen's available area; its page of controls grows whole. Controls that a Qt layout places (tab pages,
// the parts of a list or a spin box, dialogs) are left to it. The design values are kept on each control the
// first time, so calling it again after a font change starts from them.
void ScaleToFont(QWidget& window, QSize designSize);
