// The main window driven as a user drives it: start-up state, the scale converter typed key by
// key, the key filter, and errors reaching the error report.
#include "main_form_fixture.h"

#include "calculators/rail_codes.h"
#include "calculators/regulators.h"
#include "calculators/scales.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void startUpState();
    void windowShape();
    void tabOrder();

    void scaleTable_data();
    void scaleTable();
    void scaleFrenchSeparators();
    void scaleEmptyOrMinus();
    void scaleRadioButtonsChangeNoText();
    void scaleRecomputesOnScaleChoice();
    void scaleRunByOtherTabsLists();

    void keyFilter_data();
    void keyFilter();
    void keyFilterAfterTab();
    void keyFilterWithListOpen();
    void keyFilterOnInputMethodText_data();
    void keyFilterOnInputMethodText();
    void keyFilterLeavesShortcutsAndNavigation();
    void focusStartsInRealEdit();

    void badTextReachesErrorReport();
    void regionalSettingsChange();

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
    QCOMPARE(f.combo("ScaleComboBox")->itemText(5), QStringLiteral(" O - (FR, UK)(1/43.5)"));
    QCOMPARE(f.combo("RegulComboBox")->itemText(9), QStringLiteral("LM7824"));
    QCOMPARE(f.control<QGroupBox>("VoltageRegulGroupBox")->title(),
             QStringLiteral(" Régulation de tension  "));
}

void MainFormTest::tabOrder()
{
    MainFormFixture f;
    QWidget* w = f.control<QPushButton>("QuitButton");
    QStringList order;
    // The chain also holds Qt's own inner widgets (tab bar, scroll buttons); keep our controls.
    const QStringList focusable = QStringLiteral(
        "QuitButton AboutButton PageControl RealEdit ReduceEdit RealRadioButton ReduceRadioButton "
        "ScaleComboBox CodeComboBox LedColorComboBox LedVoltageComboBox LedLPCheckBox LedNormCheckBox "
        "RegulComboBox CurrentRegulNormCheckBox CurrentRegulEdit VoltageRegulNormCheckBox VoltageRegulEdit")
        .split(QLatin1Char(' '));
    do {
        if (focusable.contains(w->objectName()))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != f.control<QPushButton>("QuitButton") && order.size() < 100);
    const QStringList start{QStringLiteral("QuitButton"), QStringLiteral("AboutButton"),
                            QStringLiteral("PageControl"), QStringLiteral("RealEdit"),
                            QStringLiteral("ReduceEdit"), QStringLiteral("RealRadioButton"),
                            QStringLiteral("ReduceRadioButton"), QStringLiteral("ScaleComboBox")};
    QCOMPARE(order.mid(0, start.size()), start);
    // Within the regulator tab the current frame comes before the voltage frame, each with its
    // check box before its field.
    const int regul = order.indexOf(QStringLiteral("RegulComboBox"));
    QVERIFY(regul > 0);
    QCOMPARE(order.mid(regul, 5), (QStringList{QStringLiteral("RegulComboBox"),
                                               QStringLiteral("CurrentRegulNormCheckBox"),
                                               QStringLiteral("CurrentRegulEdit"),
                                               QStringLiteral("VoltageRegulNormCheckBox"),
                                               QStringLiteral("VoltageRegulEdit")}));
}

void MainFormTest::scaleTable_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("modelToReal");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    const bool toModel = false, toReal = true;
    // The arithmetic of every scale is the calculators' own test; here a pick in the list and
    // each direction reach it, and the result lands in the other field.
    QTest::newRow("N 62.5 mm") << 12 << toReal << "62.5" << "10.000";
    QTest::newRow("T 3 m") << 14 << toModel << "3" << "6.8";
}

void MainFormTest::scaleTable()
{
    QFETCH(int, scale);
    QFETCH(bool, modelToReal);
    QFETCH(QString, input);
    QFETCH(QString, output);

    MainFormFixture f;
    PickItem(f.combo("ScaleComboBox"), scale);
    QCOMPARE(f.combo("ScaleComboBox")->currentIndex(), scale);
    if (modelToReal)
        ClickButton(f.control<QRadioButton>("ReduceRadioButton"));
    QLineEdit* in = f.edit(modelToReal ? "ReduceEdit" : "RealEdit");
    QLineEdit* out = f.edit(modelToReal ? "RealEdit" : "ReduceEdit");
    QVERIFY(in->isEnabled());
    QVERIFY(!out->isEnabled());
    TypeInto(in, input);
    QCOMPARE(in->text(), input);
    QCOMPARE(out->text(), output);
    QVERIFY(f.reporter.messages.isEmpty());
}

