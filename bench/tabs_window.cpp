// Floor (c) of bench/startup.sh: a window of the main window's size holding a tab widget of four
// pages with 75 plain widgets (labels, line edits, lists of ten items, check boxes) and no logic
// or pictures: what a window of that many controls costs in Qt itself.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>

#include <array>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor c"));
    window.setFixedSize(393, 473);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(16, 8, 361, 393);
    std::array<QWidget*, 4> pages{};
    for (int p = 0; p < 4; ++p) {
        pages[p] = new QWidget;
        tabs->addTab(pages[p], QStringLiteral("Page %1").arg(p + 1));
    }
    for (int i = 0; i < 75; ++i) {
        QWidget* page = pages[i % 4];
        const QString text = QStringLiteral("Contrôle %1").arg(i + 1);
        QWidget* control = nullptr;
        switch (i % 5) {
        case 0:
        case 1: control = new QLabel(text, page); break;
        case 2: control = new QLineEdit(text, page); break;
        case 3: {
            auto* list = new QComboBox(page);
            for (int item = 0; item < 10; ++item)
                list->addItem(QStringLiteral("Élément %1").arg(item + 1));
            control = list;
            break;
        }
        default: control = new QCheckBox(text, page); break;
        }
        control->setGeometry(8, 8 + (i / 4) * 18, 300, 17); // one row each on its page
    }
    if (const QScreen* desktop = window.screen())
        window.move(desktop->availableGeometry().center() - window.rect().center());
    window.show();
    return application.exec();
}
