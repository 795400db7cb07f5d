// The main window as a whole, as a user meets it: the start-up state, the window's shape, the
// tab order, where the first keys land, and the result labels (selectable, no tab stops). Each tab
// has its own test file; the numeric fields' typing rules are in numeric_fields_test.cpp.
#include "main_form_fixture.h"

#include "calculators/led_lists.h"
#include "calculators/rail_codes.h"
#include "calculators/regulators.h"
#include "calculators/scales.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void startUpState();
    void windowShape();
    void tabOrder();
    void focusStartsInRealEdit();
    void tabKeysFromAnyControl_data();
    void tabKeysFromAnyControl();
    void resultLabelsSelectableWithoutTabStop();

private:
    QTemporaryDir m_workDir;
};

void MainFormTest::initTestCase()
{
    // An empty working folder: no translation files, the built-in texts.
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void MainFormTest::startUpState()
{
    MainFormFixture f;
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Corvane.vx"));
    QCOMPARE(f.control<QTabWidget>("PageControl")->currentIndex(), 0);
    QCOMPARE(f.combo("ScaleComboBox")->currentText(), QStringLiteral("HO - (1/87)"));
    QVERIFY(f.control<QRadioButton>("RealRadioButton")->isChecked());
    QVERIFY(f.edit("RealEdit")->isEnabled());
    QVERIFY(f.edit("RealEdit")->text().isEmpty());
    QVERIFY(!f.edit("ReduceEdit")->isEnabled());
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("0.0"));
    QCOMPARE(f.control<QGroupBox>("GroupBox")->title(), QStringLiteral("Résultats"));

    QCOMPARE(f.labelText("HighUnitLabel"), QStringLiteral("2.54 mm"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("560.0 Ω"));
    QCOMPARE(f.labelText("LedCurrentUnitLabel"), QStringLiteral("18.4 mA"));
    QCOMPARE(f.combo("LedColorComboBox")->currentIndex(), calc::LedColourIndex("redledstring"));
    QCOMPARE(f.combo("LedColorComboBox")->currentText(), QStringLiteral("Rouge (1.7V)"));
    QCOMPARE(f.combo("LedVoltageComboBox")->currentText(), QStringLiteral("12"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("---"));
    QCOMPARE(f.labelText("VoltageRegulUnitLabel2"), QString());
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("---"));
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), QString());
    QCOMPARE(f.control<QPushButton>("QuitButton")->text(), QStringLiteral("Quitter"));
    QCOMPARE(f.control<QPushButton>("AboutButton")->text(), QStringLiteral("À propos..."));

    // No layout placeholder survives start-up.
    for (const QLabel* label : f.form->findChildren<QLabel*>())
        QVERIFY2(!label->text().contains(QStringLiteral("%s")), qPrintable(label->objectName()));
    QVERIFY(f.reporter.messages.isEmpty());
}

