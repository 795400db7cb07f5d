#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The one request a later copy makes, and the holder's answer.
constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";
constexpr qint64 kLongestRequest = 64;

#if !defined(Q_OS_WIN)

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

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

// Where the guard lives: the runtime folder when it is private as it should be, else a folder
// the program makes under the temporary folder, else under the user's cache folder. Never the
// current folder: a relative TMPDIR is not taken.
QString PrivateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime))
        return runtime;

    const QString own = QStringLiteral("corvane-vx-") + QString::number(::geteuid());
    QString temp = qEnvironmentVariable("TMPDIR");
    if (!QDir::isAbsolutePath(temp))
        temp = QStringLiteral("/tmp");
    if (const QString folder = QDir(temp).filePath(own); MakePrivateFolder(folder))
        return folder;
    // Another user took that name in the shared folder.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (QDir::isAbsolutePath(cache) && QDir().mkpath(cache)) {
        if (const QString folder = QDir(cache).filePath(own); MakePrivateFolder(folder))
            return folder;
    }
    return {};
}

// Holds the folder locked while its entries are looked at and replaced, so that two starts
// never remove each other's fresh lock file. A lock that another program keeps on the folder is
// waited for two seconds at most.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        for (int waited = 0; m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0; waited += 10) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= 2000) {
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
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        const int openError = errno;
        if (fd >= 0) {
            struct stat info {};
            if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
                return fd;
            ::close(fd);
        } else if (struct stat info {}; ::lstat(path.constData(), &info) != 0 && errno == ENOENT) {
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
{
}

TUniqueInstance::~TUniqueInstance() = default;

QString TUniqueInstance::guardName() const
{
    return QStringLiteral("tuniqueinstance_") + m_identifier;
}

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
    m_folder = PrivateFolder();
    if (m_folder.isEmpty()) {
        m_guardOffReason = QStringLiteral("no private folder can be made for it");
        return true;
    }
    const QString lockPath = QDir(m_folder).filePath(guardName());
    m_socketName = lockPath + QStringLiteral(".socket");

    // Held until the socket listens, so that a copy that finds the lock taken also finds the
    // socket to ask.
    const FolderLock folderLock(m_folder);
    QString failure;
    const int fd = OpenLockFile(QFile::encodeName(lockPath), failure);
    if (fd < 0) {
        m_guardOffReason = lockPath + QStringLiteral(": ") + failure;
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return false; // a live process holds it; a dead one's lock is gone with it
        m_guardOffReason = lockPath + QStringLiteral(": ") + ErrnoText(error);
        return true;
    }
    m_held->fd = fd;
    listen();
    return true;
}

#endif

void TUniqueInstance::listen()
{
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
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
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
        }
    });
}

bool TUniqueInstance::askHolderToRaise(int timeoutMs) const
{
    if (m_socketName.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine(kLongestRequest) == kRaised;
}
