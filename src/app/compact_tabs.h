#pragma once

class QTabBar;

// Five captions share a tab bar as wide as the fixed window: each tab keeps two thirds of the
// style's padding beside its caption, so that every caption shows whole and the bar needs no
// scroll buttons. The tab bar owns what this sets.
void UseCompactTabs(QTabBar* tabBar);
