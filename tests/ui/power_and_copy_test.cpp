// The dissipation advice on the resistor labels and copying results, driven as a user does.
#include "main_form_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

// Types values into the main window's fields and checks two things around the results: the tooltip
// that advises a resistor wattage, and the ways a result can be copied to the clipboard. Each test
// builds its own window, so entries never carry over, but the working folder set at the start and
// the clipboard are shared by the whole run.
class PowerAndCopyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ledAdvice();
    void regulatorAdvice();
    void resultLabelsSelectableWithoutTabStop();
    void disabledOutputFieldCopies();

private:
    QTemporaryDir m_workDir;
};

namespace {
// The no-break space before the colon is part of the compared text; a plain space here would fail
// each advice check.
const QString kLead = QStringLiteral("Puissance dissipée\u00a0: ");
}

// Runs before the tests. An empty current folder holds no translation files, so the French texts
// compared below are the built-in ones.
void PowerAndCopyTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void PowerAndCopyTest::ledAdvice()
{
    MainFormFixture f(kFrenchSeparators);
    QLabel* resistor = f.control<QLabel>("LedResistorUnitLabel");
    const QString startAdvice = kLead + QStringLiteral("189,4 mW. Une résistance de 1/2 W suffit.");
    QCOMPARE(resistor->toolTip(), startAdvice);
    QCOMPARE(resistor->accessibleDescription(), startAdvice);

    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("20"));
    QCOMPARE(resistor->text(), QStringLiteral("1,0 kΩ"));
    // 334.9 mW would fit under 1/2 W, yet 1 W is expected: the advised rating keeps a margin over
    // the computed power.
    QCOMPARE(resistor->toolTip(), kLead + QStringLiteral("334,9 mW. Une résistance de 1 W suffit."));

    // No advice while no resistor is shown.
    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("1"));
    QCOMPARE(resistor->text(), QStringLiteral("---"));
    QVERIFY(resistor->toolTip().isEmpty());
    QVERIFY(resistor->accessibleDescription().isEmpty());
    QVERIFY(f.control<QLabel>("LedCurrentUnitLabel")->toolTip().isEmpty());

    // A huge supply: no linear solution is sensible.
    TypeInto(f.combo("LedVoltageComboBox"), QStringLiteral("1000"));
    // Only the end of the sentence is compared, so the power figure before it is left open.
    QVERIFY(resistor->toolTip().endsWith(QStringLiteral("un montage linéaire n'est pas raisonnable.")));
}

void PowerAndCopyTest::regulatorAdvice()
{
    MainFormFixture f;
    QLabel* voltageResistor = f.control<QLabel>("VoltageRegulResistorUnitLabel");
    QLabel* currentResistor = f.control<QLabel>("CurrentRegulResistorUnitLabel");
    QVERIFY(voltageResistor->toolTip().isEmpty());
    QVERIFY(currentResistor->toolTip().isEmpty());

    TypeInto(f.edit("VoltageRegulEdit"), QStringLiteral("5"));
    // At 5 V the LM317 takes 750 Ω and gives 5.19 V. Less its 1.25 V reference, 3.94 V stands
    // across the resistor: 3.94² / 750 = 20.7 mW.
    QCOMPARE(voltageResistor->toolTip(), kLead + QStringLiteral("20.7 mW. Une résistance de 1/8 W suffit."));
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("1000"));
    QCOMPARE(currentResistor->toolTip(), kLead + QStringLiteral("1.2 W. Une résistance de 3 W suffit."));

    // Switching to the LM7805 leaves no voltage resistor at 5 V, and no advice with it.
    PickItem(f.combo("RegulComboBox"), 1);
    QCOMPARE(voltageResistor->text(), QStringLiteral("---"));
    QVERIFY(voltageResistor->toolTip().isEmpty());
    QVERIFY(!currentResistor->toolTip().isEmpty());
}

void PowerAndCopyTest::resultLabelsSelectableWithoutTabStop()
{
    MainFormFixture f;
    for (const char* name : {"HighUnitLabel", "LedResistorUnitLabel", "LedCurrentUnitLabel",
                             "VoltageRegulResistorUnitLabel", "VoltageRegulUnitLabel2",
                             "CurrentRegulResistorUnitLabel", "CurrentRegulUnitLabel2"}) {
        const QLabel* label = f.control<QLabel>(name);
        QVERIFY2(label->textInteractionFlags() & Qt::TextSelectableByMouse, name);
        QVERIFY2(!(label->focusPolicy() & Qt::TabFocus), name);
    }

    // Select a result with the mouse and copy it with the keyboard.
    QLabel* height = f.control<QLabel>("HighUnitLabel");
    ShowTabOf(height);
    // The double click goes to the window, so the point inside the label is mapped to form
    // coordinates. It selects the word under it, not the whole text.
    QTest::mouseDClick(f.form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       height->mapTo(f.form.get(), QPoint(height->width() - 30, height->height() / 2)));
    QVERIFY(height->hasSelectedText());
    PressKey(f.form.get(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!QApplication::clipboard()->text().isEmpty());
    // An empty string is contained in any text, so this proves something only after the check
    // above.
    QVERIFY(height->text().contains(QApplication::clipboard()->text()));
}

void PowerAndCopyTest::disabledOutputFieldCopies()
{
    MainFormFixture f;
    TypeInto(f.edit("RealEdit"), QStringLiteral("1000"));
    QLineEdit* output = f.edit("ReduceEdit");
    QCOMPARE(output->text(), QStringLiteral("11494.3"));
    QVERIFY(!output->isEnabled());
    // Emptied so that the value found at the end can only come from the menu's action.
    QApplication::clipboard()->clear();

    QStringList offered;
    // Queued before the click because the list is compared right after it: the menu must be found,
    // read and closed while the click is still being handled.
    QTimer::singleShot(0, [&] {
        // On a timeout this leaves only the lambda; the list then stays empty and the comparison
        // below fails the test.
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

QTEST_MAIN(PowerAndCopyTest)
#include "power_and_copy_test.moc"
