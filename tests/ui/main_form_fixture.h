#pragma once

#include "app/error_report.h"
#include "app/main_form.h"
#include "i18n/declarations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Records what would have gone to the error box.
class RecordingReporter final : public ErrorReporter {
public:
    void report(const QString& message) override { messages.append(message); }
    QStringList messages;
};

inline constexpr calc::Separators kPointSeparators{U'.', U','};
// French number marks: comma and narrow no-break space.
inline constexpr calc::Separators kFrenchSeparators{U',', U'\u202F'};

// A shown main window with its own string group and error recorder.
struct MainFormFixture {
    explicit MainFormFixture(calc::Separators separators = kPointSeparators)
        : current(separators)
    {
        form = std::make_unique<TMainForm>(declarations, reporter, [this] { return current; });
        form->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(form.get());
    }

    template <typename T>
    T* control(const char* name) const
    {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return control<QComboBox>(name); }
    QString labelText(const char* name) const { return control<QLabel>(name)->text(); }

    calc::Separators current;
    i18n::StringGroup declarations = i18n::MakeDeclarations();
    RecordingReporter reporter;
    std::unique_ptr<TMainForm> form;
};

// Brings up the tab that holds a control, as a user clicks its tab before using it.
inline void ShowTabOf(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (tabs->widget(page)->isAncestorOf(control))
                    tabs->setCurrentIndex(page);
            }
            return;
        }
    }
}

// Empties a field as a user does (select all, backspace), then types the text key by key.
inline void TypeInto(QWidget* field, const QString& text)
{
    ShowTabOf(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Clicks a check box or radio button on its indicator, where a click always lands.
inline void ClickButton(QAbstractButton* button)
{
    ShowTabOf(button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// Picks an item of a closed drop-down list with the keyboard, as a user can: Home, then Down.
inline void PickItem(QComboBox* list, int index)
{
    ShowTabOf(list);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}
