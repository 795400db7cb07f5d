#include "app/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// The one request a later copy makes, and the holder's answer.
constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";
constexpr qint64 kLongestRequest = 64;
// A later copy asks as soon as it is connected: a connection that has not asked by then only
// holds a file descriptor, and more than a few open at once are a flood, not later copies.
constexpr int kRequestWaitMs = 2000;
constexpr qsizetype kMostConnections = 16;
// How often the holder checks that its lock file and its socket are still in place.
constexpr int kGuardCheckMs = 2000;

#if !defined(Q_OS_WIN)

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A real directory (not a symlink) of this user's that nobody else may enter.
bool IsPrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

// A folder of the program's own: made with mode 0700, or already there as a real directory of
// this user's, then closed to others if it was not.
bool MakePrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

// The guard needs to make its lock file and its socket in the folder (a read-only one cannot
// hold them), and the socket's whole path must fit in a socket address (about a hundred bytes).
// A folder that fails either is passed over like one that is not private; the socket keeps its
// plain name in a private folder rather than going to Linux's abstract namespace, where any
// local user could take the name first.
bool CanHoldGuard(const QString& folder, const QString& longestEntry)
{
    const QByteArray socketPath = QFile::encodeName(QDir(folder).filePath(longestEntry));
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0 &&
           static_cast<std::size_t>(socketPath.size()) < sizeof(sockaddr_un{}.sun_path);
}

// Where the guard lives: the runtime folder when it is private as it should be and can hold the
// guard, else a folder the program makes under the temporary folder, else under the user's
// cache folder. Never the current folder: a relative TMPDIR is not taken.
QString PrivateFolder(const QString& longestEntry)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime) && CanHoldGuard(runtime, longestEntry))
        return runtime;

    const QString own = QStringLiteral("corvane-vx-") + QString::number(::geteuid());
    QString temp = qEnvironmentVariable("TMPDIR");
    if (!QDir::isAbsolutePath(temp))
        temp = QStringLiteral("/tmp");
    if (const QString folder = QDir(temp).filePath(own);
        MakePrivateFolder(folder) && CanHoldGuard(folder, longestEntry))
        return folder;
    // Another user took that name in the shared folder.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (QDir::isAbsolutePath(cache) && QDir().mkpath(cache)) {
        if (const QString folder = QDir(cache).filePath(own);
            MakePrivateFolder(folder) && CanHoldGuard(folder, longestEntry))
            return folder;
    }
    return {};
}

// Holds the folder locked while its entries are looked at and replaced, so that two starts
// never remove each other's fresh lock file. A lock that another program keeps on the folder is
// waited for waitMs at most.
class FolderLock {
public:
    explicit FolderLock(const QString& folder, int waitMs = 2000)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        for (int waited = 0; m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0; waited += 10) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= waitMs) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            QThread::msleep(10);
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Removes what lies at path unless it is a folder, never following a symlink.
bool RemoveEntry(const QByteArray& path, QString& failure)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        if (errno == ENOENT)
            return true;
        failure = ErrnoText(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        failure = QStringLiteral("a folder is in the way");
        return false;
    }
    if (::unlink(path.constData()) != 0 && errno != ENOENT) {
        failure = ErrnoText(errno);
        return false;
    }
    return true;
}

// The lock file opened for reading and writing. Anything at its path that is not a regular file
// of this user's (a symlink, a FIFO, a socket, another user's file) is stale and is replaced;
// its content never matters, since the lock is held on the open file, not written in it.
int OpenLockFile(const QByteArray& path, QString& failure)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd =
            ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        const int openError = errno;
        if (fd >= 0) {
            struct stat info {};
            if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
                return fd;
            ::close(fd);
        } else if (struct stat info{}; ::lstat(path.constData(), &info) != 0 && errno == ENOENT) {
            failure = ErrnoText(openError); // nothing there, yet it cannot be made
            return -1;
        }
        if (!RemoveEntry(path, failure))
            return -1;
    }
    failure = QStringLiteral("what lies there keeps changing");
    return -1;
}

#endif

} // namespace

struct TUniqueInstance::Held {
#if defined(Q_OS_WIN)
    HANDLE mutex = nullptr;
    ~Held()
    {
        if (mutex)
            CloseHandle(mutex);
    }
#else
    int fd = -1; // the lock lasts as long as the descriptor is open
    ~Held()
    {
        if (fd >= 0)
            ::close(fd);
    }
#endif
};

TUniqueInstance::TUniqueInstance(QString identifier, QObject* parent)
    : QObject(parent), m_identifier(std::move(identifier)), m_held(std::make_unique<Held>())
{}

TUniqueInstance::~TUniqueInstance() = default;

QString TUniqueInstance::guardName() const { return QStringLiteral("tuniqueinstance_") + m_identifier; }

#if defined(Q_OS_WIN)

bool TUniqueInstance::tryHold()
{
    // Session-local names; the user's name keeps another user's copy out of the count.
    const QString perUser = guardName() + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
    const std::wstring mutexName = (QStringLiteral("Local\\") + perUser).toStdWString();
    m_socketName = perUser;
    SetLastError(ERROR_SUCCESS);
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName.c_str());
    const DWORD error = GetLastError();
    if (!mutex) {
        if (error == ERROR_ACCESS_DENIED)
            return false; // held by another process that opened it with other rights
        m_guardOffReason = QStringLiteral("the mutex %1 cannot be made (error %2)").arg(perUser).arg(error);
        return true;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    m_held->mutex = mutex;
    listen();
    return true;
}

