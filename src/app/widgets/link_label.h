#pragma once

#include <QLabel>

// A label that is a link: reachable with Tab, opened by a click, Enter or Space, drawn underlined
// in the palette's link colour (moved toward the text colour where it would not read), and
// announced to screen readers as a link they can press.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Opens the link as a click would; also what a screen reader's "press" does.
    void activate();
    // The colour the address and its focus frame are drawn in.
    QColor linkColour() const;

signals:
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
