#pragma once

class QTabWidget;

// Ctrl+Tab and Ctrl+PageDown show the next tab, Ctrl+Shift+Tab and Ctrl+PageUp the previous one,
// wrapping round, whichever control of the window has the focus. Qt's own handling of these keys
// needs the focus on the tabs themselves, and a list takes Ctrl+PageDown as its own.
void AddTabSwitchKeys(QTabWidget& tabs);
