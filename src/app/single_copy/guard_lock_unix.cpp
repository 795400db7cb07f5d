#include "app/single_copy/guard_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A start waits this long at most for another start that is looking at the same folder.
constexpr qint64 kFolderLockWaitMs = 2000;

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A folder where the name may be held; `ours` when the program makes it itself.
struct Place {
    QString folder;
    bool ours = false;
};

// In the order every copy tries them: the runtime folder, then a folder of the program's own
// under the temporary folder, then under the cache folder (another user may have taken the name
// in the shared temporary folder). Never the current folder: a relative path is not taken.
QList<Place> Places()
{
    QList<Place> places;
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); QDir::isAbsolutePath(runtime))
        places.append({runtime, false});
    const QString own = QStringLiteral("corvane-vx-") + QString::number(::geteuid());
    QString temp = qEnvironmentVariable("TMPDIR");
    if (!QDir::isAbsolutePath(temp))
        temp = QStringLiteral("/tmp");
    places.append({QDir(temp).filePath(own), true});
    if (const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QDir::isAbsolutePath(cache))
        places.append({QDir(cache).filePath(own), true});
    return places;
}

QString LockPath(const Place& place, const QString& name) { return QDir(place.folder).filePath(name); }
QString ChannelPath(const Place& place, const QString& name)
{
    return QDir(place.folder).filePath(name + QStringLiteral(".socket"));
}

// The whole socket path must fit in a socket address (about a hundred bytes); the socket keeps
// its plain name in a private folder rather than going to Linux's abstract namespace, where any
// local user could take the name first.
bool ChannelFits(const Place& place, const QString& name)
{
    return static_cast<std::size_t>(QFile::encodeName(ChannelPath(place, name)).size()) <
           sizeof(sockaddr_un{}.sun_path);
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

// Whether the folder can be used at all. Whether it can hold the lock and the socket (a
// read-only or full one cannot) shows only when they are made.
bool PreparePlace(const Place& place, const QString& name, QString& failure)
{
    if (!ChannelFits(place, name)) {
        failure = QStringLiteral("the socket's path would be too long");
        return false;
    }
    const bool usable = place.ours
                            ? QDir().mkpath(QFileInfo(place.folder).path()) && MakePrivateFolder(place.folder)
                            : IsPrivateFolder(place.folder);
    if (!usable)
        failure = QStringLiteral("not a private folder");
    return usable;
}

// Holds the folder locked while its entries are looked at and replaced, so that two starts
// never remove each other's fresh lock file. A lock that another program keeps on the folder is
// waited for until the deadline at most.
class FolderLock {
public:
    FolderLock(const QString& folder, QDeadlineTimer deadline)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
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

QDeadlineTimer FolderWait(QDeadlineTimer deadline)
{
    return QDeadlineTimer(std::min(kFolderLockWaitMs, std::max<qint64>(0, deadline.remainingTime())));
}

// Removes what lies at path unless it is a folder, never following a symlink.
bool RemoveEntry(const QByteArray& path, QString& failure, bool& inTheWay)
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
        inTheWay = true;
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
// `inTheWay` tells a folder there, which is never removed, from a folder that cannot hold files.
int OpenLockFile(const QByteArray& path, QString& failure, bool& inTheWay)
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
            failure = ErrnoText(openError); // nothing there, yet it cannot be made: full or read-only
            return -1;
        }
        if (!RemoveEntry(path, failure, inTheWay))
            return -1;
    }
    failure = QStringLiteral("what lies there keeps changing");
    return -1;
}

enum class Attempt { Taken, HeldByOther, InTheWay, CannotHoldHere };

// One try at the lock file of a place; the descriptor in `fd` when taken.
Attempt TryLock(const QString& lockPath, int& fd, QString& failure)
{
    bool inTheWay = false;
    fd = OpenLockFile(QFile::encodeName(lockPath), failure, inTheWay);
    if (fd < 0)
        return inTheWay ? Attempt::InTheWay : Attempt::CannotHoldHere;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Attempt::Taken;
    const int error = errno;
    ::close(fd);
    fd = -1;
    if (error == EWOULDBLOCK)
        return Attempt::HeldByOther; // a live process holds it; a dead one's lock is gone with it
    failure = ErrnoText(error);
    return Attempt::CannotHoldHere;
}

// A place this process holds: the lock lasts as long as the descriptor is open.
struct HeldPlace {
    int fd = -1;
    QString folder;
    QString lockPath;
    QString channel;
    HeldPlace(int descriptor, const Place& place, const QString& name)
        : fd(descriptor),
          folder(place.folder),
          lockPath(LockPath(place, name)),
          channel(ChannelPath(place, name))
    {}
    HeldPlace(HeldPlace&& other) noexcept
        : fd(std::exchange(other.fd, -1)),
          folder(std::move(other.folder)),
          lockPath(std::move(other.lockPath)),
          channel(std::move(other.channel))
    {}
    HeldPlace& operator=(HeldPlace&& other) noexcept
    {
        std::swap(fd, other.fd);
        std::swap(folder, other.folder);
        std::swap(lockPath, other.lockPath);
        std::swap(channel, other.channel);
        return *this;
    }
    ~HeldPlace()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool FolderIsGone(const QString& folder)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(folder).constData(), &info) != 0 && errno == ENOENT;
}

