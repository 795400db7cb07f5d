// The smallest Qt Widgets program with a window of the main window's size (393 x 473), centred
// like it: the yardstick that bench/startup.sh measures the real program against.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(393, 473);
    if (const QScreen* desktop = window.screen())
        window.move(desktop->availableGeometry().center() - window.rect().center());
    window.show();
    return application.exec();
}
