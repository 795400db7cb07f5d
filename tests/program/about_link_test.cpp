// The About window's address as a user meets it in the running program on an X display: opened
// with the keyboard through the desktop's "open" action (xdg-open, replaced here by a recorder),
// the window staying open, and Enter on OK still closing it; an address that no helper could
// open is told in a box.
#include "program_testing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class AboutLinkTest : public QObject {
    Q_OBJECT

private slots:
    void keyboardOpensAddress();
    void unopenedAddressIsTold_data();
    void unopenedAddressIsTold();
};

namespace {

QStringList Recorded(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

void AboutLinkTest::keyboardOpensAddress()
{
    if (const QByteArray missing = MissingForProgramTest({"xdotool"}); !missing.isEmpty())
        QSKIP(missing.constData());

    QTemporaryDir binDir;
    QTemporaryDir runtimeDir;
    QVERIFY(binDir.isValid() && runtimeDir.isValid());
    QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString record = binDir.filePath(QStringLiteral("opened.txt"));
    QFile opener(binDir.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n").arg(record).toUtf8());
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       binDir.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CORVANE_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    const qint64 pid = program.processId();
    QVERIFY(WaitUntil([&] { return WindowsOf(pid).size() == 1; }));
    const QString mainWindow = WindowsOf(pid).first();

    // "À propos..." lies at 16,416 (136 x 40) in the main window.
    Xdotool({"mousemove", "--window", mainWindow, "84", "436", "click", "1"});
    QVERIFY(WaitUntil([&] { return WindowsOf(pid).size() == 2; }));
    const QString about = NewWindow(WindowsOf(pid), {mainWindow});
    QVERIFY2(WaitUntil([&] { return FocusedWindow() == about; }), "the About window never had the focus");

    // The window opens on OK; Tab reaches the address, Enter and then Space open it.
    Xdotool({"key", "Tab", "Return"});
    QVERIFY(WaitUntil([&] { return Recorded(record).size() == 1; }));
    Xdotool({"key", "space"});
    QVERIFY(WaitUntil([&] { return Recorded(record).size() == 2; }));
    QCOMPARE(Recorded(record), (QStringList{"https://corvane.example/", "https://corvane.example/"}));
    QCOMPARE(WindowsOf(pid).size(), 2);

    // Back to OK, whose Enter closes the window.
    Xdotool({"key", "Tab", "Return"});
    QVERIFY(WaitUntil([&] { return WindowsOf(pid).size() == 1; }));
    QCOMPARE(Recorded(record).size(), 2);
    program.kill();
    program.waitForFinished(5000);
}

void AboutLinkTest::unopenedAddressIsTold_data()
{
    // The only program on the path named xdg-open, or none: then no browser is found at all.
    QTest::addColumn<QByteArray>("helper");
    QTest::newRow("no helper and no browser") << QByteArray();
    // xdg-open runs but finds nothing to open the address with, as on a desktop without a browser.
    QTest::newRow("helper that fails")
        << QByteArray("#!/bin/sh\nsleep 0.2\necho 'xdg-open: no method available' >&2\nexit 3\n");
    QTest::newRow("helper killed") << QByteArray("#!/bin/sh\nkill -9 $$\n");
}

void AboutLinkTest::unopenedAddressIsTold()
{
    QFETCH(QByteArray, helper);
    if (const QByteArray missing = MissingForProgramTest({"xdotool"}); !missing.isEmpty())
        QSKIP(missing.constData());

    QTemporaryDir binDir;
    QTemporaryDir runtimeDir;
    QVERIFY(binDir.isValid() && runtimeDir.isValid());
    QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!helper.isEmpty()) {
        QFile opener(binDir.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write(helper);
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // /bin for the helper's shell commands, which has no browser nor xdg-open on a test machine.
    environment.insert(QStringLiteral("PATH"),
                       binDir.path() + (helper.isEmpty() ? QString() : QStringLiteral(":/bin")));
    environment.remove(QStringLiteral("BROWSER"));
    environment.remove(QStringLiteral("DEFAULT_BROWSER"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CORVANE_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    const auto endProgram = qScopeGuard([&] {
        program.kill();
        program.waitForFinished(5000);
    });
    const qint64 pid = program.processId();
    QVERIFY(WaitUntil([&] { return WindowsOf(pid).size() == 1; }));
    const QString mainWindow = WindowsOf(pid).first();
    Xdotool({"mousemove", "--window", mainWindow, "84", "436", "click", "1"});
    QVERIFY(WaitUntil([&] { return WindowsOf(pid).size() == 2; }));
    const QString about = NewWindow(WindowsOf(pid), {mainWindow});
    QVERIFY2(WaitUntil([&] { return FocusedWindow() == about; }), "the About window never had the focus");

    // The link by the keyboard: a box comes up over the About window.
    Xdotool({"key", "Tab", "Return"});
    QVERIFY(WaitUntil([&] { return WindowsOf(pid).size() == 3; }));
    const QString box = NewWindow(WindowsOf(pid), {mainWindow, about});
    QVERIFY2(WaitUntil([&] { return FocusedWindow() == box; }), "the box never had the focus");
    // Beside the main window and the About window, a box titled with the program's name (its
    // text is the window tests' business).
    QStringList titles;
    for (const QString& window : WindowsOf(pid)) {
        QProcess name;
        name.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window});
        name.waitForFinished(5000);
        titles << QString::fromUtf8(name.readAllStandardOutput()).trimmed();
    }
    titles.sort();
    QCOMPARE(titles, (QStringList{"Corvane.vx", "Corvane.vx", "À propos"}));

    // Escape closes the box; the About window stays open and the program runs on.
    Xdotool({"key", "Escape"});
    QVERIFY(WaitUntil([&] { return WindowsOf(pid).size() == 2; }));
    QVERIFY2(HoldsFor([&] { return WindowsOf(pid).size() == 2; }, 300),
             "the About window closed with the box");
    QCOMPARE(program.state(), QProcess::Running);
}

QTEST_MAIN(AboutLinkTest)
#include "about_link_test.moc"
