// The one-copy rule of the built program on a hostile machine, as whole processes on a real X
// display: whatever lies at the lock path, whatever the runtime folder is, exactly one window;
// a second start brings that window forward.
#include "program_testing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The guard's name for a copy on an X display ":N" or ":N.S" (every screen of a server is one
// display), as the program makes it fit for a file name.
QString GuardName(QString display = qEnvironmentVariable("DISPLAY"))
{
    if (const qsizetype dot = display.indexOf(QLatin1Char('.')); dot >= 0)
        display.truncate(dot);
    return QStringLiteral("tuniqueinstance_Lumetra-x11") +
           display.replace(QLatin1Char(':'), QStringLiteral("_3a"));
}

} // namespace

class SingleCopyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void staleLockIsReplaced_data();
    void staleLockIsReplaced();
    void folderAtLockPathMovesGuard_data();
    void folderAtLockPathMovesGuard();
    void untrustedFolderIsNeverAsked_data();
    void untrustedFolderIsNeverAsked();
    void oneCopyPerDisplay();
    void orderOfStartsDoesNotMatter_data();
    void orderOfStartsDoesNotMatter();
    void missingTemporaryFolderIsNotMade();
    void noUsableRuntimeFolder_data();
    void noUsableRuntimeFolder();
    void takenFallbackFolders();
    void tenSimultaneousStartsGiveOneWindow_data();
    void tenSimultaneousStartsGiveOneWindow();
    void secondStartBringsWindowForward();
    void holderThatDoesNotAnswerIsNotWaitedFor();
    void endlessTranslationFileIsReported_data();
    void endlessTranslationFileIsReported();
    void floodOfSilentConnections();
    void unansweredSecondStartSaysSo();
    void longRuntimeFolderPath();
    void readOnlyRuntimeFolder();
    void deletedLockFile_data();
    void deletedLockFile();
    void foreignSocketIsReplaced_data();
    void foreignSocketIsReplaced();
    void fullRuntimeFolder_data();
    void fullRuntimeFolder();
    void folderInPlaceOfHeldLock();
    void runtimeFolderDeletedUnderRunningCopy();
    void everyStartEnds_data();
    void everyStartEnds();

private:
    // The test's own runtime, temporary and cache folders: nothing is shared with a real copy.
    QProcessEnvironment environment() const;
    // Another user's copy on the same display: its guard's folders are not ours.
    QProcessEnvironment anotherUsersEnvironment(const QString& root) const;
    QProcess* start(const QProcessEnvironment& environment, const QString& workDir = {});
    QProcess* start() { return start(environment()); }
    QString lockPath() const { return m_root->filePath(QStringLiteral("run/") + GuardName()); }
    QString socketPath() const { return lockPath() + QStringLiteral(".socket"); }
    QString fallbackFolder() const
    {
        return m_root->filePath(QStringLiteral("tmp/corvane-vx-%1").arg(::geteuid()));
    }
    // Mounts a 64 KiB tmpfs over the runtime folder (root only); false when it cannot.
    bool mountSmallRuntimeFolder();
    // Starts a second copy and checks that it ends by itself, with status 0 and no window.
    void expectSecondCopyEnds(const QProcessEnvironment& environment, const QString& workDir = {});
    // With the copy `ours` running, covers its window with another user's copy, then starts a
    // second copy of ours: it ends without a word, and our window comes up on top with the focus.
    void expectSecondStartRaises(QProcess* ours, const QProcessEnvironment& environment);
    // Mapped top-level windows of the display, topmost first.
    static QStringList stackingOrder();
    static QString focusedWindow();
    static QSize windowSize(const QString& window);

    QString m_program;
    QString m_mounted;                        // a read-only folder mounted by the test, to unmount
    std::unique_ptr<QProcess> m_secondServer; // a second X display started by the test
    std::unique_ptr<QTemporaryDir> m_root;
    QList<QProcess*> m_processes;
};

void SingleCopyTest::initTestCase()
{
    m_program = QStringLiteral(CORVANE_PROGRAM);
    if (const QByteArray missing = MissingForProgramTest({"xdotool", "xwininfo"}); !missing.isEmpty())
        QSKIP(missing.constData());
}

void SingleCopyTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    for (const char* folder : {"run", "tmp", "cache", "work"})
        QVERIFY(QDir(m_root->path()).mkdir(QString::fromLatin1(folder)));
    QVERIFY(QFile::setPermissions(m_root->filePath(QStringLiteral("run")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void SingleCopyTest::cleanup()
{
    EndProcesses(m_processes);
    if (m_secondServer) {
        m_secondServer->terminate();
        m_secondServer->waitForFinished(5000);
        m_secondServer.reset();
    }
    if (!m_mounted.isEmpty()) {
        QProcess::execute(QStringLiteral("umount"), {m_mounted});
        m_mounted.clear();
    }
    // Folders a test closed must open again for the removal.
    QProcess::execute(QStringLiteral("chmod"),
                      {QStringLiteral("-R"), QStringLiteral("u+rwx"), m_root->path()});
}

QProcessEnvironment SingleCopyTest::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root->filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("TMPDIR"), m_root->filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root->filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

QProcessEnvironment SingleCopyTest::anotherUsersEnvironment(const QString& root) const
{
    QProcessEnvironment other = environment();
    other.insert(QStringLiteral("XDG_RUNTIME_DIR"), root);
    other.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
    other.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    return other;
}

QProcess* SingleCopyTest::start(const QProcessEnvironment& environment, const QString& workDir)
{
    auto* process = new QProcess;
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(workDir.isEmpty() ? m_root->filePath(QStringLiteral("work")) : workDir);
    process->start(m_program, {});
    m_processes.append(process);
    return process;
}

void SingleCopyTest::expectSecondCopyEnds(const QProcessEnvironment& environment, const QString& workDir)
{
    QProcess* second = start(environment, workDir);
    QVERIFY(second->waitForStarted());
    const qint64 pid = second->processId();
    bool showedWindow = false;
    QElapsedTimer timer;
    timer.start();
    while (!second->waitForFinished(50) && timer.elapsed() < 20000)
        showedWindow = showedWindow || !WindowsOf(pid).isEmpty();
    QCOMPARE(second->state(), QProcess::NotRunning);
    QVERIFY(!showedWindow);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
}

void SingleCopyTest::expectSecondStartRaises(QProcess* ours, const QProcessEnvironment& environment)
{
    QVERIFY(WaitForWindow(ours->processId()));
    const QString ourWindow = WindowsOf(ours->processId()).first();
    QTemporaryDir otherUser;
    QProcess* theirs = start(anotherUsersEnvironment(otherUser.path()));
    QVERIFY(theirs->waitForStarted());
    QVERIFY(WaitForWindow(theirs->processId()));
    const QString theirWindow = WindowsOf(theirs->processId()).first();
    QTRY_VERIFY(stackingOrder().indexOf(theirWindow) < stackingOrder().indexOf(ourWindow));

    expectSecondCopyEnds(environment);
    const QByteArray said = m_processes.last()->readAllStandardError();
    QVERIFY2(!said.contains("Corvane.vx:"), said.constData());
    QTRY_VERIFY(stackingOrder().indexOf(ourWindow) < stackingOrder().indexOf(theirWindow));
    QTRY_COMPARE(focusedWindow(), ourWindow);
    QCOMPARE(ours->state(), QProcess::Running);
    theirs->kill();
    theirs->waitForFinished(5000);
}

QStringList SingleCopyTest::stackingOrder()
{
    // xwininfo lists the root's children from the top of the stack down.
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    info.waitForFinished(5000);
    QStringList ids;
    for (const QString& line : QString::fromLatin1(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("0x")))
            ids.append(QString::number(trimmed.section(QLatin1Char(' '), 0, 0).toULongLong(nullptr, 16)));
    }
    return ids;
}

QString SingleCopyTest::focusedWindow()
{
    QProcess focus;
    focus.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    focus.waitForFinished(5000);
    return QString::fromLatin1(focus.readAllStandardOutput()).trimmed();
}

QSize SingleCopyTest::windowSize(const QString& window)
{
    QProcess geometry;
    geometry.start(QStringLiteral("xdotool"),
                   {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    geometry.waitForFinished(5000);
    QSize size;
    for (const QString& line :
         QString::fromLatin1(geometry.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("WIDTH=")))
            size.setWidth(line.mid(6).toInt());
        if (line.startsWith(QLatin1String("HEIGHT=")))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString UserName()
{
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

} // namespace

void SingleCopyTest::staleLockIsReplaced_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind :
         {"empty file", "empty file three days old", "random bytes", "another host's lock",
          "another user's lock", "symlink to a file", "symlink to nothing", "fifo", "socket"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void SingleCopyTest::staleLockIsReplaced()
{
    QFETCH(QString, kind);
    const QString lock = lockPath();
    const QString target = m_root->filePath(QStringLiteral("target"));
    WriteFile(target, "not to be touched\n");
    std::unique_ptr<QLocalServer> socket;

    if (kind.startsWith(QLatin1String("empty file"))) {
        WriteFile(lock, {});
        if (kind.endsWith(QLatin1String("old"))) {
            const timeval threeDaysAgo[2] = {{::time(nullptr) - 3 * 86400, 0},
                                             {::time(nullptr) - 3 * 86400, 0}};
            QCOMPARE(::utimes(QFile::encodeName(lock).constData(), threeDaysAgo), 0);
        }
    } else if (kind == QLatin1String("random bytes")) {
        QByteArray bytes;
        for (int i = 0; i < 512; ++i)
            bytes.append(static_cast<char>((i * 131 + 7) % 256));
        WriteFile(lock, bytes);
    } else if (kind == QLatin1String("another host's lock")) {
        WriteFile(lock, QByteArray::number(::getpid()) + "\ncorvane-vx\nsome-other-host\n");
    } else if (kind == QLatin1String("another user's lock")) {
        if (::geteuid() != 0)
            QSKIP("only root can give a file away");
        WriteFile(lock, "1\n");
        QCOMPARE(::chown(QFile::encodeName(lock).constData(), 65534, 65534), 0);
        QVERIFY(QFile::setPermissions(lock, QFile::ReadOwner));
    } else if (kind == QLatin1String("symlink to a file")) {
        QVERIFY(QFile::link(target, lock));
    } else if (kind == QLatin1String("symlink to nothing")) {
        QVERIFY(QFile::link(m_root->filePath(QStringLiteral("nowhere")), lock));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    } else if (kind == QLatin1String("socket")) {
        socket = std::make_unique<QLocalServer>();
        QVERIFY(socket->listen(lock));
    }

    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QVERIFY2(WaitForWindow(first->processId()), "no window with a stale lock in the way");
    expectSecondCopyEnds(environment());
    QCOMPARE(WindowsOf(first->processId()).size(), 1);
    QVERIFY(!first->readAllStandardError().contains("guard is off"));

    // Never written through a symlink.
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("not to be touched\n"));
}

void SingleCopyTest::folderAtLockPathMovesGuard_data()
{
    QTest::addColumn<bool>("runtimeFolder"); // the folder is in the way in the runtime folder
    QTest::newRow("in the runtime folder") << true;
    QTest::newRow("in the temporary folder, no runtime folder") << false;
}

void SingleCopyTest::folderAtLockPathMovesGuard()
{
    // A folder with something in it cannot be taken away: the guard goes to the next place, and
    // there is still one window.
    QFETCH(bool, runtimeFolder);
    QProcessEnvironment environment = this->environment();
    QString blocked = lockPath();
    if (!runtimeFolder) {
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        blocked = fallbackFolder() + QStringLiteral("/") + GuardName();
    }
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
    QVERIFY(QFile::setPermissions(QFileInfo(blocked).path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcess* first = start(environment);
    QVERIFY(first->waitForStarted());
    QVERIFY(WaitForWindow(first->processId()));
    expectSecondCopyEnds(environment);
    QCOMPARE(first->state(), QProcess::Running);
    const QByteArray said = first->readAllStandardError();
    QVERIFY2(!said.contains("guard is off"), said.constData());
    QVERIFY(QFileInfo(blocked + QStringLiteral("/inside")).isDir());
}

namespace {

// A socket that answers "raised" to every connection, as another user's program would to make a
// start end, and counts the connections.
class AnsweringSocket {
public:
    explicit AnsweringSocket(const QString& path)
    {
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(m_fd, 16) != 0) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd waiting{m_fd, POLLIN, 0};
                if (::poll(&waiting, 1, 50) <= 0)
                    continue;
                const int peer = ::accept(m_fd, nullptr, nullptr);
                if (peer < 0)
                    continue;
                ++m_connections;
                const char answer[] = "raised\n";
                [[maybe_unused]] const auto written = ::write(peer, answer, sizeof(answer) - 1);
                ::close(peer);
            }
        });
    }
    ~AnsweringSocket()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool listening() const { return m_fd >= 0; }
    int connections() const { return m_connections; }

private:
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

} // namespace

void SingleCopyTest::untrustedFolderIsNeverAsked_data()
{
    QTest::addColumn<uint>("owner"); // 0: this user
    QTest::addColumn<int>("mode");
    QTest::newRow("another user's, open to all") << 65534u << 0755;
    QTest::newRow("another user's, closed") << 65534u << 0700;
    QTest::newRow("this user's, open to all") << 0u << 0755;
    QTest::newRow("this user's, open to the group") << 0u << 0770;
}

void SingleCopyTest::untrustedFolderIsNeverAsked()
{
    // Another local user made the program's folder in the shared temporary folder, with a socket
    // that answers every start: a start never asks it and never writes there, says once that the
    // folder is not used, and opens its window.
    QFETCH(uint, owner);
    QFETCH(int, mode);
    if (owner != 0 && ::geteuid() != 0)
        QSKIP("only root can give a folder to another user");
    const QString folder = fallbackFolder();
    QVERIFY(QDir().mkdir(folder));
    const AnsweringSocket theirs(folder + QStringLiteral("/") + GuardName() + QStringLiteral(".socket"));
    QVERIFY(theirs.listening());
    const QByteArray native = QFile::encodeName(folder);
    QCOMPARE(::chmod(native.constData(), static_cast<mode_t>(mode)), 0);
    if (owner != 0)
        QCOMPARE(::chown(native.constData(), owner, owner), 0);

    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QVERIFY2(WaitForWindow(first->processId()), "no window: the start trusted another user's socket");
    expectSecondCopyEnds(environment());
    first->kill();
    first->waitForFinished(5000);
    const QByteArray said = first->readAllStandardError();
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains(QFile::encodeName(folder) + ": ") &&
                 said.contains("is not used by the single-copy guard"),
             said.constData());
    QCOMPARE(theirs.connections(), 0);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{GuardName() + QStringLiteral(".socket")});
}

void SingleCopyTest::oneCopyPerDisplay()
{
    // A copy runs on the test's display; a start on a second display opens its own window there.
    // A start on either display then brings that display's copy forward and ends.
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("needs Xvfb for a second display");
    // The server takes the first free display itself and writes its number once it accepts
    // connections; it takes the test's authority file, whose cookie holds for any display.
    QStringList arguments{QStringLiteral("-displayfd"),  QStringLiteral("1"),
                          QStringLiteral("-screen"),     QStringLiteral("0"),
                          QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"),         QStringLiteral("-noreset")};
    if (!qEnvironmentVariableIsEmpty("XAUTHORITY"))
        arguments << QStringLiteral("-auth") << qEnvironmentVariable("XAUTHORITY");
    m_secondServer = std::make_unique<QProcess>();
    m_secondServer->setStandardErrorFile(QProcess::nullDevice());
    m_secondServer->start(QStringLiteral("Xvfb"), arguments);
    QVERIFY(m_secondServer->waitForStarted());
    QVERIFY2(WaitUntil([this] {
                 m_secondServer->waitForReadyRead(50);
                 return m_secondServer->canReadLine();
             }),
             "the second Xvfb told no display number within 10 s");
    bool read = false;
    const int number = m_secondServer->readLine().trimmed().toInt(&read);
    QVERIFY2(read, "the second Xvfb told no display number");
    const QString second = QStringLiteral(":%1").arg(number);
    QProcessEnvironment onSecond = environment();
    onSecond.insert(QStringLiteral("DISPLAY"), second);
    QProcess* first = start();
    QVERIFY(first->waitForStarted());
    QVERIFY(WaitForWindow(first->processId()));
    QProcess* there = start(onSecond);
    QVERIFY(there->waitForStarted());
    QVERIFY2(WaitUntil([&] { return !WindowsOf(there->processId(), second).isEmpty(); }, 15000),
             "no window on the second display");
    QCOMPARE(first->state(), QProcess::Running);

    // The same display by another of its names: raised, no second window.
    onSecond.insert(QStringLiteral("DISPLAY"), second + QStringLiteral(".0"));
    expectSecondCopyEnds(onSecond);
    QVERIFY(!m_processes.last()->readAllStandardError().contains("Corvane.vx:"));
    expectSecondCopyEnds(environment());
    QVERIFY(!m_processes.last()->readAllStandardError().contains("Corvane.vx:"));
    QCOMPARE(WindowsOf(there->processId(), second).size(), 1);
    QCOMPARE(WindowsOf(first->processId()).size(), 1);
}

void SingleCopyTest::orderOfStartsDoesNotMatter_data()
{
    QTest::addColumn<bool>("runtimeFirst"); // the copy with a runtime folder starts first
    QTest::newRow("runtime folder and one temporary folder, then another temporary folder") << true;
    QTest::newRow("another temporary folder, then runtime folder and one temporary folder") << false;
}

void SingleCopyTest::orderOfStartsDoesNotMatter()
{
    // Two starts from environments that share only the cache folder: one window, whichever
    // starts first.
    QFETCH(bool, runtimeFirst);
    const QProcessEnvironment withRuntime = environment();
    QProcessEnvironment without = environment();
    without.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QVERIFY(QDir().mkdir(m_root->filePath(QStringLiteral("tmp2"))));
    without.insert(QStringLiteral("TMPDIR"), m_root->filePath(QStringLiteral("tmp2")));
    QProcess* first = start(runtimeFirst ? withRuntime : without);
    QVERIFY(first->waitForStarted());
    QVERIFY(WaitForWindow(first->processId()));
    expectSecondCopyEnds(runtimeFirst ? without : withRuntime);
    QCOMPARE(first->state(), QProcess::Running);
}

void SingleCopyTest::missingTemporaryFolderIsNotMade()
{
    // TMPDIR names folders that do not exist: none of them is made, and the guard holds in the
    // cache folder.
    QProcessEnvironment environment = this->environment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString missing = m_root->filePath(QStringLiteral("missing"));
    environment.insert(QStringLiteral("TMPDIR"), missing + QStringLiteral("/a/b/c"));
    QProcess* first = start(environment);
    QVERIFY(first->waitForStarted());
    QVERIFY(WaitForWindow(first->processId()));
    expectSecondCopyEnds(environment);
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(QFileInfo::exists(m_root->filePath(QStringLiteral("cache/corvane-vx-%1/").arg(::geteuid())) +
                              GuardName()));
    QVERIFY(!first->readAllStandardError().contains("guard is off"));
}

void SingleCopyTest::noUsableRuntimeFolder_data()
{
    QTest::addColumn<QString>("runtime");    // how XDG_RUNTIME_DIR is unusable
    QTest::addColumn<QString>("qtFolder");   // what lies at <TMPDIR>/runtime-<user>
    QTest::addColumn<bool>("readOnlyStart"); // started from a folder it cannot write to
    QTest::newRow("unset, symlink") << "unset"
                                    << "symlink" << false;
    QTest::newRow("unset, open to all") << "unset"
                                        << "mode 0755" << false;
    QTest::newRow("unset, another user's") << "unset"
                                           << "another user's" << false;
    QTest::newRow("open to all, symlink") << "mode 0755"
                                          << "symlink" << false;
    QTest::newRow("symlink, symlink, read-only start") << "symlink"
                                                       << "symlink" << true;
    QTest::newRow("a file, another user's, read-only start") << "a file"
                                                             << "another user's" << true;
}

void SingleCopyTest::noUsableRuntimeFolder()
{
    QFETCH(QString, runtime);
    QFETCH(QString, qtFolder);
    QFETCH(bool, readOnlyStart);
    if ((runtime == QLatin1String("another user's") || qtFolder == QLatin1String("another user's")) &&
        ::geteuid() != 0)
        QSKIP("only root can give a folder away");

    const QString elsewhere = m_root->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));
    QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const auto makeUnusable = [&](const QString& path, const QString& how) {
        const QByteArray native = QFile::encodeName(path);
        if (how == QLatin1String("symlink")) {
            QVERIFY(QFile::link(elsewhere, path));
        } else if (how == QLatin1String("mode 0755")) {
            QVERIFY(QDir().mkdir(path));
            QCOMPARE(::chmod(native.constData(), 0755), 0);
        } else if (how == QLatin1String("another user's")) {
            QVERIFY(QDir().mkdir(path));
            QCOMPARE(::chmod(native.constData(), 0700), 0);
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        } else if (how == QLatin1String("a file")) {
            WriteFile(path, "x");
        }
    };

    QProcessEnvironment environment = this->environment();
    const QString runtimeFolder = m_root->filePath(QStringLiteral("badrun"));
    if (runtime == QLatin1String("unset"))
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    makeUnusable(runtimeFolder, runtime);
    makeUnusable(m_root->filePath(QStringLiteral("tmp/runtime-")) + UserName(), qtFolder);

    // Two copies from two folders: one window, and nothing written in either folder.
    QString starts[2];
    for (int i = 0; i < 2; ++i) {
        starts[i] = m_root->filePath(QStringLiteral("start%1").arg(i));
        QVERIFY(QDir().mkdir(starts[i]));
        if (readOnlyStart)
            QVERIFY(QFile::setPermissions(starts[i], QFile::ReadOwner | QFile::ExeOwner));
    }
    QProcess* first = start(environment, starts[0]);
    QVERIFY(first->waitForStarted());
    QVERIFY(WaitForWindow(first->processId()));
    expectSecondCopyEnds(environment, starts[1]);
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(!first->readAllStandardError().contains("guard is off"));
    for (const QString& folder : starts)
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());

    // The guard went to a folder the program made for itself, closed to others.
    const QString own = m_root->filePath(QStringLiteral("tmp/corvane-vx-%1").arg(::geteuid()));
    QFileInfo folder(own);
    QVERIFY(folder.isDir() && !folder.isSymLink());
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    QVERIFY(QFileInfo::exists(own + QStringLiteral("/") + GuardName()));
}