void MainFormTest::scaleFrenchSeparators()
{
    MainFormFixture f(kFrenchSeparators);
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("0,0"));
    PickItem(f.combo("ScaleComboBox"), 3);
    TypeInto(f.edit("RealEdit"), QStringLiteral("2.37")); // the point key types the comma
    QCOMPARE(f.edit("RealEdit")->text(), QStringLiteral("2,37"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("98,7"));
    QCOMPARE(f.labelText("HighUnitLabel"), QStringLiteral("2,54 mm"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("560,0 Ω"));
}

void MainFormTest::scaleEmptyOrMinus()
{
    MainFormFixture f;
    TypeInto(f.edit("RealEdit"), QStringLiteral("3"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("34.5"));
    PressKey(f.form.get(), Qt::Key_Backspace);
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("0.0"));
    f.edit("RealEdit")->setText(QStringLiteral("-")); // a lone minus can only be pasted
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("0.0"));

    ClickButton(f.control<QRadioButton>("ReduceRadioButton"));
    TypeInto(f.edit("ReduceEdit"), QString());
    QCOMPARE(f.edit("RealEdit")->text(), QStringLiteral("0.000"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void MainFormTest::scaleRadioButtonsChangeNoText()
{
    MainFormFixture f;
    TypeInto(f.edit("RealEdit"), QStringLiteral("1"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("11.5"));

    ClickButton(f.control<QRadioButton>("ReduceRadioButton"));
    QVERIFY(f.control<QRadioButton>("ReduceRadioButton")->isChecked());
    QVERIFY(!f.edit("RealEdit")->isEnabled());
    QVERIFY(f.edit("ReduceEdit")->isEnabled());
    QCOMPARE(f.edit("RealEdit")->text(), QStringLiteral("1"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("11.5"));

    // The direction now follows the reduced field: a model length typed goes back to metres.
    TypeInto(f.edit("ReduceEdit"), QStringLiteral("100"));
    QCOMPARE(f.edit("RealEdit")->text(), QStringLiteral("8.700"));

    ClickButton(f.control<QRadioButton>("RealRadioButton"));
    QVERIFY(f.edit("RealEdit")->isEnabled());
    QVERIFY(!f.edit("ReduceEdit")->isEnabled());
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("100"));
    TypeInto(f.edit("RealEdit"), QStringLiteral("2"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("23.0"));
}

void MainFormTest::scaleRecomputesOnScaleChoice()
{
    MainFormFixture f;
    TypeInto(f.edit("RealEdit"), QStringLiteral("1"));
    PickItem(f.combo("ScaleComboBox"), 12);
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("6.3"));
    PickItem(f.combo("ScaleComboBox"), 4);
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("31.3"));
}

void MainFormTest::scaleRunByOtherTabsLists()
{
    MainFormFixture f;
    TypeInto(f.edit("RealEdit"), QStringLiteral("1"));
    PickItem(f.combo("LedColorComboBox"), calc::LedColourIndex("whiteledstring"));
    PickItem(f.combo("RegulComboBox"), 1);
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("11.5"));
    QVERIFY(f.reporter.messages.isEmpty());

    // A bad text left in the scale field is reported again by a pick on another tab.
    f.edit("RealEdit")->setText(QStringLiteral("1..2"));
    QCOMPARE(f.reporter.messages.size(), 1);
    PickItem(f.combo("RegulComboBox"), 2);
    QVERIFY(f.reporter.messages.size() > 1);
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"1..2\" is an invalid float"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("11.5"));
}

void MainFormTest::keyFilter_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << false << "0123456789" << "0123456789";
    QTest::newRow("point") << false << "6.95" << "6.95";
    QTest::newRow("comma becomes point") << false << "6,95" << "6.95";
    QTest::newRow("letter dropped") << false << "1a2" << "12";
    QTest::newRow("letters minus blank plus e dropped") << false << "1a-b +e2" << "12";
    QTest::newRow("two separators typed") << false << "1..2" << "1..2";
    QTest::newRow("French point becomes comma") << true << "6.95" << "6,95";
    QTest::newRow("French comma") << true << "2,5" << "2,5";
    QTest::newRow("French letter dropped") << true << "1a2" << "12";
    QTest::newRow("French letters dropped") << true << "x9y" << "9";
}

