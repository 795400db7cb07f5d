#pragma once

class QWidget;

// Keyboard focus (once the focus has moved by the keyboard, as styles show it) on a button, check box, radio
// button, tab or choice list of `window` (a page of a tab included) is shown by a frame at 3:1 or better
// against the window's background and the control's face, in any palette and under any style, whose own focus
// mark may be a faint line. Text fields keep their own mark. The window owns what this sets.
void ShowFocusClearly(QWidget& window);