void SingleCopyTest::takenFallbackFolders()
{
    // No runtime folder, and the program's folder under TMPDIR is a symlink someone left: the
    // guard goes to the user's cache folder, and nothing is written through the symlink.
    const QString elsewhere = m_root->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));
    const QString own = QStringLiteral("corvane-vx-%1").arg(::geteuid());
    QVERIFY(QFile::link(elsewhere, m_root->filePath(QStringLiteral("tmp/")) + own));
    QProcessEnvironment environment = this->environment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));

    QProcess* first = start(environment);
    QVERIFY(first->waitForStarted());
    QVERIFY(WaitForWindow(first->processId()));
    expectSecondCopyEnds(environment);
    QVERIFY(QFileInfo::exists(m_root->filePath(QStringLiteral("cache/")) + own + QStringLiteral("/") +
                              GuardName()));
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    first->kill();
    first->waitForFinished(5000);

    // The cache one taken too: no private folder is left, and the program says so and starts.
    QVERIFY(QDir(m_root->filePath(QStringLiteral("cache/")) + own).removeRecursively());
    QVERIFY(QFile::link(elsewhere, m_root->filePath(QStringLiteral("cache/")) + own));
    QProcess* alone = start(environment);
    QVERIFY(alone->waitForStarted());
    QVERIFY(WaitForWindow(alone->processId()));
    alone->kill();
    alone->waitForFinished(5000);
    const QByteArray said = alone->readAllStandardError();
    QCOMPARE(said.count("guard is off"), 1);
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

