// The Régulateurs tab driven as a user drives it: the regulator list, each section's field and
// E24 box, the two sections standing apart when one holds a bad text, and the dissipation
// advice. The arithmetic itself is the calculators' own test.
#include "main_form_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>

class RegulatorTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void regulation_data();
    void regulation();
    void switchingRegulatorRecomputes();
    void badRegulatorTexts();
    void regulatorSectionsStandApart();
    void regulatorSharedControlsReportTheFirstBadField();
    void regulatorAdvice();

private:
    QTemporaryDir m_workDir;
};

namespace {

const QString kAdviceLead = QStringLiteral("Puissance dissipée\u00a0: ");
const QString kVoltageError = QStringLiteral("\"abc\" is an invalid float");

} // namespace

void RegulatorTabTest::initTestCase()
{
    // An empty working folder: no translation files, the built-in texts.
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void RegulatorTabTest::regulation_data()
{
    // One section at a time: the regulator list, the section's own E24 box and field reach its
    // two labels, and the other section stays without an entry.
    QTest::addColumn<QByteArray>("section"); // the first part of the section's control names
    QTest::addColumn<int>("regulator");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("e24");
    QTest::addColumn<QString>("resistor");
    QTest::addColumn<QString>("result");
    const QByteArray voltage("VoltageRegul"), current("CurrentRegul");
    QTest::newRow("LM317 5 V") << voltage << 0 << "5" << true << "750.00 Ω"
                               << "5.19 V";
    QTest::newRow("LM7805 9 V exact") << voltage << 1 << "9" << false << "800.00 Ω"
                                      << "9.00 V";
    QTest::newRow("LM7805 5 V") << voltage << 1 << "5" << true << "---"
                                << "";
    QTest::newRow("LM317 10 mA exact") << current << 0 << "10" << false << "125.6 Ω"
                                       << "10.0 mA";
    QTest::newRow("LM7812 100 mA") << current << 6 << "100" << true << "130.0 Ω"
                                   << "97.4 mA";
    // A current not above the regulator's own pin current needs no resistor.
    QTest::newRow("LM7805 at its pin current, exact") << current << 1 << "5" << false << "---"
                                                      << "";
    QTest::newRow("LM7824 5.2 mA") << current << 9 << "5.2" << true << "---"
                                   << "";
}

void RegulatorTabTest::regulation()
{
    QFETCH(QByteArray, section);
    QFETCH(int, regulator);
    QFETCH(QString, wanted);
    QFETCH(bool, e24);
    QFETCH(QString, resistor);
    QFETCH(QString, result);
    const QByteArray other = section == "VoltageRegul" ? "CurrentRegul" : "VoltageRegul";

    MainFormFixture f;
    PickItem(f.combo("RegulComboBox"), regulator);
    if (!e24)
        ClickButton(f.control<QCheckBox>((section + "NormCheckBox").constData()));
    TypeInto(f.edit((section + "Edit").constData()), wanted);
    QCOMPARE(f.labelText((section + "ResistorUnitLabel").constData()), resistor);
    QCOMPARE(f.labelText((section + "UnitLabel2").constData()), result);
    QCOMPARE(f.labelText((other + "ResistorUnitLabel").constData()), QStringLiteral("---"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void RegulatorTabTest::switchingRegulatorRecomputes()
{
    MainFormFixture f;
    TypeInto(f.edit("VoltageRegulEdit"), QStringLiteral("5"));
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("100"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("750.00 Ω"));
    QCOMPARE(f.labelText("VoltageRegulUnitLabel2"), QStringLiteral("5.19 V"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("13.0 Ω"));
    PickItem(f.combo("RegulComboBox"), 1);
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("---"));
    QCOMPARE(f.labelText("VoltageRegulUnitLabel2"), QString());
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("56.0 Ω"));
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), QStringLiteral("94.3 mA"));
}

void RegulatorTabTest::badRegulatorTexts()
{
    MainFormFixture f;
    TypeInto(f.edit("VoltageRegulEdit"), QStringLiteral("5"));
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("10"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("130.0 Ω"));

    // A bad current text: the voltage section is freshly computed, the current one kept.
    TypeKeys(f.form.get(), QStringLiteral(".."));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"10..\" is an invalid float"));
    ClickButton(f.control<QCheckBox>("VoltageRegulNormCheckBox"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("720.00 Ω"));
    QCOMPARE(f.labelText("VoltageRegulUnitLabel2"), QStringLiteral("5.04 V"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("130.0 Ω"));
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), QStringLiteral("9.7 mA"));

    // A bad voltage text: the voltage labels stay, the current section is computed without a
    // word about the voltage.
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("100"));
    ClickInto(f.edit("VoltageRegulEdit"));
    PressKey(f.form.get(), Qt::Key_End);
    TypeKeys(f.form.get(), QStringLiteral(".."));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"5..\" is an invalid float"));
    const qsizetype told = f.reporter.messages.size();
    ClickButton(f.control<QCheckBox>("CurrentRegulNormCheckBox"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("720.00 Ω"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("12.5 Ω"));
    QCOMPARE(f.reporter.messages.size(), told);
}

void RegulatorTabTest::regulatorSectionsStandApart()
{
    MainFormFixture f;
    PasteInto(f.edit("VoltageRegulEdit"), QStringLiteral("abc"));
    QCOMPARE(f.reporter.messages, QStringList{kVoltageError});

    // Typing a current computes its section and brings up no box about the voltage.
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("20"));
    QCOMPARE(f.edit("CurrentRegulEdit")->text(), QStringLiteral("20"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("68.0 Ω"));
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), QStringLiteral("18.4 mA"));
    ClickButton(f.control<QCheckBox>("CurrentRegulNormCheckBox"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("62.7 Ω"));
    QCOMPARE(f.reporter.messages.size(), 1);
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("---"));

    // The voltage section's own check box tells of its bad text again.
    ClickButton(f.control<QCheckBox>("VoltageRegulNormCheckBox"));
    QCOMPARE(f.reporter.messages, (QStringList{kVoltageError, kVoltageError}));

    // Mending the voltage computes it; then a bad current keeps the voltage section and its own
    // last results, and speaks only when the current field is edited.
    TypeInto(f.edit("VoltageRegulEdit"), QStringLiteral("5"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("720.00 Ω"));
    QCOMPARE(f.reporter.messages.size(), 2);
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("1..5"));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"1..5\" is an invalid float"));
    const qsizetype told = f.reporter.messages.size();
    // What "1." gave: 1 mA.
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("1.3 kΩ"));
    TypeInto(f.edit("VoltageRegulEdit"), QStringLiteral("12"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("2.06 kΩ"));
    QCOMPARE(f.reporter.messages.size(), told);
}

