#pragma once

// What the tests of the built program share: whether they can run here, the program's windows
// on the test's X display, real input through xdotool, and ending the copies they started.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <initializer_list>

// Why a program test cannot run here, or an empty text: it needs the test's X display and the
// named tools.
inline QByteArray MissingForProgramTest(std::initializer_list<const char*> tools)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return "needs an X display (the test command runs ctest under xvfb-run)";
    for (const char* tool : tools) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QByteArray("needs ") + tool;
    }
    return {};
}

// Polls until `done` holds; false when it did not within timeoutMs.
template <typename Condition>
bool WaitUntil(Condition done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// For a check that something does not happen: true when `holds` stays true for the next
// `periodMs`, polled every 50 ms. Events are handled meanwhile, so that the state of the
// processes started by the test follows theirs.
template <typename Condition>
bool HoldsFor(Condition holds, int periodMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < periodMs) {
        if (!holds())
            return false;
        QTest::qWait(50);
    }
    return holds();
}

// The visible top-level windows of a process on the test's X display (or on `display`), as
// xdotool finds them.
inline QStringList WindowsOf(qint64 pid, const QString& display = {})
{
    QProcess search;
    if (!display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        search.setProcessEnvironment(environment);
    }
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--pid"), QString::number(pid)});
    search.waitForFinished(5000);
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Waits until the process shows a window; false when none came in time.
inline bool WaitForWindow(qint64 pid, int timeoutMs = 15000)
{
    return WaitUntil([pid] { return !WindowsOf(pid).isEmpty(); }, timeoutMs);
}

// The window that has the keyboard focus on the test's X display, as xdotool names it.
inline QString FocusedWindow()
{
    QProcess focus;
    focus.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    focus.waitForFinished(5000);
    return QString::fromLatin1(focus.readAllStandardOutput()).trimmed();
}

// The window of `windows` that is not among `known` (the one a click or key has just opened).
inline QString NewWindow(const QStringList& windows, const QStringList& known)
{
    for (const QString& window : windows) {
        if (!known.contains(window))
            return window;
    }
    return {};
}

// Real keys and mouse moves on the test's X display.
inline void Xdotool(const QStringList& arguments) { QProcess::execute(QStringLiteral("xdotool"), arguments); }

// Ends the copies a test started that still run, and frees them all.
inline void EndProcesses(QList<QProcess*>& processes)
{
    for (QProcess* process : processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
        delete process;
    }
    processes.clear();
}
