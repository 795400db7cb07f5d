// The built program as whole processes on a real X display (Xvfb in the test command): one
// running copy per user, a guard that a killed copy does not leave blocking, Quit, no display.
#include "program_testing.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

// Starts the built program as child processes and judges each copy from outside, by its X windows,
// process state and exit code. Copies launched through start() share one runtime folder by
// default, so they compete for the same guard, and a test passes another folder when they should
// not meet. Tests that need a settled first copy wait for its window before they go on. init()
// gives each test a new folder, and cleanup() hands over all copies that start() recorded, even
// after a check has ended the test early.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithOneWindow();
    void secondCopyEndsWithoutWindow();
    void killedCopyDoesNotBlock();
    void simultaneousStartsGiveOneWindow();
    void anotherUsersRuntimeFolderDoesNotBlock();
    void quitButtonEnds();
    void noDisplaySaysSo();

private:
    QProcess* start(const QString& runtimeDir = {});

    QString m_program;
    // Replaced before each test, which also deletes the previous test's folder and whatever its
    // copies left there.
    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    QList<QProcess*> m_processes;
};

void ProgramTest::initTestCase()
{
    m_program = QStringLiteral(CORVANE_PROGRAM);
    // A skip here skips every test of the class, not just this function.
    if (const QByteArray missing = MissingForProgramTest({"xdotool"}); !missing.isEmpty())
        QSKIP(missing.constData());
}

void ProgramTest::init()
{
    // A runtime folder of the test's own: the guard lives there, away from any real copy.
    m_runtimeDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtimeDir->isValid());
    QFile::setPermissions(m_runtimeDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ProgramTest::cleanup() { EndProcesses(m_processes); }

QProcess* ProgramTest::start(const QString& runtimeDir)
{
    auto* process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString folder = runtimeDir.isEmpty() ? m_runtimeDir->path() : runtimeDir;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    // The guard also keeps a place in the temporary and cache folders; another user's are not
    // ours, so each copy here gets its own.
    for (const char* name : {"TMPDIR", "XDG_CACHE_HOME"}) {
        // Built from the folder, not per process: two copies given the same runtime folder share
        // these two as well and can still find each other.
        const QString own = folder + QStringLiteral("/") + QString::fromLatin1(name);
        QDir().mkpath(own);
        environment.insert(QString::fromLatin1(name), own);
    }
    // xdotool sees X windows only; in a Wayland session Qt might otherwise choose another
    // platform.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process->setProcessEnvironment(environment);
    process->start(m_program, {});
    m_processes.append(process);
    return process;
}

void ProgramTest::startsWithOneWindow()
{
    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QVERIFY(WaitForWindow(first->processId()));
    QCOMPARE(WindowsOf(first->processId()).size(), 1);
    QCOMPARE(first->state(), QProcess::Running);
}

void ProgramTest::secondCopyEndsWithoutWindow()
{
    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QVERIFY(WaitForWindow(first->processId()));

    QProcess* second = start();
    QVERIFY(second->waitForStarted());
    // Kept now because processId() gives 0 once the process has ended.
    const qint64 secondPid = second->processId();
    bool secondShowedWindow = false;
    // Each 50 ms timeout is a chance to look for a window, and one sighting counts even if that
    // window is gone at the next look.
    while (!second->waitForFinished(50))
        secondShowedWindow = secondShowedWindow || !WindowsOf(secondPid).isEmpty();
    QVERIFY(!secondShowedWindow);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(WindowsOf(first->processId()).size(), 1);
}

void ProgramTest::killedCopyDoesNotBlock()
{
    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QVERIFY(WaitForWindow(first->processId()));
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    // SIGKILL leaves the program no chance to tidy up, and the next copy must start only after
    // this one is really gone.
    QVERIFY(first->waitForFinished(5000));

    QProcess* next = start();
    QVERIFY(next->waitForStarted());
    QVERIFY(WaitForWindow(next->processId()));
    QCOMPARE(next->state(), QProcess::Running);
}

void ProgramTest::simultaneousStartsGiveOneWindow()
{
    QProcess* a = start();
    QProcess* b = start();
    QVERIFY(a->waitForStarted());
    QVERIFY(b->waitForStarted());
    // One of the two ends by itself; the other keeps its window.
    QElapsedTimer timer;
    timer.start();
    // qWait runs the event loop, through which QProcess learns that a child ended; a plain sleep
    // would leave both states at Running.
    while (a->state() == QProcess::Running && b->state() == QProcess::Running && timer.elapsed() < 20000)
        QTest::qWait(50);
    // If a still runs, b is taken as the ended one. Should both still run after 20 s, the next
    // check fails on b; should both have ended, the checks on the remaining copy fail.
    QProcess* ended = a->state() == QProcess::Running ? b : a;
    QProcess* running = ended == a ? b : a;
    QCOMPARE(ended->state(), QProcess::NotRunning);
    QCOMPARE(ended->exitCode(), 0);
    QVERIFY(WaitForWindow(running->processId()));
    QCOMPARE(running->state(), QProcess::Running);
}

void ProgramTest::anotherUsersRuntimeFolderDoesNotBlock()
{
    // Another user's copy holds its guard in that user's own folder: ours still starts.
    QTemporaryDir otherUser;
    // Both copies run under the same account; only their folders differ.
    QProcess* theirs = start(otherUser.path());
    QVERIFY(theirs->waitForStarted());
    QVERIFY(WaitForWindow(theirs->processId()));
    QProcess* ours = start();
    QVERIFY(ours->waitForStarted());
    QVERIFY(WaitForWindow(ours->processId()));
}

void ProgramTest::quitButtonEnds()
{
    QProcess* process = start();
    QVERIFY(process->waitForStarted());
    QVERIFY(WaitForWindow(process->processId()));
    const QString window = WindowsOf(process->processId()).first();
    // The Quit button lies at 256,416 (120 x 40) in the window.
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("316"),
                       QStringLiteral("436"), QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY(process->waitForFinished(10000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);

    // A new start opens the window again.
    QProcess* again = start();
    QVERIFY(again->waitForStarted());
    QVERIFY(WaitForWindow(again->processId()));
}

void ProgramTest::noDisplaySaysSo()
{
    // Not made by start(), which would force xcb.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
    process.setProcessEnvironment(environment);
    process.start(m_program, {});
    QVERIFY(process.waitForFinished(10000));
    // An abort by Qt for want of a display would count as a crash, not a normal exit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
    const QByteArray said = process.readAllStandardError();
    // Exactly one line, so additional messages from Qt would fail the test too.
    QCOMPARE(said.count('\n'), 1);
    QVERIFY(said.contains("graphical session"));
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
