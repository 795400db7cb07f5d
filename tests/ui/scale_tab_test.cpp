// The Échelle tab driven as a user drives it: the length converter typed key by key in either
// direction, the Vitesse frame, and copying from the disabled output field.
#include "main_form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

class ScaleTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scaleTable_data();
    void scaleTable();
    void scaleFrenchSeparators();
    void scaleEmptyOrMinus();
    void scaleRadioButtonsChangeNoText();
    void scaleRecomputesOnScaleChoice();
    void scaleRunByOtherTabsLists();
    void disabledOutputFieldCopies();

    void speedFrame();

private:
    QTemporaryDir m_workDir;
};

void ScaleTabTest::initTestCase()
{
    // An empty working folder: no translation files, the built-in texts.
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void ScaleTabTest::scaleTable_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("modelToReal");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    const bool toModel = false, toReal = true;
    // The arithmetic of every scale is the calculators' own test; here a pick in the list and
    // each direction reach it, and the result lands in the other field.
    QTest::newRow("N 62.5 mm") << 12 << toReal << "62.5"
                               << "10.000";
    QTest::newRow("T 3 m") << 14 << toModel << "3"
                           << "6.8";
}

void ScaleTabTest::scaleTable()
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

void ScaleTabTest::scaleFrenchSeparators()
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

void ScaleTabTest::scaleEmptyOrMinus()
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

void ScaleTabTest::scaleRadioButtonsChangeNoText()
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

void ScaleTabTest::scaleRecomputesOnScaleChoice()
{
    MainFormFixture f;
    TypeInto(f.edit("RealEdit"), QStringLiteral("1"));
    PickItem(f.combo("ScaleComboBox"), 12);
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("6.3"));
    PickItem(f.combo("ScaleComboBox"), 4);
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("31.3"));
}

void ScaleTabTest::scaleRunByOtherTabsLists()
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

void ScaleTabTest::disabledOutputFieldCopies()
{
    MainFormFixture f;
    TypeInto(f.edit("RealEdit"), QStringLiteral("1000"));
    QLineEdit* output = f.edit("ReduceEdit");
    QCOMPARE(output->text(), QStringLiteral("11494.3"));
    QVERIFY(!output->isEnabled());
    QApplication::clipboard()->clear();

    QStringList offered;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* action : menu->actions())
            offered << action->text();
        menu->actions().first()->trigger();
        menu->close();
    });
    // A right click on the disabled field reaches the frame around it.
    ClickAt(output, output->rect().center(), Qt::RightButton);

    QCOMPARE(offered, QStringList{QStringLiteral("Copier")});
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("11494.3"));
}

void ScaleTabTest::speedFrame()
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

QTEST_MAIN(ScaleTabTest)
#include "scale_tab_test.moc"
