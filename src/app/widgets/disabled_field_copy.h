#pragma once

#include <QObject>

class QMenu;

// A disabled field takes no mouse input, so it has no context menu of its own: the frame around
// it offers one with "Copier", so that the value it shows can still be copied.
class DisabledFieldCopy : public QObject {
    Q_OBJECT

public:
    // Watches `frame`; a right click over one of its disabled line edits opens the menu.
    explicit DisabledFieldCopy(QWidget* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_frame;
};