// The rule holds in each of the five numeric fields, whatever widget holds the line edit.
void MainFormTest::keyFilter()
{
    QFETCH(bool, french);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MainFormFixture f(french ? kFrenchSeparators : kPointSeparators);
    for (const char* name : {"RealEdit", "LedVoltageComboBox", "VoltageRegulEdit", "CurrentRegulEdit", "ReduceEdit"}) {
        QWidget* field = f.control<QWidget>(name);
        if (field == f.edit("ReduceEdit"))
            ClickButton(f.control<QRadioButton>("ReduceRadioButton"));
        TypeInto(field, typed);
        QVERIFY2(FieldText(field) == shown, qPrintable(QStringLiteral("%1 shows %2").arg(name, FieldText(field))));
    }
    // Only "1.." and "1..2" are no numbers; no other text may reach the error report.
    for (const QString& message : std::as_const(f.reporter.messages))
        QVERIFY2(message.startsWith(QStringLiteral("\"1..")), qPrintable(message));

    // Backspace still deletes; Enter is no character of a number.
    PressKey(f.form.get(), Qt::Key_Backspace);
    QCOMPARE(f.edit("ReduceEdit")->text(), shown.chopped(1));
    PressKey(f.form.get(), Qt::Key_Return);
    QCOMPARE(f.edit("ReduceEdit")->text(), shown.chopped(1));
}

