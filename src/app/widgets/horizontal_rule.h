#pragma once

#include <QFrame>

// A plain horizontal rule between sections of a tab. Screen readers get it as a separator,
// not as an unnamed frame (which AT-SPI would present like a window).
class HorizontalRule : public QFrame {
    Q_OBJECT

public:
    explicit HorizontalRule(QWidget* parent = nullptr);
};
