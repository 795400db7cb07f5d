// The Vitesse frame of the scale tab and the Chaîne de LED frame of the LEDs tab, driven through
// the window as Qt delivers a user's clicks and keys.
#include "main_form_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>

class SpeedAndChainTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void speedFrame();
    void ledChainFrame();
    void screenReaderNames();

private:
    QTemporaryDir m_workDir;
};

namespace {

const QString kAdviceLead = QStringLiteral("Puissance dissipée\u00a0: ");

} // namespace

void SpeedAndChainTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void SpeedAndChainTest::speedFrame()
{
    MainFormFixture f(kFrenchSeparators);
    QLineEdit* distance = f.edit("DistanceEdit");
    QLineEdit* time = f.edit("TimeEdit");
    QLineEdit* wanted = f.edit("WantedSpeedEdit");
    const auto realSpeed = [&] { return f.labelText("RealSpeedResultLabel"); };
    const auto timeForDistance = [&] { return f.labelText("TimeForDistanceResultLabel"); };

    QCOMPARE(distance->text(), QStringLiteral("100"));
    QVERIFY(time->text().isEmpty());
    QVERIFY(wanted->text().isEmpty());
    QCOMPARE(realSpeed(), QStringLiteral("---"));
    QCOMPARE(timeForDistance(), QStringLiteral("---"));

    ShowTabOf(time);
    // HO: 100 cm in 10 s stands for 31.32 km/h; at 80 km/h the model takes 3.915 s. The point
    // key types the locale's comma and a letter is dropped.
    TypeInto(time, QStringLiteral("10.0x"));
    QCOMPARE(QApplication::focusWidget(), time);
    QCOMPARE(time->text(), QStringLiteral("10,0"));
    QCOMPARE(realSpeed(), QStringLiteral("31,3 km/h"));
    QCOMPARE(timeForDistance(), QStringLiteral("---"));
    TypeInto(wanted, QStringLiteral("80"));
    QCOMPARE(timeForDistance(), QStringLiteral("3,9 s"));

    // The scale list comes before the new fields in the tab order; a step down to TT and one
    // more to N recomputes both results.
    ClickInto(distance);
    PressKey(f.form.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.combo("ScaleComboBox"));
    PressKey(f.form.get(), Qt::Key_Down);
    PressKey(f.form.get(), Qt::Key_Down);
    QCOMPARE(f.combo("ScaleComboBox")->currentIndex(), 12);
    QCOMPARE(realSpeed(), QStringLiteral("57,6 km/h"));
    QCOMPARE(timeForDistance(), QStringLiteral("7,2 s"));
    PressKey(f.form.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), distance);
    PressKey(f.form.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), time);
    PressKey(f.form.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), wanted);

    // A bad time is reported while the time is typed; the wanted speed still computes.
    QVERIFY(f.reporter.messages.isEmpty());
    TypeInto(time, QStringLiteral("1..2"));
    QCOMPARE(time->text(), QStringLiteral("1,,2"));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"1,,2\" is an invalid float"));
    QCOMPARE(realSpeed(), QStringLiteral("576,0 km/h")); // from "1,", the last readable time
    const qsizetype reports = f.reporter.messages.size();
    TypeInto(wanted, QStringLiteral("160"));
    QCOMPARE(timeForDistance(), QStringLiteral("3,6 s"));
    QCOMPARE(f.reporter.messages.size(), reports);

    // With the bad time still there, a new scale still moves the other result, and each change
    // tells the error once.
    ClickInto(distance);
    PressKey(f.form.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    PressKey(f.form.get(), Qt::Key_Up);
    QCOMPARE(f.combo("ScaleComboBox")->currentIndex(), 11);
    QCOMPARE(timeForDistance(), QStringLiteral("2,7 s"));
    QCOMPARE(f.reporter.messages.size(), reports + 1);
    QCOMPARE(realSpeed(), QStringLiteral("576,0 km/h"));
    PressKey(f.form.get(), Qt::Key_Down);
    QCOMPARE(f.reporter.messages.size(), reports + 2);

    // No distance: nothing to show.
    TypeInto(time, QStringLiteral("10"));
    TypeInto(distance, QString());
    QCOMPARE(realSpeed(), QStringLiteral("---"));
    QCOMPARE(timeForDistance(), QStringLiteral("---"));
    TypeKeys(f.form.get(), QStringLiteral("50"));
    QCOMPARE(realSpeed(), QStringLiteral("28,8 km/h"));
    QCOMPARE(timeForDistance(), QStringLiteral("1,8 s"));

    // The conversion above keeps working beside it.
    TypeInto(f.edit("RealEdit"), QStringLiteral("1"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("6,3"));
    QCOMPARE(realSpeed(), QStringLiteral("28,8 km/h"));
}

void SpeedAndChainTest::ledChainFrame()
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

void SpeedAndChainTest::screenReaderNames()
{
    MainFormFixture f;
    const auto name = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    const auto labelledBy = [](QWidget* control) {
        QStringList labels;
        for (const auto& relation : QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        return labels;
    };
    // Fields: named by their caption, with their unit as description.
    const std::tuple<const char*, QString, QString> fields[] = {
        {"DistanceEdit", QStringLiteral("Distance"), QStringLiteral("cm")},
        {"TimeEdit", QStringLiteral("Temps"), QStringLiteral("s")},
        {"WantedSpeedEdit", QStringLiteral("Vitesse voulue"), QStringLiteral("km/h")},
        {"LedChainCountSpinBox", QStringLiteral("Nombre en série"), QString()},
    };
    for (const auto& [control, caption, unit] : fields) {
        QWidget* field = f.control<QWidget>(control);
        QCOMPARE(name(field), caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), unit);
    }
    // Results: labelled by their caption, named by their value.
    const std::pair<const char*, QString> results[] = {
        {"RealSpeedResultLabel", QStringLiteral("Vitesse réelle")},
        {"TimeForDistanceResultLabel", QStringLiteral("Temps pour la distance")},
        {"LedChainResistorUnitLabel", QStringLiteral("Résistance conseillée")},
        {"LedChainCurrentUnitLabel", QStringLiteral("Courant")},
    };
    TypeInto(f.edit("TimeEdit"), QStringLiteral("10"));
    for (const auto& [control, caption] : results) {
        QLabel* result = f.control<QLabel>(control);
        QVERIFY2(labelledBy(result).contains(caption), control);
        QCOMPARE(name(result), result->text());
    }
    QCOMPARE(name(f.control<QLabel>("RealSpeedResultLabel")), QStringLiteral("31.3 km/h"));
    // An empty result is announced by its caption, not by the frame's title.
    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("3"));
    QCOMPARE(f.labelText("LedChainCurrentUnitLabel"), QString());
    QCOMPARE(name(f.control<QLabel>("LedChainCurrentUnitLabel")), QStringLiteral("Courant"));
}

QTEST_MAIN(SpeedAndChainTest)
#include "speed_and_chain_test.moc"
