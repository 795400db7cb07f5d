// The LEDs tab driven as a user drives it: the colour list, the supply, the two check boxes, the
// Chaîne de LED frame and the dissipation advice on the resistor labels. The arithmetic itself
// is the calculators' own test.
#include "main_form_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>

class LedTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void led_data();
    void led();
    void ledNoResistor_data();
    void ledNoResistor();
    void ledBadSupplyKeepsLabels();
    void ledAdvice();

    void ledChainFrame();

private:
    QTemporaryDir m_workDir;
};

namespace {

const QString kAdviceLead = QStringLiteral("Puissance dissipée\u00a0: ");

} // namespace

void LedTabTest::initTestCase()
{
    // An empty working folder: no translation files, the built-in texts.
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void LedTabTest::led_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("supply");
    QTest::addColumn<bool>("lowConsumption");
    QTest::addColumn<bool>("e24");
    QTest::addColumn<QString>("resistor");
    QTest::addColumn<QString>("current");
    // One row per control that feeds the section: the colour list, each check box; the two boxes
    // differ in a row, so that neither can stand in for the other.
    QTest::newRow("white 12 V") << calc::LedColourIndex("whiteledstring") << "12" << false << true
                                << "430.0 Ω"
                                << "19.8 mA";
    QTest::newRow("red 12 V exact") << calc::LedColourIndex("redledstring") << "12" << false << false
                                    << "515.0 Ω"
                                    << "20.0 mA";
    QTest::newRow("infra-red 12 V low exact")
        << calc::LedColourIndex("irledstring") << "12" << true << false << "5.2 kΩ"
        << "2.0 mA";
}

void LedTabTest::led()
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
    if (!e24)
        ClickButton(f.control<QCheckBox>("LedNormCheckBox"));
    QCOMPARE(f.control<QCheckBox>("LedLPCheckBox")->isChecked(), lowConsumption);
    QCOMPARE(f.control<QCheckBox>("LedNormCheckBox")->isChecked(), e24);
    QCOMPARE(f.labelText("LedResistorUnitLabel"), resistor);
    QCOMPARE(f.labelText("LedCurrentUnitLabel"), current);
    QVERIFY(f.reporter.messages.isEmpty());
}

void LedTabTest::ledNoResistor_data()
{
    QTest::addColumn<QString>("supply");
    QTest::addColumn<bool>("e24");
    QTest::newRow("empty, rounding on") << "" << true;
    QTest::newRow("exactly the forward voltage, off") << "1.7" << false;
}

void LedTabTest::ledNoResistor()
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
    QCOMPARE(f.labelText("LedResistorUnitLabel"),
             e24 ? QStringLiteral("560.0 Ω") : QStringLiteral("515.0 Ω"));
}

void LedTabTest::ledBadSupplyKeepsLabels()
{
    MainFormFixture f;
    QComboBox* supply = f.combo("LedVoltageComboBox");
    TypeInto(supply, QStringLiteral("5"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("180.0 Ω"));
    TypeKeys(supply, QStringLiteral(".."));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"5..\" is an invalid float"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("180.0 Ω"));
    QCOMPARE(f.labelText("LedCurrentUnitLabel"), QStringLiteral("18.3 mA"));
}

void LedTabTest::ledAdvice()
{
    MainFormFixture f(kFrenchSeparators);
    QLabel* resistor = f.control<QLabel>("LedResistorUnitLabel");
    const QString startAdvice = kAdviceLead + QStringLiteral("189,4 mW. Une résistance de 1/2 W suffit.");
    QCOMPARE(resistor->toolTip(), startAdvice);
    QCOMPARE(resistor->accessibleDescription(), startAdvice);

    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("20"));
    QCOMPARE(resistor->text(), QStringLiteral("1,0 kΩ"));
    QCOMPARE(resistor->toolTip(), kAdviceLead + QStringLiteral("334,9 mW. Une résistance de 1 W suffit."));

    // No advice while no resistor is shown.
    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("1"));
    QCOMPARE(resistor->text(), QStringLiteral("---"));
    QVERIFY(resistor->toolTip().isEmpty());
    QVERIFY(resistor->accessibleDescription().isEmpty());
    QVERIFY(f.control<QLabel>("LedCurrentUnitLabel")->toolTip().isEmpty());

    // A huge supply: no linear solution is sensible.
    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("1000"));
    QVERIFY(resistor->toolTip().endsWith(QStringLiteral("un montage linéaire n'est pas raisonnable.")));
}