void SingleCopyTest::tenSimultaneousStartsGiveOneWindow_data()
{
    QTest::addColumn<bool>("staleSymlink");
    QTest::newRow("clean folder") << false;
    // Every start finds the same stale entry to replace at once.
    QTest::newRow("stale symlink at the lock path") << true;
}

void SingleCopyTest::tenSimultaneousStartsGiveOneWindow()
{
    QFETCH(bool, staleSymlink);
    if (staleSymlink)
        QVERIFY(QFile::link(m_root->filePath(QStringLiteral("nowhere")), lockPath()));
    QList<QProcess*> all;
    for (int i = 0; i < 10; ++i)
        all.append(start());
    for (QProcess* process : all)
        QVERIFY(process->waitForStarted());

    // Nine end by themselves with status 0; one keeps its window.
    QElapsedTimer timer;
    timer.start();
    const auto running = [&] {
        QList<QProcess*> left;
        for (QProcess* process : all) {
            if (process->state() != QProcess::NotRunning)
                left.append(process);
        }
        return left;
    };
    while (running().size() > 1 && timer.elapsed() < 30000)
        QTest::qWait(50);
    QCOMPARE(running().size(), 1);
    QVERIFY(WaitForWindow(running().first()->processId()));
    for (QProcess* process : all) {
        if (process != running().first()) {
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
    }
    QVERIFY2(HoldsFor([&] { return running().size() == 1; }, 500), "a second copy kept running");
}

void SingleCopyTest::secondStartBringsWindowForward()
{
    QProcess* ours = start();
    QVERIFY(ours->waitForStarted());
    QVERIFY(WaitForWindow(ours->processId()));
    const QString ourWindow = WindowsOf(ours->processId()).first();

    // Another user's copy opens over it: same size, same centred place.
    QTemporaryDir otherUser;
    QProcess* theirs = start(anotherUsersEnvironment(otherUser.path()));
    QVERIFY(theirs->waitForStarted());
    QVERIFY(WaitForWindow(theirs->processId()));
    const QString theirWindow = WindowsOf(theirs->processId()).first();
    QTRY_VERIFY(stackingOrder().indexOf(theirWindow) < stackingOrder().indexOf(ourWindow));

    // The second start shows nothing and ends; our window comes up on top and takes the focus.
    expectSecondCopyEnds(environment());
    QTRY_VERIFY(stackingOrder().indexOf(ourWindow) < stackingOrder().indexOf(theirWindow));
    QTRY_COMPARE(focusedWindow(), ourWindow);
    QCOMPARE(ours->state(), QProcess::Running);
    QCOMPARE(theirs->state(), QProcess::Running);
}

void SingleCopyTest::holderThatDoesNotAnswerIsNotWaitedFor()
{
    // Another program holds the guard name and accepts connections on the socket, but never
    // answers: a start still ends by itself, without a window.
    const QByteArray lock = QFile::encodeName(lockPath());
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    QLocalServer silent;
    QVERIFY(silent.listen(lockPath() + QStringLiteral(".socket")));
    expectSecondCopyEnds(environment());
    ::close(fd);
}

void SingleCopyTest::endlessTranslationFileIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("symlink to /dev/zero") << "zero";
}

