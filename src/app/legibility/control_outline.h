#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A frame drawn around a control, just outside the control's edge (inside it where the window would
// cut it off), or around one rectangle of the control when given. It is drawn over the page the
// control is on, so that it scrolls with the control. It
// takes no mouse input and has no focus; the control keeps its own look inside it.
class ControlOutline final : public QWidget {
public:
    explicit ControlOutline(QObject* owner = nullptr);

    // Follows `control` (nullptr: hides); `part` is a rectangle of the control, empty for all of it.
    void follow(QWidget* control, QRect part = {});
    void setColour(const QColor& colour);
    QWidget* control() const { return m_control; }

    // The frame's thickness in pixels at the control's font.
    static int Thickness(const QWidget& control);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<QWidget> m_control;
    QRect m_part;
    QColor m_colour;
};
