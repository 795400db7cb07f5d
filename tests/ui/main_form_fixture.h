#pragma once

#include "app/forms/error_report.h"
#include "app/forms/main_form.h"
#include "app/forms/window_declarations.h"
#include "calculators/led_colours.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <string_view>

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
    explicit MainFormFixture(calc::Separators separators = kPointSeparators) : current(separators)
    {
        form = std::make_unique<TMainForm>(declarations, reporter, [this] { return current; });
        form->show();
        // Input reaches the window's focus widget once the window is active, as on a desktop.
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window did not become active");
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
    i18n::StringGroup declarations = MakeWindowDeclarations();
    RecordingReporter reporter;
    std::unique_ptr<TMainForm> form;
};

// Input goes where Qt delivers a user's input: mouse events to the window at the point under
// the pointer, keys to the window, which hands them to its focus widget (or to an open popup).

// Clicks `widget` at `point` (its own coordinates) through its window.
inline void ClickAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* window = widget->window();
    // A desktop activates a window that is clicked (after a dialog closed, say); offscreen we
    // ask for it.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qFatal("%s did not become active", qPrintable(window->objectName()));
    }
    QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, widget->mapTo(window, point));
}

inline void PressKey(QWidget* inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(inWindow->window()->windowHandle(), key, modifiers);
}

// Types plain ASCII text key by key.
inline void TypeKeys(QWidget* inWindow, const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() > 0x7f)
            qFatal("TypeKeys types ASCII only");
        QTest::keyClick(inWindow->window()->windowHandle(), static_cast<char>(character.unicode()));
    }
}

// Brings up the tab that holds a control by clicking its tab, as a user does before using it.
inline void ShowTabOf(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (tabs->widget(page)->isAncestorOf(control) && tabs->currentIndex() != page)
                    ClickAt(tabs->tabBar(), tabs->tabBar()->tabRect(page).center());
            }
            if (!control->isVisible())
                qFatal("clicking its tab did not show %s", qPrintable(control->objectName()));
            return;
        }
    }
}

// Clicks into a field where its text is: a line edit, or the edit part of an editable list.
inline void ClickInto(QWidget* field)
{
    ShowTabOf(field);
    auto* list = qobject_cast<QComboBox*>(field);
    QWidget* target = list && list->lineEdit() ? list->lineEdit() : field;
    ClickAt(target, target->rect().center());
}

// Empties a field as a user does (click into it, select all, backspace), then types the text
// key by key.
inline void TypeInto(QWidget* field, const QString& text)
{
    ClickInto(field);
    if (QApplication::focusWidget() != field)
        qFatal("a click did not put the focus in %s", qPrintable(field->objectName()));
    PressKey(field, Qt::Key_A, Qt::ControlModifier);
    PressKey(field, Qt::Key_Backspace);
    TypeKeys(field, text);
}

// Selects a field's text and pastes `text` over it with the keyboard: a paste arrives whole,
// past the key filter, as one from another program does.
inline void PasteInto(QWidget* field, const QString& text)
{
    ClickInto(field);
    if (QApplication::focusWidget() != field)
        qFatal("a click did not put the focus in %s", qPrintable(field->objectName()));
    QApplication::clipboard()->setText(text);
    PressKey(field, Qt::Key_A, Qt::ControlModifier);
    PressKey(field, Qt::Key_V, Qt::ControlModifier);
}

// The text a field shows: a line edit's, or an editable list's.
inline QString FieldText(QWidget* field)
{
    if (auto* list = qobject_cast<QComboBox*>(field))
        return list->currentText();
    return static_cast<QLineEdit*>(field)->text();
}

// Clicks a check box or radio button on its indicator, where a click always lands.
inline void ClickButton(QAbstractButton* button)
{
    ShowTabOf(button);
    const bool wasChecked = button->isChecked();
    ClickAt(button, QPoint(8, button->height() / 2));
    // A click that missed would leave the test checking the old state.
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    if (button->isCheckable() && (radio ? !button->isChecked() : button->isChecked() == wasChecked))
        qFatal("a click did not change %s", qPrintable(button->objectName()));
}

// Picks an item of a drop-down list as a user can: a click opens it, Home goes to the first
// item, Down to the wanted one, Enter picks it.
inline void PickItem(QComboBox* list, int index)
{
    ShowTabOf(list);
    // The arrow opens the list; on an editable list a click elsewhere lands in its text.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect arrow =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    ClickAt(list, list->isEditable() ? arrow.center() : list->rect().center());
    if (!QTest::qWaitFor([list] { return list->view()->isVisible(); }))
        qFatal("a click did not open %s", qPrintable(list->objectName()));
    PressKey(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        PressKey(list, Qt::Key_Down);
    PressKey(list, Qt::Key_Return);
}