void RegulatorTabTest::regulatorSharedControlsReportTheFirstBadField()
{
    MainFormFixture f;
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("100"));
    PasteInto(f.edit("VoltageRegulEdit"), QStringLiteral("abc"));
    QCOMPARE(f.reporter.messages, QStringList{kVoltageError});

    // Another regulator: the current section follows it, and the voltage's bad text is told once.
    PickItem(f.combo("RegulComboBox"), 1);
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("56.0 Ω"));
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), QStringLiteral("94.3 mA"));
    QCOMPARE(f.reporter.messages, (QStringList{kVoltageError, kVoltageError}));
}

void RegulatorTabTest::regulatorAdvice()
{
    MainFormFixture f;
    QLabel* voltageResistor = f.control<QLabel>("VoltageRegulResistorUnitLabel");
    QLabel* currentResistor = f.control<QLabel>("CurrentRegulResistorUnitLabel");
    QVERIFY(voltageResistor->toolTip().isEmpty());
    QVERIFY(currentResistor->toolTip().isEmpty());

    TypeInto(f.edit("VoltageRegulEdit"), QStringLiteral("5"));
    QCOMPARE(voltageResistor->toolTip(),
             kAdviceLead + QStringLiteral("20.7 mW. Une résistance de 1/8 W suffit."));
    TypeInto(f.edit("CurrentRegulEdit"), QStringLiteral("1000"));
    QCOMPARE(currentResistor->toolTip(),
             kAdviceLead + QStringLiteral("1.2 W. Une résistance de 3 W suffit."));

    // Switching to the LM7805 leaves no voltage resistor at 5 V, and no advice with it.
    PickItem(f.combo("RegulComboBox"), 1);
    QCOMPARE(voltageResistor->text(), QStringLiteral("---"));
    QVERIFY(voltageResistor->toolTip().isEmpty());
    QVERIFY(!currentResistor->toolTip().isEmpty());
}

QTEST_MAIN(RegulatorTabTest)
#include "regulator_tab_test.moc"