void MainFormTest::windowShape()
{
    MainFormFixture f;
    QCOMPARE(f.form->size(), QSize(393, 473));
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    QVERIFY(!(f.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(f.control<QPushButton>("QuitButton")->geometry(), QRect(256, 416, 120, 40));
    // Each list is its table, item for item.
    const auto showsTable = [&](const char* name, const auto& table) {
        QComboBox* list = f.combo(name);
        QCOMPARE(list->count(), static_cast<int>(table.size()));
        for (int item = 0; item < list->count(); ++item)
            QCOMPARE(list->itemText(item), QString::fromUtf8(table[static_cast<std::size_t>(item)].caption));
    };
    showsTable("ScaleComboBox", calc::kScales);
    showsTable("CodeComboBox", calc::kRailCodes);
    showsTable("RegulComboBox", calc::kRegulatorRows);
    showsTable("LedVoltageComboBox", calc::kLedSupplies);
    QCOMPARE(f.combo("ScaleComboBox")->itemText(5), QStringLiteral(" O - (FR, UK)(1/43.5)"));
    QCOMPARE(f.combo("RegulComboBox")->itemText(9), QStringLiteral("LM7824"));
    QCOMPARE(f.combo("LedVoltageComboBox")->itemText(0), QStringLiteral("2"));
    QCOMPARE(f.combo("LedVoltageComboBox")->itemText(9), QStringLiteral("20"));
    // The chain frame: 2 to 10 LEDs, opening on 2.
    const QSpinBox* count = f.control<QSpinBox>("LedChainCountSpinBox");
    QCOMPARE((QList<int>{count->minimum(), count->maximum(), count->value()}), (QList<int>{2, 10, 2}));
    QCOMPARE(f.control<QGroupBox>("VoltageRegulGroupBox")->title(),
             QStringLiteral(" Régulation de tension  "));
}

void MainFormTest::tabOrder()
{
    MainFormFixture f;
    QWidget* w = f.control<QPushButton>("QuitButton");
    QStringList order;
    // The chain also holds Qt's own inner widgets (tab bar, scroll buttons); keep our controls.
    const QStringList focusable =
        QStringLiteral(
            "QuitButton AboutButton PageControl RealEdit ReduceEdit RealRadioButton ReduceRadioButton "
            "ScaleComboBox CodeComboBox LedColorComboBox LedVoltageComboBox LedLPCheckBox LedNormCheckBox "
            "RegulComboBox CurrentRegulNormCheckBox CurrentRegulEdit VoltageRegulNormCheckBox "
            "VoltageRegulEdit")
            .split(QLatin1Char(' '));
    do {
        if (focusable.contains(w->objectName()))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != f.control<QPushButton>("QuitButton") && order.size() < 100);
    const QStringList start{QStringLiteral("QuitButton"),        QStringLiteral("AboutButton"),
                            QStringLiteral("PageControl"),       QStringLiteral("RealEdit"),
                            QStringLiteral("ReduceEdit"),        QStringLiteral("RealRadioButton"),
                            QStringLiteral("ReduceRadioButton"), QStringLiteral("ScaleComboBox")};
    QCOMPARE(order.mid(0, start.size()), start);
    // Within the regulator tab the current frame comes before the voltage frame, each with its
    // check box before its field.
    const int regul = order.indexOf(QStringLiteral("RegulComboBox"));
    QVERIFY(regul > 0);
    QCOMPARE(order.mid(regul, 5),
             (QStringList{QStringLiteral("RegulComboBox"), QStringLiteral("CurrentRegulNormCheckBox"),
                          QStringLiteral("CurrentRegulEdit"), QStringLiteral("VoltageRegulNormCheckBox"),
                          QStringLiteral("VoltageRegulEdit")}));
}

// The first keys typed after start-up land in the real length, the tab order is left as it is.
void MainFormTest::focusStartsInRealEdit()
{
    MainFormFixture f;
    QCOMPARE(QApplication::focusWidget(), f.edit("RealEdit"));
    TypeKeys(f.form.get(), QStringLiteral("25"));
    QCOMPARE(f.edit("RealEdit")->text(), QStringLiteral("25"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("287.4"));
}

void MainFormTest::tabKeysFromAnyControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step");
    const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The rail-code tab holds only a list, which takes PageUp and PageDown as its own.
    QTest::newRow("list, Ctrl+PageDown") << "CodeComboBox" << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("list, Ctrl+PageUp") << "CodeComboBox" << int(Qt::Key_PageUp) << ctrl << -1;
    QTest::newRow("list, Ctrl+Tab") << "CodeComboBox" << int(Qt::Key_Tab) << ctrl << 1;
    // Shift+Tab reaches a program as Backtab.
    QTest::newRow("list, Ctrl+Shift+Tab") << "CodeComboBox" << int(Qt::Key_Backtab) << ctrlShift << -1;
    QTest::newRow("field, Ctrl+Tab") << "RealEdit" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("first tab wraps back") << "RealEdit" << int(Qt::Key_PageUp) << ctrl << -1;
    QTest::newRow("editable list") << "LedVoltageComboBox" << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("check box") << "LedNormCheckBox" << int(Qt::Key_Backtab) << ctrlShift << -1;
    QTest::newRow("last tab wraps round") << "RegulComboBox" << int(Qt::Key_Tab) << ctrl << 1;
}

void MainFormTest::tabKeysFromAnyControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    MainFormFixture f;
    auto* tabs = f.control<QTabWidget>("PageControl");
    QWidget* focused = f.control<QWidget>(qPrintable(control));
    // The control gets the focus as a user gives it: a click (which opens a list; Escape closes it).
    auto* list = qobject_cast<QComboBox*>(focused);
    if (list && !list->isEditable()) {
        ShowTabOf(list);
        ClickAt(list, list->rect().center());
        QTRY_VERIFY(list->view()->isVisible());
        PressKey(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->view()->isVisible());
    } else if (auto* box = qobject_cast<QAbstractButton*>(focused)) {
        ClickButton(box);
    } else {
        ClickInto(focused);
    }
    QCOMPARE(QApplication::focusWidget(), focused);
    const int from = tabs->currentIndex();
    const int item = list ? list->currentIndex() : -1;
    const bool checked =
        qobject_cast<QAbstractButton*>(focused) && static_cast<QAbstractButton*>(focused)->isChecked();

    QTest::keyClick(QApplication::focusWidget()->window()->windowHandle(), Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), (from + step + tabs->count()) % tabs->count());
    // The control itself did not take the keys.
    if (list)
        QCOMPARE(list->currentIndex(), item);
    if (auto* box = qobject_cast<QAbstractButton*>(focused))
        QCOMPARE(box->isChecked(), checked);
    // And back with the opposite keys, from wherever the focus went with the tab.
    const QMap<int, std::pair<Qt::Key, Qt::KeyboardModifiers>> opposite{
        {Qt::Key_PageDown, {Qt::Key_PageUp, Qt::ControlModifier}},
        {Qt::Key_PageUp, {Qt::Key_PageDown, Qt::ControlModifier}},
        {Qt::Key_Tab, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}},
        {Qt::Key_Backtab, {Qt::Key_Tab, Qt::ControlModifier}}};
    QTest::keyClick(QApplication::focusWidget()->window()->windowHandle(), opposite[key].first,
                    opposite[key].second);
    QCOMPARE(tabs->currentIndex(), from);
    QVERIFY(f.reporter.messages.isEmpty());
}

void MainFormTest::resultLabelsSelectableWithoutTabStop()
{
    MainFormFixture f;
    for (const char* name :
         {"HighUnitLabel", "LedResistorUnitLabel", "LedCurrentUnitLabel", "VoltageRegulResistorUnitLabel",
          "VoltageRegulUnitLabel2", "CurrentRegulResistorUnitLabel", "CurrentRegulUnitLabel2"}) {
        const QLabel* label = f.control<QLabel>(name);
        QVERIFY2(label->textInteractionFlags() & Qt::TextSelectableByMouse, name);
        QVERIFY2(!(label->focusPolicy() & Qt::TabFocus), name);
    }

    // Select a result with the mouse and copy it with the keyboard.
    QLabel* height = f.control<QLabel>("HighUnitLabel");
    ShowTabOf(height);
    QTest::mouseDClick(f.form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       height->mapTo(f.form.get(), QPoint(height->width() - 30, height->height() / 2)));
    QVERIFY(height->hasSelectedText());
    PressKey(f.form.get(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!QApplication::clipboard()->text().isEmpty());
    QVERIFY(height->text().contains(QApplication::clipboard()->text()));
}

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