#else

bool TUniqueInstance::tryHold()
{
    const QString socketEntry = guardName() + QStringLiteral(".socket");
    m_folder = PrivateFolder(socketEntry);
    if (m_folder.isEmpty()) {
        m_guardOffReason = QStringLiteral("no private folder can be made for it");
        return true;
    }
    m_lockPath = QDir(m_folder).filePath(guardName());
    m_socketName = QDir(m_folder).filePath(socketEntry);

    // Held until the socket listens, so that a copy that finds the lock taken also finds the
    // socket to ask.
    const FolderLock folderLock(m_folder);
    QString failure;
    const int fd = OpenLockFile(QFile::encodeName(m_lockPath), failure);
    if (fd < 0) {
        m_guardOffReason = m_lockPath + QStringLiteral(": ") + failure;
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return false; // a live process holds it; a dead one's lock is gone with it
        m_guardOffReason = m_lockPath + QStringLiteral(": ") + ErrnoText(error);
        return true;
    }
    // A copy whose lock file a cleaner of the temporary folder removed still answers on its
    // socket: it is the holder, and its socket is not to be taken.
    if (askHolderToRaise(1000)) {
        ::close(fd);
        m_holderRaised = true;
        return false;
    }
    m_held->fd = fd;
    listen();
    return true;
}

bool TUniqueInstance::keepLockFile()
{
    const QByteArray path = QFile::encodeName(m_lockPath);
    struct stat held {};
    struct stat there {};
    if (::fstat(m_held->fd, &held) == 0 && ::lstat(path.constData(), &there) == 0 &&
        held.st_dev == there.st_dev && held.st_ino == there.st_ino)
        return true;
    // Removed or replaced: made again, unless a copy that started meanwhile holds the new one.
    // A start that holds the folder is not waited for: it may be asking this copy on the socket.
    const FolderLock folderLock(m_folder, 0);
    if (!folderLock.held())
        return false;
    QString failure;
    const int fd = OpenLockFile(path, failure);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    ::close(m_held->fd);
    m_held->fd = fd;
    return true;
}

#endif

bool TUniqueInstance::isServing() const
{
    if (!m_server || !m_server->isListening())
        return false;
#if defined(Q_OS_WIN)
    return true;
#else
    // The socket file can be removed under a listening server; nobody would find it then.
    struct stat info {};
    return ::lstat(QFile::encodeName(m_server->fullServerName()).constData(), &info) == 0 &&
           S_ISSOCK(info.st_mode);
#endif
}

void TUniqueInstance::keepGuard()
{
#if !defined(Q_OS_WIN)
    if (!keepLockFile())
        return; // another copy holds the name now; its socket is left alone
#endif
    if (!isServing())
        listen();
}

void TUniqueInstance::listen()
{
    if (!m_guardCheck) {
        // Accepting fails when the process runs out of file descriptors, and the server then
        // closes for good: checked now and then, with the lock file.
        m_guardCheck = new QTimer(this);
        connect(m_guardCheck, &QTimer::timeout, this, &TUniqueInstance::keepGuard);
        m_guardCheck->start(kGuardCheckMs);
    }
    delete m_server; // a server that stopped, with its connections
    m_server = nullptr;
    auto* server = new QLocalServer(this);
#if defined(Q_OS_WIN)
    server->setSocketOptions(QLocalServer::UserAccessOption);
#else
    // A socket left by a copy that died, or anything else there: this process holds the guard now.
    QString failure;
    if (!RemoveEntry(QFile::encodeName(m_socketName), failure)) {
        delete server;
        return;
    }
#endif
    if (!server->listen(m_socketName)) {
        delete server; // no forward requests, the guard itself still holds
        return;
    }
    m_server = server;
    connect(server, &QLocalServer::newConnection, this, &TUniqueInstance::serveNewConnections);
}

void TUniqueInstance::serveNewConnections()
{
    while (QLocalSocket* peer = m_server->nextPendingConnection()) {
        m_peers.append(peer);
        connect(peer, &QObject::destroyed, this, [this, peer] { m_peers.removeOne(peer); });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        QTimer::singleShot(kRequestWaitMs, peer, [peer] {
            peer->abort();
            peer->deleteLater();
        });
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            if (peer->canReadLine()) {
                if (peer->readLine(kLongestRequest) == kRaise) {
                    emit raiseRequested();
                    peer->write(kRaised);
                    peer->flush();
                }
                peer->disconnectFromServer();
            } else if (peer->bytesAvailable() > kLongestRequest) {
                peer->abort();
            }
        });
        while (m_peers.size() > kMostConnections) {
            QLocalSocket* oldest = m_peers.takeFirst();
            oldest->abort();
            oldest->deleteLater();
        }
    }
}

bool TUniqueInstance::askHolderToRaise(int timeoutMs) const
{
    if (m_socketName.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    const auto left = [&deadline] { return static_cast<int>(deadline.remainingTime()); };
    if (!socket.waitForConnected(left()))
        return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(left()))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(left()))
            return false;
    }
    return socket.readLine(kLongestRequest) == kRaised;
}