void SingleCopyTest::endlessTranslationFileIsReported()
{
    // A German user whose German file never ends: the error box comes at once, and after OK the
    // window; the guard is held by a live copy, not by a hung one.
    QFETCH(QString, kind);
    const QString work = m_root->filePath(QStringLiteral("work"));
    QVERIFY(QDir(work).mkdir(QStringLiteral("Languages")));
    const QString file = work + QStringLiteral("/Languages/Corvane_vx.de.po");
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    QProcessEnvironment german = environment();
    german.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));

    QProcess* process = start(german, work);
    QVERIFY(process->waitForStarted());
    QVERIFY2(WaitForWindow(process->processId()), "no window: start-up hangs on the file");
    const QString box = WindowsOf(process->processId()).first();
    QVERIFY(windowSize(box) != QSize(393, 473));
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(WindowsOf(process->processId()).size() == 1 &&
                                 windowSize(WindowsOf(process->processId()).first()) == QSize(393, 473),
                             15000);
    expectSecondCopyEnds(german, work);
    QCOMPARE(process->state(), QProcess::Running);
}

void SingleCopyTest::floodOfSilentConnections()
{
    // The copy runs with few file descriptors; a flood of connections that never say anything
    // once used them all up, and the socket closed for good.
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const rlimit few{std::min<rlim_t>(256, saved.rlim_cur), saved.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &few), 0);
    QProcess* ours = start();
    const bool started = ours->waitForStarted();
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    QVERIFY(started);
    QVERIFY(WaitForWindow(ours->processId()));

    const QByteArray socketPath = QFile::encodeName(lockPath() + QStringLiteral(".socket"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(static_cast<std::size_t>(socketPath.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<std::size_t>(socketPath.size()));
    std::vector<int> flood;
    int refused = 0;
    QElapsedTimer timer;
    timer.start();
    while (flood.size() < 600 && timer.elapsed() < 20000) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        QVERIFY(fd >= 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            flood.push_back(fd);
            continue;
        }
        ::close(fd);
        if (errno != EAGAIN && ++refused > 50)
            break; // no socket there any more
        QThread::msleep(2);
    }
    qInfo("%zu silent connections made, %d refused", flood.size(), refused);

    // Still served: a second start brings the window forward, while the flood stays open.
    expectSecondStartRaises(ours, environment());
    for (const int fd : flood)
        ::close(fd);
}

void SingleCopyTest::unansweredSecondStartSaysSo()
{
    // The running copy is stopped: the second start cannot bring it forward, and says so.
    QProcess* ours = start();
    QVERIFY(ours->waitForStarted());
    QVERIFY(WaitForWindow(ours->processId()));
    QCOMPARE(::kill(static_cast<pid_t>(ours->processId()), SIGSTOP), 0);
    expectSecondCopyEnds(environment());
    QCOMPARE(::kill(static_cast<pid_t>(ours->processId()), SIGCONT), 0);
    const QByteArray said = m_processes.last()->readAllStandardError();
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains("a copy is already running and could not be brought forward"), said.constData());

    // Likewise for another program that holds the guard and never answers.
    ours->kill();
    ours->waitForFinished(5000);
    const QByteArray lock = QFile::encodeName(lockPath());
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    QLocalServer silent;
    QLocalServer::removeServer(lockPath() + QStringLiteral(".socket")); // left by the copy killed
    QVERIFY(silent.listen(lockPath() + QStringLiteral(".socket")));
    expectSecondCopyEnds(environment());
    ::close(fd);
    QVERIFY(m_processes.last()->readAllStandardError().contains("could not be brought forward"));
}

