// Floor (b) of bench/startup.sh: the minimal window plus one label and one button with text, so
// that it pays what any window with text pays (fonts, and the accessibility bridge's session-bus
// connection, which Qt opens before mapping a window that has text) and nothing more.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor b"));
    window.setFixedSize(393, 473);
    QLabel label(QStringLiteral("Échelle du modèle"), &window);
    label.move(16, 16);
    QPushButton button(QStringLiteral("Quitter"), &window);
    button.setGeometry(256, 416, 120, 40);
    if (const QScreen* desktop = window.screen())
        window.move(desktop->availableGeometry().center() - window.rect().center());
    window.show();
    return application.exec();
}
