// The rail, LED and regulator tabs driven as a user drives them: each list, field and check box
// reaches its calculator and each result its label. The arithmetic itself is the calculators'
// own test.
#include "main_form_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>

// Builds a fresh MainFormFixture in each test, works its controls by simulated picks, clicks and
// typing, then compares the result labels and the messages caught by the fixture's reporter. Qt
// Test finds the private slots by name: a slot ending in _data fills the table for the slot of the
// same name, which then runs once per row. Columns are fetched by name and type, so an addColumn
// and its QFETCH must change together. The working directory is the state the tests share. Two
// outcomes must stay apart: an entry that needs no resistor shows "---" silently, while a text
// that is no number is reported and leaves the old results standing.
class CalculatorTabsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void railHeight_data();
    void railHeight();

    void led_data();
    void led();
    void ledNoResistor_data();
    void ledNoResistor();
    void ledBadSupplyKeepsLabels();

    void voltageRegulation_data();
    void voltageRegulation();
    void currentRegulation_data();
    void currentRegulation();
    void currentNotAbovePinCurrent_data();
    void currentNotAbovePinCurrent();
    void switchingRegulatorRecomputes();
    void badRegulatorTexts();
    void hugeExponentIsReported();

private:
    // Lives as long as the test object, so one directory serves the whole run and is deleted with
    // its contents at the end.
    QTemporaryDir m_workDir;
};

void CalculatorTabsTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void CalculatorTabsTest::railHeight_data()
{
    // The height of every code is the calculators' own test; here the first and the last item of
    // the list reach it.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("height");
    // The number is the position in the list, not the code. Codes are thousandths of an inch:
    // 0.143 × 25.4 = 3.632, shown as 3.63 mm.
    QTest::newRow("code 143") << 0 << QStringLiteral("3.63 mm");
    QTest::newRow("code 40") << 9 << QStringLiteral("1.02 mm");
}

void CalculatorTabsTest::railHeight()
{
    QFETCH(int, code);
    QFETCH(QString, height);
    MainFormFixture f;
    PickItem(f.combo("CodeComboBox"), code);
    QCOMPARE(f.labelText("HighUnitLabel"), height);
}

// Colours are looked up by key, so these rows survive a reordering of the colour list, unlike the
// regulator rows further down, which hold bare positions.
void CalculatorTabsTest::led_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("supply");
    QTest::addColumn<bool>("lowConsumption");
    QTest::addColumn<bool>("e24");
    QTest::addColumn<QString>("resistor");
    QTest::addColumn<QString>("current");
    // One row per control that feeds the section: the colour list, each check box; the two boxes
    // differ in a row, so that neither can stand in for the other.
    QTest::newRow("white 12 V") << calc::LedColourIndex("whiteledstring") << "12" << false << true << "430.0 Ω"
                                << "19.8 mA";
    // At 20 mA and 515 Ω the resistor takes 10.3 V, which leaves 1.7 V of the 12 V for the LED.
    // With rounding on, the same case gives 560 Ω.
    QTest::newRow("red 12 V exact") << calc::LedColourIndex("redledstring") << "12" << false << false << "515.0 Ω"
                                    << "20.0 mA";
    QTest::newRow("infra-red 12 V low exact") << calc::LedColourIndex("irledstring") << "12" << true << false
                                              << "5.2 kΩ" << "2.0 mA";
}

void CalculatorTabsTest::led()
{
    QFETCH(int, colour);
    QFETCH(QString, supply);
    QFETCH(bool, lowConsumption);
    QFETCH(bool, e24);
    QFETCH(QString, resistor);
    QFETCH(QString, current);

    MainFormFixture f;
    PickItem(f.combo("LedColorComboBox"), colour);
    TypeInto(f.combo("LedVoltageComboBox"), supply);
    if (lowConsumption)
        ClickButton(f.control<QCheckBox>("LedLPCheckBox"));
    // A click toggles, so it is made only where the row differs from the startup state: low
    // consumption off, rounding on. The two isChecked comparisons catch a changed default before
    // it can show up as a puzzling resistor value.
    if (!e24)
        ClickButton(f.control<QCheckBox>("LedNormCheckBox"));
    QCOMPARE(f.control<QCheckBox>("LedLPCheckBox")->isChecked(), lowConsumption);
    QCOMPARE(f.control<QCheckBox>("LedNormCheckBox")->isChecked(), e24);
    QCOMPARE(f.labelText("LedResistorUnitLabel"), resistor);
    QCOMPARE(f.labelText("LedCurrentUnitLabel"), current);
    QVERIFY(f.reporter.messages.isEmpty());
}

void CalculatorTabsTest::ledNoResistor_data()
{
    QTest::addColumn<QString>("supply");
    QTest::addColumn<bool>("e24");
    QTest::newRow("empty, rounding on") << "" << true;
    // No colour is picked in this test, so 1.7 V is the forward voltage of the colour selected at
    // startup. Nothing is left over for a resistor to drop.
    QTest::newRow("exactly the forward voltage, off") << "1.7" << false;
}