void SingleCopyTest::longRuntimeFolderPath()
{
    // A runtime folder whose path leaves no room for a socket name (a Unix socket path holds
    // about a hundred bytes): the second start still brings the window forward.
    const QString runtime = m_root->filePath(QStringLiteral("run/") + QString(70, QLatin1Char('d')));
    QVERIFY(QDir().mkdir(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QProcess* ours = start(environment);
    QVERIFY(ours->waitForStarted());
    expectSecondStartRaises(ours, environment);
    QVERIFY(!ours->readAllStandardError().contains("guard is off"));
}

void SingleCopyTest::readOnlyRuntimeFolder()
{
    // The runtime folder cannot hold the lock: the guard goes to the fallback folder, as for a
    // runtime folder open to others, and there is one window.
    const QString runtime = m_root->filePath(QStringLiteral("run"));
    if (::geteuid() == 0) {
        // Root writes through mode bits: only a read-only file system stops it.
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("ro,mode=0700"), QStringLiteral("tmpfs"), runtime}) != 0)
            QSKIP("running as root, and a read-only tmpfs cannot be mounted here");
        m_mounted = runtime;
    } else {
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::ExeOwner));
    }
    QProcess* ours = start();
    QVERIFY(ours->waitForStarted());
    QVERIFY(WaitForWindow(ours->processId()));
    expectSecondCopyEnds(environment());
    QCOMPARE(ours->state(), QProcess::Running);
    QVERIFY(!ours->readAllStandardError().contains("guard is off"));
    QVERIFY(QFileInfo::exists(
        m_root->filePath(QStringLiteral("tmp/corvane-vx-%1/").arg(::geteuid()) + GuardName())));
}

void SingleCopyTest::deletedLockFile_data()
{
    QTest::addColumn<bool>("replaced");  // another file put in its place
    QTest::addColumn<bool>("socketToo"); // the socket removed as well
    QTest::newRow("lock deleted") << false << false;
    QTest::newRow("lock replaced") << true << false;
    QTest::newRow("lock and socket deleted") << false << true;
}

