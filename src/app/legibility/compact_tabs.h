#pragma once

class QTabBar;

// Five captions share a tab bar as wide as the fixed window: each tab keeps two thirds of the
// style's padding beside its caption, so that every caption shows whole and the bar needs no
// scroll buttons. The tab bar owns what this sets.
//
// The narrower padding must be the one the tabs are both sized and painted with. A style paints a
// tab's caption inside the padding its proxy() reports, and a platform theme (qt6ct) may give the
// application a proxy style of its own, whose inner style keeps that theme's proxy as its proxy():
// a second proxy laid over it would size the tabs but never reach their painting. So the tab bar
// gets the innermost style, made afresh, with the narrower padding directly over it.
void UseCompactTabs(QTabBar* tabBar);
