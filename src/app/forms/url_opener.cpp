#include "app/forms/url_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QPointer>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

// A helper that has not ended by then is taken as having started a browser that it now waits
// for; how that browser ends says nothing about the address.
constexpr qint64 kWatchMilliseconds = 10000;
constexpr int kPollMilliseconds = 100;
// After the watch the helper is only reaped, so that it leaves no zombie behind.
constexpr int kReapMilliseconds = 2000;

// Waits for one helper without blocking the event loop. It belongs to the application, so a
// helper is reaped even after the window that started it has gone.
class HelperWatch final : public QObject {
public:
    HelperWatch(pid_t pid, QObject* context, std::function<void()> failed)
        : QObject(QCoreApplication::instance()), m_pid(pid), m_context(context), m_failed(std::move(failed))
    {
        m_since.start();
        connect(&m_timer, &QTimer::timeout, this, &HelperWatch::poll);
        m_timer.start(kPollMilliseconds);
    }

private:
    void poll()
    {
        int status = 0;
        const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
        if (ended == 0) {
            if (m_failed && m_since.elapsed() > kWatchMilliseconds) {
                m_failed = nullptr;
                m_timer.setInterval(kReapMilliseconds);
            }
            return;
        }
        if (ended < 0 && errno == EINTR)
            return;
        m_timer.stop();
        // Another part of the process may have reaped it (ECHILD): nothing is known, nothing told.
        const bool succeeded = ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (!succeeded && m_failed && m_context)
            m_failed();
        deleteLater();
    }

    pid_t m_pid;
    QPointer<QObject> m_context;
    std::function<void()> m_failed;
    QElapsedTimer m_since;
    QTimer m_timer;
};

// Starts xdg-open as its own session (a Ctrl+C in the terminal of the program does not reach the
// browser), 0 when it could not be started.
pid_t StartHelper(const QString& helper, const QUrl& url)
{
    const QByteArray program = QFile::encodeName(helper);
    const QByteArray address = url.toEncoded();
    char* arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(address.constData()),
                         nullptr};
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return 0;
#ifdef POSIX_SPAWN_SETSID
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
#endif
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.constData(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? pid : 0;
}

#endif

} // namespace

void OpenInDefaultBrowser(const QUrl& url, QObject* context, std::function<void()> failed)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt hands the address to xdg-open and reports success once the helper starts, even when it
    // then finds no browser; here the helper is waited for, so that its failure can be told.
    if (const QString helper = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        !helper.isEmpty()) {
        if (const pid_t pid = StartHelper(helper, url))
            new HelperWatch(pid, context, std::move(failed));
        else if (failed)
            failed();
        return;
    }
#endif
    // Windows' shell reports at once whether a program took the address; elsewhere, without
    // xdg-open, Qt tries the browsers it knows.
    if (!QDesktopServices::openUrl(url) && failed)
        failed();
}