void SingleCopyTest::deletedLockFile()
{
    // A cleaner of the temporary folder removes the running copy's entries: a second start
    // still finds the copy and brings it forward instead of opening a second window.
    QFETCH(bool, replaced);
    QFETCH(bool, socketToo);
    QProcessEnvironment environment = this->environment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString folder = m_root->filePath(QStringLiteral("tmp/corvane-vx-%1").arg(::geteuid()));
    const QString lock = folder + QStringLiteral("/") + GuardName();
    QProcess* ours = start(environment);
    QVERIFY(ours->waitForStarted());
    QVERIFY(WaitForWindow(ours->processId()));
    QVERIFY(QFileInfo::exists(lock));
    QVERIFY(QFile::remove(lock));
    if (replaced)
        WriteFile(lock, "left here\n");
    if (socketToo) {
        QVERIFY(QFile::remove(lock + QStringLiteral(".socket")));
        // Nothing is left to find: the running copy makes its entries again by itself.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(lock) && QFileInfo::exists(lock + QStringLiteral(".socket")), 10000);
    }
    expectSecondStartRaises(ours, environment);
    QCOMPARE(WindowsOf(ours->processId()).size(), 1);
    // And the running copy holds its lock again.
    const auto lockHeld = [&] {
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return held;
    };
    QTRY_VERIFY_WITH_TIMEOUT(lockHeld(), 10000);
}

namespace {

// A socket file bound at path, listening with the given queue; nobody ever accepts on it.
int BindSocket(const QString& path, int queue = 16)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(native.size()) >= sizeof(address.sun_path))
        return -1;
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, queue) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when a copy answers at the socket as a later start would ask it.
bool Answers(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write("raise\n");
    QElapsedTimer timer;
    timer.start();
    while (!socket.canReadLine() && timer.elapsed() < 1000)
        socket.waitForReadyRead(100);
    return socket.canReadLine() && socket.readLine() == "raised\n";
}

// Files made in the folder until its file system has no inode left, then one until no byte is left.
int FillFolder(const QString& folder)
{
    int made = 0;
    for (;; ++made) {
        const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler%1").arg(made)).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            break;
        ::close(fd);
    }
    QFile bytes(folder + QStringLiteral("/filler0"));
    if (bytes.open(QIODevice::WriteOnly)) {
        const QByteArray block(4096, 'x');
        while (bytes.write(block) == block.size() && bytes.flush()) {
        }
    }
    return made;
}

} // namespace

bool SingleCopyTest::mountSmallRuntimeFolder()
{
    const QString runtime = m_root->filePath(QStringLiteral("run"));
    if (::geteuid() != 0 ||
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=64k,nr_inodes=16,mode=0700"), QStringLiteral("tmpfs"),
                           runtime}) != 0)
        return false;
    m_mounted = runtime;
    return true;
}

void SingleCopyTest::foreignSocketIsReplaced_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("dead socket bound in its place") << "dead";
    QTest::newRow("listener that never answers") << "silent";
    // Stopped, its lock deleted, a second copy started and ended by SIGTERM, then continued.
    QTest::newRow("copy ended by SIGTERM while ours was stopped") << "sigterm";
}

void SingleCopyTest::foreignSocketIsReplaced()
{
    // The running copy's socket is swapped for one it did not make: within its check it takes
    // its place back, and a later start brings its window forward again.
    QFETCH(QString, how);
    QProcess* ours = start();
    QVERIFY(ours->waitForStarted());
    QVERIFY(WaitForWindow(ours->processId()));
    QVERIFY(Answers(socketPath()));
    int planted = -1;
    if (how == QLatin1String("sigterm")) {
        QCOMPARE(::kill(static_cast<pid_t>(ours->processId()), SIGSTOP), 0);
        QVERIFY(QFile::remove(lockPath()));
        QProcess* other = start();
        QVERIFY(other->waitForStarted());
        QVERIFY(WaitForWindow(other->processId()));
        QCOMPARE(::kill(static_cast<pid_t>(other->processId()), SIGTERM), 0);
        QVERIFY(other->waitForFinished(5000));
        QCOMPARE(::kill(static_cast<pid_t>(ours->processId()), SIGCONT), 0);
        QCOMPARE(QFileInfo(socketPath()).exists(), true); // the ended copy's, answered by nobody
    } else {
        QVERIFY(QFile::remove(socketPath()));
        planted = BindSocket(socketPath());
        QVERIFY(planted >= 0);
        if (how == QLatin1String("dead")) {
            ::close(planted);
            planted = -1;
        }
        QVERIFY(!Answers(socketPath()));
    }
    QVERIFY(WaitUntil([this] { return Answers(socketPath()); }, 10000));
    expectSecondStartRaises(ours, environment());
    QCOMPARE(WindowsOf(ours->processId()).size(), 1);
    if (planted >= 0)
        ::close(planted);
}

void SingleCopyTest::fullRuntimeFolder_data()
{
    QTest::addColumn<bool>("lockMadeBefore"); // the lock file was made before the folder filled up
    QTest::newRow("no inode left") << false;
    QTest::newRow("no inode left, lock file already there") << true;
}

