// The Vitesse frame of the scale tab and the Chaîne de LED frame of the LEDs tab, driven through
// the window as Qt delivers a user's clicks and keys.
#include "main_form_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>

class SpeedAndChainTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void speedFrame();
    void ledChainFrame();

private:
    QTemporaryDir m_workDir;
};

namespace {

QWindow* WindowOf(const MainFormFixture& f)
{
    return f.form->windowHandle();
}

// A left click at a point of a control (its middle by default), delivered to the window.
void Click(const MainFormFixture& f, QWidget* control, QPoint at = {})
{
    const QPoint local = at.isNull() ? control->rect().center() : at;
    QTest::mouseClick(WindowOf(f), Qt::LeftButton, Qt::NoModifier, control->mapTo(f.form.get(), local));
}

void ClickTab(const MainFormFixture& f, int page)
{
    QTabBar* bar = f.control<QTabWidget>("PageControl")->tabBar();
    Click(f, bar, bar->tabRect(page).center());
}

void Keys(const MainFormFixture& f, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(WindowOf(f), c.toLatin1());
}

void Key(const MainFormFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(WindowOf(f), key, modifiers);
}

// Clicks into a field, empties it as a user does (select all, delete) and types the text.
void TypeIn(const MainFormFixture& f, QWidget* field, const QString& text)
{
    Click(f, field);
    Key(f, Qt::Key_A, Qt::ControlModifier);
    Key(f, Qt::Key_Backspace);
    Keys(f, text);
}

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

    ClickTab(f, 0);
    // HO: 100 cm in 10 s stands for 31.32 km/h; at 80 km/h the model takes 3.915 s. The point
    // key types the locale's comma and a letter is dropped.
    TypeIn(f, time, QStringLiteral("10.0x"));
    QCOMPARE(QApplication::focusWidget(), time);
    QCOMPARE(time->text(), QStringLiteral("10,0"));
    QCOMPARE(realSpeed(), QStringLiteral("31,3 km/h"));
    QCOMPARE(timeForDistance(), QStringLiteral("---"));
    TypeIn(f, wanted, QStringLiteral("80"));
    QCOMPARE(timeForDistance(), QStringLiteral("3,9 s"));

    // The scale list comes before the new fields in the tab order; a step down to TT and one
    // more to N recomputes both results.
    Click(f, distance);
    Key(f, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.combo("ScaleComboBox"));
    Key(f, Qt::Key_Down);
    Key(f, Qt::Key_Down);
    QCOMPARE(f.combo("ScaleComboBox")->currentIndex(), 12);
    QCOMPARE(realSpeed(), QStringLiteral("57,6 km/h"));
    QCOMPARE(timeForDistance(), QStringLiteral("7,2 s"));
    Key(f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), distance);
    Key(f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), time);
    Key(f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), wanted);

    // A bad time is reported while the time is typed; the wanted speed still computes.
    QVERIFY(f.reporter.messages.isEmpty());
    TypeIn(f, time, QStringLiteral("1..2"));
    QCOMPARE(time->text(), QStringLiteral("1,,2"));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"1,,2\" is an invalid float"));
    QCOMPARE(realSpeed(), QStringLiteral("576,0 km/h")); // from "1,", the last readable time
    const qsizetype reports = f.reporter.messages.size();
    TypeIn(f, wanted, QStringLiteral("160"));
    QCOMPARE(timeForDistance(), QStringLiteral("3,6 s"));
    QCOMPARE(f.reporter.messages.size(), reports);

    // No distance: nothing to show.
    TypeIn(f, time, QStringLiteral("10"));
    TypeIn(f, distance, QString());
    QCOMPARE(realSpeed(), QStringLiteral("---"));
    QCOMPARE(timeForDistance(), QStringLiteral("---"));
    Keys(f, QStringLiteral("50"));
    QCOMPARE(realSpeed(), QStringLiteral("28,8 km/h"));
    QCOMPARE(timeForDistance(), QStringLiteral("1,8 s"));

    // The conversion above keeps working beside it.
    TypeIn(f, f.edit("RealEdit"), QStringLiteral("1"));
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

    ClickTab(f, 2);
    // Stepped with the up arrow: three red LEDs take 5.1 V; 345 Ω goes up to 360 Ω.
    Click(f, count, QPoint(count->width() - 6, 6));
    QCOMPARE(count->value(), 3);
    QCOMPARE(resistor->text(), QStringLiteral("360,0 Ω"));
    QCOMPARE(current(), QStringLiteral("19,2 mA"));
    QCOMPARE(singleLed(), QStringLiteral("560,0 Ω|18,4 mA"));

    // Typed: ten red LEDs need 17 V, more than the supply.
    TypeIn(f, count, QStringLiteral("10"));
    QCOMPARE(count->value(), 10);
    QCOMPARE(resistor->text(), QStringLiteral("---"));
    QCOMPARE(current(), QString());
    QVERIFY(resistor->toolTip().isEmpty());
    QVERIFY(resistor->accessibleDescription().isEmpty());
    Key(f, Qt::Key_Up);
    QCOMPARE(count->value(), 10);

    // The supply, colour and check boxes above feed the chain too.
    TypeIn(f, f.combo("LedVoltageComboBox"), QStringLiteral("24"));
    QCOMPARE(resistor->text(), QStringLiteral("360,0 Ω"));
    QCOMPARE(current(), QStringLiteral("19,4 mA"));
    QCOMPARE(singleLed(), QStringLiteral("1,2 kΩ|18,6 mA"));
    QCheckBox* low = f.control<QCheckBox>("LedLPCheckBox");
    Click(f, low, QPoint(8, low->height() / 2));
    QCOMPARE(resistor->text(), QStringLiteral("3,6 kΩ"));
    QCOMPARE(current(), QStringLiteral("1,9 mA"));
    QCOMPARE(resistor->toolTip(), kAdviceLead + QStringLiteral("13,6 mW. Une résistance de 1/8 W suffit."));
    Click(f, low, QPoint(8, low->height() / 2));

    // Exactly the chain's forward voltage: two red LEDs on 3.4 V.
    TypeIn(f, count, QStringLiteral("2"));
    TypeIn(f, f.combo("LedVoltageComboBox"), QStringLiteral("3.4"));
    QCOMPARE(resistor->text(), QStringLiteral("---"));
    QCOMPARE(current(), QString());
    QCOMPARE(singleLed(), QStringLiteral("91,0 Ω|18,7 mA"));
    Key(f, Qt::Key_Backspace);
    Keys(f, QStringLiteral("5"));
    QCOMPARE(resistor->text(), QStringLiteral("5,1 Ω"));
    QCOMPARE(current(), QStringLiteral("19,6 mA"));

    // One bad supply text, one report: the chain does not read it a second time.
    TypeIn(f, f.combo("LedVoltageComboBox"), QStringLiteral("1,,"));
    QCOMPARE(f.reporter.messages, QStringList{QStringLiteral("\"1,,\" is an invalid float")});
    QCOMPARE(resistor->text(), QStringLiteral("5,1 Ω"));
    Click(f, count, QPoint(count->width() - 6, 6));
    QCOMPARE(f.reporter.messages.size(), 2);
    QCOMPARE(resistor->text(), QStringLiteral("5,1 Ω"));

    // In the tab order the count follows the E24 box.
    Click(f, count);
    Key(f, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.control<QCheckBox>("LedNormCheckBox"));
    Key(f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), count);
}

QTEST_MAIN(SpeedAndChainTest)
#include "speed_and_chain_test.moc"
