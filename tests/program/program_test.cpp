// The built program as whole processes on a real X display (Xvfb in the test command): one
// running copy per user, a guard that a killed copy does not leave blocking, Quit, no display.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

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
    static QStringList windowsOf(qint64 pid);
    static bool waitForWindow(qint64 pid, int timeoutMs = 15000);

    QString m_program;
    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    QList<QProcess*> m_processes;
};

void ProgramTest::initTestCase()
{
    m_program = QStringLiteral(CORVANE_PROGRAM);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display (the test command runs ctest under xvfb-run)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
}

void ProgramTest::init()
{
    // A runtime folder of the test's own: the guard lives there, away from any real copy.
    m_runtimeDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtimeDir->isValid());
    QFile::setPermissions(m_runtimeDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ProgramTest::cleanup()
{
    for (QProcess* process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
        delete process;
    }
    m_processes.clear();
}

QProcess* ProgramTest::start(const QString& runtimeDir)
{
    auto* process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.isEmpty() ? m_runtimeDir->path() : runtimeDir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process->setProcessEnvironment(environment);
    process->start(m_program, {});
    m_processes.append(process);
    return process;
}

QStringList ProgramTest::windowsOf(qint64 pid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--pid"), QString::number(pid)});
    search.waitForFinished(5000);
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool ProgramTest::waitForWindow(qint64 pid, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (!windowsOf(pid).isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

void ProgramTest::startsWithOneWindow()
{
    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QVERIFY(waitForWindow(first->processId()));
    QCOMPARE(windowsOf(first->processId()).size(), 1);
    QCOMPARE(first->state(), QProcess::Running);
}

void ProgramTest::secondCopyEndsWithoutWindow()
{
    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QVERIFY(waitForWindow(first->processId()));

    QProcess* second = start();
    QVERIFY(second->waitForStarted());
    const qint64 secondPid = second->processId();
    bool secondShowedWindow = false;
    while (!second->waitForFinished(50))
        secondShowedWindow = secondShowedWindow || !windowsOf(secondPid).isEmpty();
    QVERIFY(!secondShowedWindow);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(windowsOf(first->processId()).size(), 1);
}

void ProgramTest::killedCopyDoesNotBlock()
{
    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QVERIFY(waitForWindow(first->processId()));
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));

    QProcess* next = start();
    QVERIFY(next->waitForStarted());
    QVERIFY(waitForWindow(next->processId()));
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
    while (a->state() == QProcess::Running && b->state() == QProcess::Running && timer.elapsed() < 20000)
        QTest::qWait(50);
    QProcess* ended = a->state() == QProcess::Running ? b : a;
    QProcess* running = ended == a ? b : a;
    QCOMPARE(ended->state(), QProcess::NotRunning);
    QCOMPARE(ended->exitCode(), 0);
    QVERIFY(waitForWindow(running->processId()));
    QCOMPARE(running->state(), QProcess::Running);
}

void ProgramTest::anotherUsersRuntimeFolderDoesNotBlock()
{
    // Another user's copy holds its guard in that user's own folder: ours still starts.
    QTemporaryDir otherUser;
    QProcess* theirs = start(otherUser.path());
    QVERIFY(theirs->waitForStarted());
    QVERIFY(waitForWindow(theirs->processId()));
    QProcess* ours = start();
    QVERIFY(ours->waitForStarted());
    QVERIFY(waitForWindow(ours->processId()));
}

void ProgramTest::quitButtonEnds()
{
    QProcess* process = start();
    QVERIFY(process->waitForStarted());
    QVERIFY(waitForWindow(process->processId()));
    const QString window = windowsOf(process->processId()).first();
    // The Quit button lies at 256,416 (120 x 40) in the window.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                                                  QStringLiteral("316"), QStringLiteral("436"),
                                                  QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY(process->waitForFinished(10000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);

    // A new start opens the window again.
    QProcess* again = start();
    QVERIFY(again->waitForStarted());
    QVERIFY(waitForWindow(again->processId()));
}

void ProgramTest::noDisplaySaysSo()
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
    process.setProcessEnvironment(environment);
    process.start(m_program, {});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
    const QByteArray said = process.readAllStandardError();
    QCOMPARE(said.count('\n'), 1);
    QVERIFY(said.contains("graphical session"));
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
