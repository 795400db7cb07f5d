// The Code de rail tab driven as a user drives it: a pick in the list reaches the calculator and
// the height its label. The height of every code is the calculators' own test.
#include "main_form_fixture.h"

#include <QDir>
#include <QTemporaryDir>

class RailTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void railHeight_data();
    void railHeight();

private:
    QTemporaryDir m_workDir;
};

void RailTabTest::initTestCase()
{
    // An empty working folder: no translation files, the built-in texts.
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void RailTabTest::railHeight_data()
{
    // The height of every code is the calculators' own test; here the first and the last item of
    // the list reach it.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("height");
    QTest::newRow("code 143") << 0 << QStringLiteral("3.63 mm");
    QTest::newRow("code 40") << 9 << QStringLiteral("1.02 mm");
}

void RailTabTest::railHeight()
{
    QFETCH(int, code);
    QFETCH(QString, height);
    MainFormFixture f;
    PickItem(f.combo("CodeComboBox"), code);
    QCOMPARE(f.labelText("HighUnitLabel"), height);
}

QTEST_MAIN(RailTabTest)
#include "rail_tab_test.moc"
