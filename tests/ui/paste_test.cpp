// Pastes longer than a line edit's default limit of 32767 characters: the whole text is read,
// never a part of it. Driven through the window: a click into the field, Ctrl+A and Ctrl+V.
#include "main_form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>

class PasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void longPasteIsReadWhole_data();
    void longPasteIsReadWhole();

private:
    QTemporaryDir m_workDir;
};

namespace {

// Clicks into the field, selects all and pastes the text over it.
void PasteOver(QWidget* field, const QString& text)
{
    ClickInto(field);
    QApplication::clipboard()->setText(text);
    PressKey(field, Qt::Key_A, Qt::ControlModifier);
    PressKey(field, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

void PasteTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void PasteTest::longPasteIsReadWhole_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("shown"); // 10 s at HO
    const QString zeros = QString(32766, QLatin1Char('0'));
    // The exponent starts at the 32767th character, the last one a line edit takes by default.
    QTest::newRow("exponent past the default limit") << zeros + QStringLiteral("1e3") << QStringLiteral("313.2 km/h");
    QTest::newRow("digits past the default limit") << zeros + QStringLiteral("100") << QStringLiteral("31.3 km/h");
    // Far past it, and a text that is no number there: the error names it, nothing is read.
    QTest::newRow("100000 characters") << QString(99997, QLatin1Char('0')) + QStringLiteral("1e3")
                                       << QStringLiteral("313.2 km/h");
    QTest::newRow("letter past the default limit") << zeros + QStringLiteral("1x") << QString();
}

void PasteTest::longPasteIsReadWhole()
{
    QFETCH(QString, distance);
    QFETCH(QString, shown);
    MainFormFixture f;
    QLineEdit* distanceEdit = f.edit("DistanceEdit");
    PasteOver(f.edit("TimeEdit"), QStringLiteral("10"));
    PasteOver(distanceEdit, QStringLiteral("1"));
    const QString before = f.labelText("RealSpeedResultLabel");
    QCOMPARE(before, QStringLiteral("0.3 km/h"));

    PasteOver(distanceEdit, distance);
    if (shown.isEmpty()) {
        // The error box (its quote is cut to 32 characters), and the result as it was before.
        QVERIFY(!f.reporter.messages.isEmpty());
        for (const QString& message : f.reporter.messages)
            QCOMPARE(message, QStringLiteral("\"%1\" is an invalid float").arg(distance.left(32)));
        QCOMPARE(f.labelText("RealSpeedResultLabel"), before);
    } else {
        QCOMPARE(f.labelText("RealSpeedResultLabel"), shown);
        QVERIFY(f.reporter.messages.isEmpty());
    }
    QCOMPARE(distanceEdit->text(), distance);
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
