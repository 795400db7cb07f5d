#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

// The visible top-level windows of a process on the test's X display, as xdotool finds them.
inline QStringList WindowsOf(qint64 pid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--pid"), QString::number(pid)});
    search.waitForFinished(5000);
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Waits until the process shows a window; false when none came in time.
inline bool WaitForWindow(qint64 pid, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (!WindowsOf(pid).isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}