// Reaching a field with the keyboard selects its text; what is typed then goes through the rule.
void MainFormTest::keyFilterAfterTab()
{
    MainFormFixture f(kFrenchSeparators);
    auto* lowConsumption = f.control<QCheckBox>("LedLPCheckBox");
    ClickButton(lowConsumption);
    ClickButton(lowConsumption);
    QCOMPARE(QApplication::focusWidget(), lowConsumption);
    PressKey(f.form.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.combo("LedVoltageComboBox"));
    TypeKeys(f.form.get(), QStringLiteral("6.95"));
    QCOMPARE(f.combo("LedVoltageComboBox")->currentText(), QStringLiteral("6,95"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("270,0 Ω"));

    // In the regulator tab the current field follows its check box in the tab order.
    auto* currentE24 = f.control<QCheckBox>("CurrentRegulNormCheckBox");
    ClickButton(currentE24);
    ClickButton(currentE24);
    PressKey(f.form.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.edit("CurrentRegulEdit"));
    TypeKeys(f.form.get(), QStringLiteral("1a2.5"));
    QCOMPARE(f.edit("CurrentRegulEdit")->text(), QStringLiteral("12,5"));
    QVERIFY(f.reporter.messages.isEmpty());
}

// With the supply list dropped down, keys go to the list; whatever reaches the field then is
// still filtered, and a picked item is taken as it is.
void MainFormTest::keyFilterWithListOpen()
{
    MainFormFixture f(kFrenchSeparators);
    QComboBox* supply = f.combo("LedVoltageComboBox");
    TypeInto(supply, QStringLiteral("6"));
    PressKey(f.form.get(), Qt::Key_Down, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([supply] { return supply->view()->isVisible(); }));
    TypeKeys(f.form.get(), QStringLiteral("1a.5"));
    PressKey(f.form.get(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([supply] { return !supply->view()->isVisible(); }));
    QVERIFY2(!supply->currentText().contains(QLatin1Char('a')) && !supply->currentText().contains(QLatin1Char('.')),
             qPrintable(supply->currentText()));
    TypeKeys(f.form.get(), QStringLiteral("b.5"));
    QVERIFY2(supply->currentText().endsWith(QStringLiteral(",5")), qPrintable(supply->currentText()));
    QVERIFY(f.reporter.messages.isEmpty());

    PickItem(supply, 3);
    QCOMPARE(supply->currentText(), QStringLiteral("8"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("330,0 Ω"));
}

void MainFormTest::keyFilterOnInputMethodText_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("keypad decimal key") << "." << "5,";
    QTest::newRow("digit") << "7" << "57";
    QTest::newRow("dead key and letter") << QStringLiteral("ê") << "5";
    QTest::newRow("several characters") << "1.a5" << "51,5";
}

// Text composed by an input method is typed text too. It goes, as Qt sends it, to the focus
// object; for the supply field that is the list, which passes it on to its line edit.
void MainFormTest::keyFilterOnInputMethodText()
{
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    MainFormFixture f(kFrenchSeparators);
    for (const char* name : {"RealEdit", "LedVoltageComboBox", "VoltageRegulEdit", "CurrentRegulEdit"}) {
        QWidget* field = f.control<QWidget>(name);
        TypeInto(field, QStringLiteral("5"));
        QInputMethodEvent composing(QStringLiteral("^"), {});
        QApplication::sendEvent(QGuiApplication::focusObject(), &composing);
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QApplication::sendEvent(QGuiApplication::focusObject(), &commit);
        QVERIFY2(FieldText(field) == shown, qPrintable(QStringLiteral("%1 shows %2").arg(name, FieldText(field))));
    }
    QVERIFY(f.reporter.messages.isEmpty());
}

void MainFormTest::keyFilterLeavesShortcutsAndNavigation()
{
    MainFormFixture f(kFrenchSeparators);
    QWidget* window = f.form.get();
    QLineEdit* edit = f.edit("VoltageRegulEdit");
    TypeInto(edit, QStringLiteral("125"));
    PressKey(window, Qt::Key_Left);
    PressKey(window, Qt::Key_Left);
    PressKey(window, Qt::Key_Period);
    QCOMPARE(edit->text(), QStringLiteral("1,25"));
    PressKey(window, Qt::Key_Home);
    PressKey(window, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral(",25"));
    PressKey(window, Qt::Key_Z, Qt::ControlModifier); // undo
    QCOMPARE(edit->text(), QStringLiteral("1,25"));
    PressKey(window, Qt::Key_End);
    PressKey(window, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("1,2"));

    // Copy from one field and paste into another with the keyboard.
    PressKey(window, Qt::Key_A, Qt::ControlModifier);
    PressKey(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1,2"));
    QLineEdit* current = f.edit("CurrentRegulEdit");
    ClickInto(current);
    PressKey(window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(current->text(), QStringLiteral("1,2"));

    // A paste is not typed: the filter does not see it, the reading rule does.
    QApplication::clipboard()->setText(QStringLiteral("2.5"));
    PressKey(window, Qt::Key_A, Qt::ControlModifier);
    PressKey(window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(current->text(), QStringLiteral("2.5"));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"2.5\" is an invalid float"));

    // The same keys in the supply field, which sits inside a list.
    QComboBox* supply = f.combo("LedVoltageComboBox");
    TypeInto(supply, QStringLiteral("125"));
    PressKey(window, Qt::Key_Left);
    PressKey(window, Qt::Key_Left);
    PressKey(window, Qt::Key_Period);
    QCOMPARE(supply->currentText(), QStringLiteral("1,25"));
    PressKey(window, Qt::Key_Home);
    PressKey(window, Qt::Key_Delete);
    QCOMPARE(supply->currentText(), QStringLiteral(",25"));
    PressKey(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(supply->currentText(), QStringLiteral("1,25"));
    PressKey(window, Qt::Key_A, Qt::ControlModifier);
    PressKey(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1,25"));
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

void MainFormTest::badTextReachesErrorReport()
{
    MainFormFixture f;
    QLineEdit* real = f.edit("RealEdit");
    TypeInto(real, QStringLiteral("1.."));
    QCOMPARE(f.reporter.messages, QStringList{QStringLiteral("\"1..\" is an invalid float")});
    TypeKeys(real, QStringLiteral("2"));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"1..2\" is an invalid float"));
    // The field keeps what was typed, the output what it had.
    QCOMPARE(real->text(), QStringLiteral("1..2"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("11.5"));

    // After OK the window goes on: mending the text computes again.
    PressKey(real, Qt::Key_Backspace);
    PressKey(real, Qt::Key_Backspace);
    TypeKeys(real, QStringLiteral("5"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("17.2"));

    // A long text is quoted by its first 32 characters.
    const QString longText = QStringLiteral("1.2.345678901234567890123456789012345");
    real->setText(longText);
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"%1\" is an invalid float").arg(longText.left(32)));
}

void MainFormTest::regionalSettingsChange()
{
    MainFormFixture f(kFrenchSeparators);
    TypeInto(f.edit("RealEdit"), QStringLiteral("1,5"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("17,2"));

    f.current = kPointSeparators;
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(f.form.get(), &change);
    QCOMPARE(f.form->separators().decimal(), U'.');

    // "1,5" is no number any more; the comma key now types a point.
    PressKey(f.form.get(), Qt::Key_0);
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"1,50\" is an invalid float"));
    TypeInto(f.edit("RealEdit"), QStringLiteral("1,5"));
    QCOMPARE(f.edit("RealEdit")->text(), QStringLiteral("1.5"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("17.2"));
}

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