void LedTabTest::ledChainFrame()
{
    MainFormFixture f(kFrenchSeparators);
    QSpinBox* count = f.control<QSpinBox>("LedChainCountSpinBox");
    QLabel* resistor = f.control<QLabel>("LedChainResistorUnitLabel");
    const auto current = [&] { return f.labelText("LedChainCurrentUnitLabel"); };
    const auto singleLed = [&] {
        return f.labelText("LedResistorUnitLabel") + QLatin1Char('|') + f.labelText("LedCurrentUnitLabel");
    };

    // Two red LEDs on 12 V: 8.6 V over 430 Ω.
    QCOMPARE(count->value(), 2);
    QCOMPARE(resistor->text(), QStringLiteral("430,0 Ω"));
    QCOMPARE(current(), QStringLiteral("20,0 mA"));
    const QString startAdvice = kAdviceLead + QStringLiteral("172,0 mW. Une résistance de 1/2 W suffit.");
    QCOMPARE(resistor->toolTip(), startAdvice);
    QCOMPARE(resistor->accessibleDescription(), startAdvice);
    QCOMPARE(singleLed(), QStringLiteral("560,0 Ω|18,4 mA"));

    ShowTabOf(count);
    // Stepped with the up arrow: three red LEDs take 5.1 V; 345 Ω goes up to 360 Ω.
    ClickAt(count, QPoint(count->width() - 6, 6)); // the up arrow
    QCOMPARE(count->value(), 3);
    QCOMPARE(resistor->text(), QStringLiteral("360,0 Ω"));
    QCOMPARE(current(), QStringLiteral("19,2 mA"));
    QCOMPARE(singleLed(), QStringLiteral("560,0 Ω|18,4 mA"));

    // Typed: ten red LEDs need 17 V, more than the supply.
    TypeInto(count, QStringLiteral("10"));
    QCOMPARE(count->value(), 10);
    QCOMPARE(resistor->text(), QStringLiteral("---"));
    QCOMPARE(current(), QString());
    QVERIFY(resistor->toolTip().isEmpty());
    QVERIFY(resistor->accessibleDescription().isEmpty());
    PressKey(f.form.get(), Qt::Key_Up);
    QCOMPARE(count->value(), 10);

    // The supply, colour and check boxes above feed the chain too.
    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("24"));
    QCOMPARE(resistor->text(), QStringLiteral("360,0 Ω"));
    QCOMPARE(current(), QStringLiteral("19,4 mA"));
    QCOMPARE(singleLed(), QStringLiteral("1,2 kΩ|18,6 mA"));
    QCheckBox* low = f.control<QCheckBox>("LedLPCheckBox");
    ClickButton(low);
    QCOMPARE(resistor->text(), QStringLiteral("3,6 kΩ"));
    QCOMPARE(current(), QStringLiteral("1,9 mA"));
    QCOMPARE(resistor->toolTip(), kAdviceLead + QStringLiteral("13,6 mW. Une résistance de 1/8 W suffit."));
    ClickButton(low);

    // Exactly the chain's forward voltage: two red LEDs on 3.4 V.
    TypeInto(count, QStringLiteral("2"));
    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("3.4"));
    QCOMPARE(resistor->text(), QStringLiteral("---"));
    QCOMPARE(current(), QString());
    QCOMPARE(singleLed(), QStringLiteral("91,0 Ω|18,7 mA"));
    PressKey(f.form.get(), Qt::Key_Backspace);
    TypeKeys(f.form.get(), QStringLiteral("5"));
    QCOMPARE(resistor->text(), QStringLiteral("5,1 Ω"));
    QCOMPARE(current(), QStringLiteral("19,6 mA"));

    // One bad supply text, one report: the chain does not read it a second time.
    TypeKeys(f.form.get(), QStringLiteral("."));
    QCOMPARE(f.reporter.messages, QStringList{QStringLiteral("\"3,5,\" is an invalid float")});
    QCOMPARE(resistor->text(), QStringLiteral("5,1 Ω"));
    ClickAt(count, QPoint(count->width() - 6, 6)); // the up arrow
    QCOMPARE(f.reporter.messages.size(), 2);
    QCOMPARE(resistor->text(), QStringLiteral("5,1 Ω"));

    // In the tab order the count follows the E24 box.
    ClickInto(count);
    PressKey(f.form.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.control<QCheckBox>("LedNormCheckBox"));
    PressKey(f.form.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), count);
}

QTEST_MAIN(LedTabTest)
#include "led_tab_test.moc"