// Having no result is a normal state while typing, so the reporter must stay silent. The last step
// shows that the form recovers and still honours the check box: 10.3 V at 20 mA is 515 Ω exact, or
// 560 Ω rounded up.
void CalculatorTabsTest::ledNoResistor()
{
    QFETCH(QString, supply);
    QFETCH(bool, e24);
    MainFormFixture f;
    if (!e24)
        ClickButton(f.control<QCheckBox>("LedNormCheckBox"));
    TypeInto(f.combo("LedVoltageComboBox"), supply);
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("---"));
    QCOMPARE(f.labelText("LedCurrentUnitLabel"), QString());
    QVERIFY(f.reporter.messages.isEmpty());
    // Going on typing to a real supply brings the results back.
    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("12"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), e24 ? QStringLiteral("560.0 Ω") : QStringLiteral("515.0 Ω"));
}

void CalculatorTabsTest::ledBadSupplyKeepsLabels()
{
    MainFormFixture f;
    QComboBox* supply = f.combo("LedVoltageComboBox");
    TypeInto(supply, QStringLiteral("5"));
    // 5 V less 1.7 V leaves 3.3 V, and at 20 mA that is 165 Ω. Rounding goes up to 180 Ω although
    // 160 Ω is nearer, which keeps the current below 20 mA: 3.3 V / 180 Ω = 18.3 mA.
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("180.0 Ω"));
    // TypeKeys adds to the text already there, where TypeInto replaces it.
    TypeKeys(supply, QStringLiteral(".."));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"5..\" is an invalid float"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("180.0 Ω"));
    QCOMPARE(f.labelText("LedCurrentUnitLabel"), QStringLiteral("18.3 mA"));
}

void CalculatorTabsTest::voltageRegulation_data()
{
    QTest::addColumn<int>("regulator");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("e24");
    QTest::addColumn<QString>("resistor");
    QTest::addColumn<QString>("voltage");
    QTest::newRow("LM317 5 V") << 0 << "5" << true << "750.00 Ω" << "5.19 V";
    // The regulator supplies 5 V itself, so the resistor has to add 4 V; 4 V across 800 Ω is 5 mA,
    // the pin current named in the currentNotAbovePinCurrent rows.
    QTest::newRow("LM7805 9 V exact") << 1 << "9" << false << "800.00 Ω" << "9.00 V";
    // The wanted voltage equals the regulator's own output, so there is nothing to add and no
    // voltage is shown.
    QTest::newRow("LM7805 5 V") << 1 << "5" << true << "---" << "";
}

void CalculatorTabsTest::voltageRegulation()
{
    QFETCH(int, regulator);
    QFETCH(QString, wanted);
    QFETCH(bool, e24);
    QFETCH(QString, resistor);
    QFETCH(QString, voltage);

    MainFormFixture f;
    PickItem(f.combo("RegulComboBox"), regulator);
    if (!e24)
        ClickButton(f.control<QCheckBox>("VoltageRegulNormCheckBox"));
    TypeInto(f.edit("VoltageRegulEdit"), wanted);
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), resistor);
    QCOMPARE(f.labelText("VoltageRegulUnitLabel2"), voltage);
    // The current section is independent and still has no entry.
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("---"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void CalculatorTabsTest::currentRegulation_data()
{
    QTest::addColumn<int>("regulator");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("e24");
    QTest::addColumn<QString>("resistor");
    QTest::addColumn<QString>("current");
    QTest::newRow("LM317 10 mA exact") << 0 << "10" << false << "125.6 Ω" << "10.0 mA";
    // 12 V across 130 Ω is 92.3 mA; the rest of the 97.4 mA is the regulator's pin current, which
    // reaches the load as well.
    QTest::newRow("LM7812 100 mA") << 6 << "100" << true << "130.0 Ω" << "97.4 mA";
}

void CalculatorTabsTest::currentRegulation()
{
    QFETCH(int, regulator);
    QFETCH(QString, wanted);
    QFETCH(bool, e24);
    QFETCH(QString, resistor);
    QFETCH(QString, current);

    MainFormFixture f;
    PickItem(f.combo("RegulComboBox"), regulator);
    if (!e24)
        ClickButton(f.control<QCheckBox>("CurrentRegulNormCheckBox"));
    TypeInto(f.edit("CurrentRegulEdit"), wanted);
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), resistor);
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), current);
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("---"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void CalculatorTabsTest::currentNotAbovePinCurrent_data()
{
    QTest::addColumn<int>("regulator");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("e24");
    QTest::newRow("LM7805 at its pin current, exact") << 1 << "5" << false;
    QTest::newRow("LM7824 5.2 mA") << 9 << "5.2" << true;
}

// The pin current flows whatever the resistor is, so the resistor carries only the wanted current
// less that share. For 5 mA wanted and 5 mA from the pin the share is zero, and the division would
// have no finite result.
void CalculatorTabsTest::currentNotAbovePinCurrent()
{
    QFETCH(int, regulator);
    QFETCH(QString, wanted);
    QFETCH(bool, e24);
    MainFormFixture f;
    PickItem(f.combo("RegulComboBox"), regulator);
    if (!e24)
        ClickButton(f.control<QCheckBox>("CurrentRegulNormCheckBox"));
    TypeInto(f.edit("CurrentRegulEdit"), wanted);
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("---"));
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), QString());
    QVERIFY(f.reporter.messages.isEmpty());
}