// The lock file of a held place in place again where it was removed or replaced. False when a
// copy that started meanwhile holds the new one.
bool KeepLockFile(HeldPlace& place)
{
    const QByteArray path = QFile::encodeName(place.lockPath);
    struct stat held {};
    struct stat there {};
    if (::fstat(place.fd, &held) == 0 && ::lstat(path.constData(), &there) == 0 &&
        held.st_dev == there.st_dev && held.st_ino == there.st_ino)
        return true;
    // A start that holds the folder is not waited for: it may be asking this copy.
    const FolderLock folderLock(place.folder, QDeadlineTimer(0));
    if (!folderLock.held())
        return true;
    int fd = -1;
    QString failure;
    switch (TryLock(place.lockPath, fd, failure)) {
    case Attempt::HeldByOther: return false;
    case Attempt::InTheWay:
    case Attempt::CannotHoldHere:
        return true; // the old file is still held, and starts that cannot take the lock ask
    case Attempt::Taken: ::close(std::exchange(place.fd, fd)); return true;
    }
    return true;
}

} // namespace

struct GuardLock::Held {
    std::vector<HeldPlace> places; // in the order starts try them, two at most
};

GuardLock::GuardLock(QString name) : m_held(std::make_unique<Held>()), m_name(std::move(name)) {}

GuardLock::~GuardLock() = default;

QStringList GuardLock::channels() const
{
    QStringList channels;
    for (const Place& place : Places()) {
        if (ChannelFits(place, m_name))
            channels.append(ChannelPath(place, m_name));
    }
    return channels;
}

QStringList GuardLock::heldChannels() const
{
    QStringList channels;
    for (const HeldPlace& place : m_held->places)
        channels.append(place.channel);
    return channels;
}

GuardLock::Outcome GuardLock::take(const SettleFn& settle, QDeadlineTimer deadline)
{
    QStringList passedOver;
    for (const Place& place : Places()) {
        QString failure;
        if (!PreparePlace(place, m_name, failure)) {
            passedOver.append(place.folder + QStringLiteral(": ") + failure);
            continue;
        }
        const QString lockPath = LockPath(place, m_name);
        m_channel = ChannelPath(place, m_name);
        // Held until the channel listens, so that a start that finds the lock taken also finds
        // the channel to ask.
        const FolderLock folderLock(place.folder, FolderWait(deadline));
        int fd = -1;
        switch (TryLock(lockPath, fd, failure)) {
        case Attempt::HeldByOther: return Outcome::HeldByOther;
        case Attempt::InTheWay:
            m_failure = lockPath + QStringLiteral(": ") + failure;
            return Outcome::InTheWay;
        case Attempt::CannotHoldHere: passedOver.append(lockPath + QStringLiteral(": ") + failure); continue;
        case Attempt::Taken: break;
        }
        HeldPlace held(fd, place, m_name);
        switch (settle(m_channel, failure)) {
        case Settle::Stay:
            m_held->places.push_back(std::move(held));
            holdNextPlace(place.folder, FolderWait(deadline));
            return Outcome::Held;
        case Settle::Yield: return Outcome::Yielded;
        case Settle::Next: passedOver.append(m_channel + QStringLiteral(": ") + failure); continue;
        }
    }
    m_channel.clear();
    m_failure = passedOver.isEmpty() ? QStringLiteral("no private folder can be made for it")
                                     : passedOver.join(QStringLiteral("; "));
    return Outcome::Off;
}

bool GuardLock::holdNextPlace(const QString& after, QDeadlineTimer wait)
{
    const QList<Place> places = Places();
    auto next = places.cbegin();
    if (!after.isEmpty()) {
        next = std::find_if(places.cbegin(), places.cend(),
                            [&after](const Place& place) { return place.folder == after; });
        if (next != places.cend())
            ++next;
    }
    for (; next != places.cend(); ++next) {
        QString failure;
        if (!PreparePlace(*next, m_name, failure))
            continue;
        const FolderLock folderLock(next->folder, wait);
        int fd = -1;
        switch (TryLock(LockPath(*next, m_name), fd, failure)) {
        case Attempt::HeldByOther: return false;
        case Attempt::InTheWay:
        case Attempt::CannotHoldHere: continue;
        case Attempt::Taken: m_held->places.emplace_back(fd, *next, m_name); return true;
        }
    }
    return true;
}

bool GuardLock::keep()
{
    std::vector<HeldPlace>& held = m_held->places;
    // A place whose folder went is let go, and so is one that a copy holds now that started
    // while this one could not be reached; the others keep their lock files.
    held.erase(
        std::remove_if(held.begin(), held.end(),
                       [](HeldPlace& place) { return FolderIsGone(place.folder) || !KeepLockFile(place); }),
        held.end());
    // Two places held again: a start that meets either finds this copy.
    if (held.empty() && !holdNextPlace({}, QDeadlineTimer(0)))
        return false;
    if (held.size() == 1)
        holdNextPlace(held.front().folder, QDeadlineTimer(0));
    return !held.empty();
}
