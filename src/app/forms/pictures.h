#pragma once

#include <QIcon>
#include <QString>

// The program's pictures, compiled in as PNGs under :/icons/ (drawn as SVG in resources/icons/,
// rendered by the build at 1x and 2x) so that no SVG renderer or image plugin is needed.

// "name.png" and "name@2x.png" as one icon, for buttons and the logo.
QIcon LoadIcon(const QString& name);

// The program icon at the sizes a window manager or taskbar asks for (16 to 128 pixels).
QIcon LoadWindowIcon();
