#pragma once

#include <QScreen>
#include <QWidget>

// Both windows open in the middle of the desktop's free area.
inline void CentreOnDesktop(QWidget& window)
{
    if (const QScreen* desktop = window.screen())
        window.move(desktop->availableGeometry().center() - window.rect().center());
}