void CalculatorTabsTest::switchingRegulatorRecomputes()
{
    MainFormFixture f;
    TypeInto(f.edit("VoltageRegulEdit"), QStringLiteral("5"));
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("100"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("750.00 Ω"));
    QCOMPARE(f.labelText("VoltageRegulUnitLabel2"), QStringLiteral("5.19 V"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("13.0 Ω"));
    // Nothing is typed again after this pick, so the new values can come only from the list's own
    // change recomputing both sections.
    PickItem(f.combo("RegulComboBox"), 1);
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("---"));
    QCOMPARE(f.labelText("VoltageRegulUnitLabel2"), QString());
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("56.0 Ω"));
    // 5 V across 56 Ω is 89.3 mA, plus the 5 mA pin current.
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), QStringLiteral("94.3 mA"));
}

void CalculatorTabsTest::badRegulatorTexts()
{
    MainFormFixture f;
    TypeInto(f.edit("VoltageRegulEdit"), QStringLiteral("5"));
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("10"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("130.0 Ω"));

    // A bad current text: the voltage section is freshly computed, the current one kept.
    TypeKeys(f.form.get(), QStringLiteral(".."));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"10..\" is an invalid float"));
    // Switching rounding off forces a recomputation while the current text is still bad. 720 Ω in
    // place of 750 Ω proves that the voltage section really was redone.
    ClickButton(f.control<QCheckBox>("VoltageRegulNormCheckBox"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("720.00 Ω"));
    QCOMPARE(f.labelText("VoltageRegulUnitLabel2"), QStringLiteral("5.04 V"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("130.0 Ω"));
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), QStringLiteral("9.7 mA"));

    // A bad voltage text: the voltage labels stay, the current section is computed without a
    // word about the voltage.
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("100"));
    ClickInto(f.edit("VoltageRegulEdit"));
    // A click may leave the cursor anywhere in the text; End makes the dots follow the 5, as the
    // expected message requires.
    PressKey(f.form.get(), Qt::Key_End);
    TypeKeys(f.form.get(), QStringLiteral(".."));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"5..\" is an invalid float"));
    // The bad voltage has been reported by now, so the count is taken here to show that the next
    // click adds no message.
    const qsizetype told = f.reporter.messages.size();
    ClickButton(f.control<QCheckBox>("CurrentRegulNormCheckBox"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("720.00 Ω"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("12.5 Ω"));
    QCOMPARE(f.reporter.messages.size(), told);
}

void CalculatorTabsTest::hugeExponentIsReported()
{
    MainFormFixture f;
    // Only a paste can bring an exponent; the result has no finite value.
    QApplication::clipboard()->setText(QStringLiteral("1e4931"));
    // Clicking gives the list's text field the focus, and Ctrl+A selects its text so that the
    // paste replaces it. The text arrives as a single change, hence exactly one message.
    ClickInto(f.combo("LedVoltageComboBox"));
    PressKey(f.form.get(), Qt::Key_A, Qt::ControlModifier);
    PressKey(f.form.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.combo("LedVoltageComboBox")->currentText(), QStringLiteral("1e4931"));
    QCOMPARE(f.reporter.messages.size(), 1);
    // The text is a well-formed number, so the complaint must be about its size. Even in an 80-bit
    // format reaching about 1.19e4932, dividing 1e4931 by 20 mA gives 5e4932, which overflows.
    QVERIFY(!f.reporter.messages.last().contains(QLatin1String("invalid float")));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("560.0 Ω"));

    // setText swaps the whole text in one change without key events, and the form still reacts,
    // with one more message.
    f.edit("RealEdit")->setText(QStringLiteral("1e5000"));
    QCOMPARE(f.reporter.messages.size(), 2);
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("0.0"));

    // Nothing shown ever reads "nan" or "inf".
    for (const QLabel* label : f.form->findChildren<QLabel*>()) {
        // A substring test over the captions too, on whichever tab they sit: a new caption with
        // "inf" inside a word would fail here.
        QVERIFY(!label->text().contains(QLatin1String("nan"), Qt::CaseInsensitive));
        QVERIFY(!label->text().contains(QLatin1String("inf"), Qt::CaseInsensitive));
    }
}

// Supplies a main with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(CalculatorTabsTest)
#include "calculator_tabs_test.moc"
