// The real error box: its wording, icon, title and buttons; OK goes on, Cancel ends the program.
#include "app/forms/error_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

// Checks the wording that ErrorBoxText() builds from a table of messages, then drives a live box
// through MessageBoxReporter. Since report() blocks until the box is closed, both live tests queue
// a zero timer first, and its callback finds the active modal box and clicks a button. Cancel ends
// the whole process, so that test starts its own executable again as a child and judges it from
// outside by exit code and output.
class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    // okGoesOn() expects this name as the title of the box.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Corvane.vx")); }
    void text_data();
    void text();
    void okGoesOn();
    void cancelEndsTheProgram();
};

void ErrorBoxTest::text_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    const QString choices = QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                                           "Press Cancel to kill the program.");
    QTest::newRow("full stop added") << "\"1..2\" is an invalid float"
                                     << "\"1..2\" is an invalid float." + choices;
    QTest::newRow("full stop kept") << "Could not read \"a.po\"."
                                    << "Could not read \"a.po\"." + choices;
    // Every character stays; control characters show as their symbols, a NUL cuts nothing.
    const QString controls =
        QStringLiteral("\"1") + QChar(0) + QStringLiteral("2\t3\r\n\x1b\x1f\x7f\" is an invalid float");
    // A control code below 0x20 maps to U+2400 plus the code, so tab (9) gives U+2409 and escape
    // (0x1b) gives U+241B. Delete (0x7f) lies outside that run and has U+2421.
    QTest::newRow("control characters")
        << controls
        << QStringLiteral("\"1\u24002\u24093\u240d\u240a\u241b\u241f\u2421\" is an "
                          "invalid float.") +
               choices;
    // The line feed is not trimmed: it becomes its symbol, and the full stop follows that.
    QTest::newRow("control at the end") << QStringLiteral("\"5\n") << QStringLiteral("\"5\u240a.") + choices;
    // U+0080 lies above 0x7f and is left alone, and the tag is not escaped.
    QTest::newRow("other characters unchanged")
        << QStringLiteral("\"\u00e9\u0080\u20ac<b>\" is an invalid float")
        << QStringLiteral("\"\u00e9\u0080\u20ac<b>\" is an invalid float.") + choices;
}

void ErrorBoxTest::text()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void ErrorBoxTest::okGoesOn()
{
    QMessageBox* seen = nullptr;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    // Queued before report(), because the callback has to run inside the box's own event loop.
    // Capturing by reference works since report() keeps this function's locals alive meanwhile.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY((seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
        title = seen->windowTitle();
        text = seen->text();
        icon = seen->icon();
        buttons = seen->standardButtons();
        textFormat = seen->textFormat();
        // The click comes last: it closes the box, so its properties are copied out beforehand.
        seen->button(QMessageBox::Ok)->click();
    });
    MessageBoxReporter reporter;
    reporter.report(QStringLiteral("\"<b>1..2</b>\" is an invalid float"));
    // Proves the callback found a box; the pointer is not followed once report() has returned.
    QVERIFY(seen);
    QCOMPARE(title, QStringLiteral("Corvane.vx"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(text.startsWith(QStringLiteral("\"<b>1..2</b>\" is an invalid float.\n\nPress OK")));
    // A pasted tag is shown as typed, not taken for markup.
    QCOMPARE(textFormat, Qt::PlainText);
}

void ErrorBoxTest::cancelEndsTheProgram()
{
    // The variable tells the two roles of this one function apart; the parent sets it below.
    if (qEnvironmentVariableIsSet("CORVANE_CANCEL_CHILD")) {
        // The child: press Cancel; nothing after report() may run.
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
                ->button(QMessageBox::Cancel)
                ->click();
        });
        MessageBoxReporter reporter;
        reporter.report(QStringLiteral("boom"));
        // Reached if report() returns; the parent searches the child's output for this text.
        std::puts("still running");
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVANE_CANCEL_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Naming the function makes the child run this test alone, not the whole class.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("cancelEndsTheProgram")});
    QVERIFY(child.waitForFinished(30000));
    // NormalExit rules out a crash, which would also stop the child before its marker.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY(child.exitCode() != 0);
    QVERIFY(!child.readAllStandardOutput().contains("still running"));
}

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