void SingleCopyTest::fullRuntimeFolder()
{
    // A full runtime folder cannot hold the guard, like a read-only one: the guard goes to the
    // fallback folder, and there is one window.
    QFETCH(bool, lockMadeBefore);
    if (!mountSmallRuntimeFolder())
        QSKIP("a small tmpfs cannot be mounted here (needs root)");
    if (lockMadeBefore)
        WriteFile(lockPath(), {});
    QVERIFY(FillFolder(m_root->filePath(QStringLiteral("run"))) > 0);
    QVERIFY(!QFile(m_root->filePath(QStringLiteral("run/one-more"))).open(QIODevice::WriteOnly));

    QProcess* ours = start();
    QVERIFY(ours->waitForStarted());
    expectSecondStartRaises(ours, environment());
    QVERIFY2(!ours->readAllStandardError().contains("guard is off"), "the guard turned off");
    QVERIFY(QFileInfo::exists(fallbackFolder() + QStringLiteral("/") + GuardName()));
}

void SingleCopyTest::folderInPlaceOfHeldLock()
{
    // The running copy's lock file is swapped for a folder that cannot be taken away: a start
    // asks the socket before it gives up, and the running copy keeps its socket in place.
    QProcess* ours = start();
    QVERIFY(ours->waitForStarted());
    QVERIFY(WaitForWindow(ours->processId()));
    QVERIFY(QFile::remove(lockPath()));
    QVERIFY(QDir().mkpath(lockPath() + QStringLiteral("/inside")));
    expectSecondStartRaises(ours, environment());

    QVERIFY(QFile::remove(socketPath()));
    QVERIFY(WaitUntil([this] { return Answers(socketPath()); }, 10000));
    expectSecondStartRaises(ours, environment());
    QCOMPARE(WindowsOf(ours->processId()).size(), 1);
    QVERIFY(QFileInfo(lockPath() + QStringLiteral("/inside")).isDir());
}

void SingleCopyTest::runtimeFolderDeletedUnderRunningCopy()
{
    // The running copy's lock and socket go with the folder (which the next start's toolkit may
    // make again, empty): that start still finds it and brings it forward.
    QProcess* ours = start();
    QVERIFY(ours->waitForStarted());
    QVERIFY(WaitForWindow(ours->processId()));
    QVERIFY(QDir(m_root->filePath(QStringLiteral("run"))).removeRecursively());
    expectSecondStartRaises(ours, environment());
    QCOMPARE(WindowsOf(ours->processId()).size(), 1);
    QVERIFY(QFileInfo::exists(fallbackFolder() + QStringLiteral("/") + GuardName()));
    expectSecondCopyEnds(environment());
}

void SingleCopyTest::everyStartEnds_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("window"); // the start is the one copy and shows its window
    // Another program holds the lock in each of these, and answers nobody.
    QTest::newRow("dead socket") << "dead socket" << false;
    QTest::newRow("listener whose queue is full") << "full queue" << false;
    QTest::newRow("FIFO at the socket path") << "fifo" << false;
    QTest::newRow("folder locked, listener that never answers") << "folder locked" << false;
    // Nothing holds the lock.
    QTest::newRow("every folder locked by another program") << "all folders locked" << true;
    QTest::newRow("runtime folder deleted, no copy running") << "runtime deleted" << true;
    QTest::newRow("folder at the lock path, listener that never answers") << "folder at lock" << true;
}

void SingleCopyTest::everyStartEnds()
{
    // Whatever lies in the folders, a start ends by itself, or shows its window, within a few
    // seconds; how long it took is printed.
    QFETCH(QString, state);
    QFETCH(bool, window);
    const QString runtime = m_root->filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(fallbackFolder()));
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("cache/corvane-vx-%1").arg(::geteuid()))));
    std::vector<int> held; // descriptors of the other program, closed at the end
    const auto lockFolder = [&held](const QString& folder) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        held.push_back(fd);
    };
    if (!window) {
        const int lock =
            ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(lock >= 0);
        QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
        held.push_back(lock);
    }
    if (state == QLatin1String("dead socket")) {
        const int fd = BindSocket(socketPath());
        QVERIFY(fd >= 0);
        ::close(fd);
    } else if (state == QLatin1String("full queue")) {
        held.push_back(BindSocket(socketPath(), 0));
        QVERIFY(held.back() >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(socketPath());
        std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
        for (int i = 0; i < 8; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            QVERIFY(fd >= 0);
            held.push_back(fd);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
                break; // the queue is full
        }
    } else if (state == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(socketPath()).constData(), 0600), 0);
    } else if (state == QLatin1String("folder locked")) {
        lockFolder(runtime);
        held.push_back(BindSocket(socketPath()));
        QVERIFY(held.back() >= 0);
    } else if (state == QLatin1String("all folders locked")) {
        lockFolder(runtime);
        lockFolder(fallbackFolder());
        lockFolder(m_root->filePath(QStringLiteral("cache/corvane-vx-%1").arg(::geteuid())));
    } else if (state == QLatin1String("runtime deleted")) {
        QVERIFY(QDir(runtime).removeRecursively());
    } else if (state == QLatin1String("folder at lock")) {
        QVERIFY(QDir().mkpath(lockPath() + QStringLiteral("/inside")));
        held.push_back(BindSocket(socketPath()));
        QVERIFY(held.back() >= 0);
    }

    QElapsedTimer timer;
    timer.start();
    if (window) {
        QProcess* process = start();
        QVERIFY(process->waitForStarted());
        QVERIFY(WaitForWindow(process->processId(), 20000));
    } else {
        expectSecondCopyEnds(environment());
        QVERIFY(m_processes.last()->readAllStandardError().contains("could not be brought forward"));
    }
    qInfo("%s: %lld ms from start to %s", qPrintable(state), static_cast<long long>(timer.elapsed()),
          window ? "window" : "end");
    for (const int fd : held)
        ::close(fd);
}

QTEST_GUILESS_MAIN(SingleCopyTest)
#include "single_copy_test.moc"
