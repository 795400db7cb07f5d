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

// A folder where the name may be held; `ours` when the program makes it itself, inside `parent`.
struct Place {
    QString folder;
    bool ours = false;
    bool makeParent = false; // the cache folder may be made first; the temporary folder never is
};

// In the order every copy tries them: the runtime folder, then a folder of the program's own
// inside the temporary folder, then inside the cache folder (another user may have taken the
// name in the shared temporary folder). Never the current folder: a relative path is not taken.
QList<Place> Places()
{
    QList<Place> places;
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); QDir::isAbsolutePath(runtime))
        places.append({runtime, false, false});
    const QString own = QStringLiteral("corvane-vx-") + QString::number(::geteuid());
    QString temp = qEnvironmentVariable("TMPDIR");
    if (!QDir::isAbsolutePath(temp))
        temp = QStringLiteral("/tmp");
    places.append({QDir(temp).filePath(own), true, false});
    if (const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QDir::isAbsolutePath(cache))
        places.append({QDir(cache).filePath(own), true, true});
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

// Why what lies at a folder's path is not a real directory of this user's that nobody else may
// enter; empty when it is one.
QString NotPrivate(const struct stat& info)
{
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("a symlink");
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("not a folder");
    if (info.st_uid != ::geteuid())
        return QStringLiteral("owned by user %1").arg(info.st_uid);
    if ((info.st_mode & 077) != 0)
        return QStringLiteral("open to others, mode %1").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

bool IsPrivateFolder(const QString& folder)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && NotPrivate(info).isEmpty();
}

// Whether the place can be used at all: a folder of the program's own is made (mode 0700) when
// missing, inside a parent that exists; a folder that is there must already be private, since a
// socket someone else put in it would be trusted. Such a folder is named in `untrusted`. Whether
// the place can hold the lock and the socket (a read-only or full one cannot) shows only when
// they are made.
bool PreparePlace(const Place& place, const QString& name, QString& failure, QStringList* untrusted)
{
    if (!ChannelFits(place, name)) {
        failure = QStringLiteral("the socket's path would be too long");
        return false;
    }
    const QByteArray path = QFile::encodeName(place.folder);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        if (errno != ENOENT || !place.ours) {
            failure = ErrnoText(errno);
            return false;
        }
        if (place.makeParent)
            QDir().mkpath(QFileInfo(place.folder).path());
        if ((::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) ||
            ::lstat(path.constData(), &info) != 0) {
            failure = ErrnoText(errno);
            return false;
        }
    }
    failure = NotPrivate(info);
    if (failure.isEmpty())
        return true;
    const QString entry = place.folder + QStringLiteral(": ") + failure;
    if (untrusted && !untrusted->contains(entry))
        untrusted->append(entry);
    return false;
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
    std::vector<HeldPlace> places; // every usable place, the first one taken first
    bool holds(const QString& folder) const
    {
        return std::any_of(places.cbegin(), places.cend(),
                           [&folder](const HeldPlace& place) { return place.folder == folder; });
    }
};

GuardLock::GuardLock(QString name) : m_held(std::make_unique<Held>()), m_name(std::move(name)) {}

GuardLock::~GuardLock() = default;

QStringList GuardLock::channels() const
{
    QStringList channels;
    for (const Place& place : Places()) {
        if (ChannelFits(place, m_name) && IsPrivateFolder(place.folder))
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

GuardLock::Outcome GuardLock::take(const SettleFn& settle, const ListenFn& listen, QDeadlineTimer deadline)
{
    m_listen = listen;
    m_untrusted.clear();
    QStringList passedOver;
    bool inTheWay = false;
    for (const Place& place : Places()) {
        QString failure;
        if (!PreparePlace(place, m_name, failure, &m_untrusted)) {
            passedOver.append(place.folder + QStringLiteral(": ") + failure);
            continue;
        }
        const QString lockPath = LockPath(place, m_name);
        const QString channel = ChannelPath(place, m_name);
        // Held until the channel listens, so that a start that finds the lock taken also finds
        // the channel to ask.
        const FolderLock folderLock(place.folder, FolderWait(deadline));
        int fd = -1;
        switch (TryLock(lockPath, fd, failure)) {
        case Attempt::HeldByOther: m_channel = channel; return Outcome::HeldByOther;
        case Attempt::InTheWay:
            // A holder whose lock file was swapped may still answer there: asked before giving up.
            inTheWay = true;
            passedOver.append(lockPath + QStringLiteral(": ") + failure);
            continue;
        case Attempt::CannotHoldHere: passedOver.append(lockPath + QStringLiteral(": ") + failure); continue;
        case Attempt::Taken: break;
        }
        HeldPlace held(fd, place, m_name);
        switch (settle(channel, failure)) {
        case Settle::Stay: m_held->places.push_back(std::move(held)); break;
        case Settle::Yield: return Outcome::Yielded;
        case Settle::Next: passedOver.append(channel + QStringLiteral(": ") + failure); continue;
        }
        break;
    }
    if (!m_held->places.empty()) {
        m_channel = m_held->places.front().channel;
        holdOtherPlaces(deadline, &m_untrusted);
        return Outcome::Held;
    }
    m_channel.clear();
    m_failure = passedOver.isEmpty() ? QStringLiteral("no private folder can be made for it")
                                     : passedOver.join(QStringLiteral("; "));
    return inTheWay ? Outcome::InTheWay : Outcome::Off;
}

bool GuardLock::holdOtherPlaces(QDeadlineTimer deadline, QStringList* untrusted)
{
    bool alone = true;
    for (const Place& place : Places()) {
        QString failure;
        if (m_held->holds(place.folder) || !PreparePlace(place, m_name, failure, untrusted))
            continue;
        const FolderLock folderLock(place.folder, FolderWait(deadline));
        int fd = -1;
        switch (TryLock(LockPath(place, m_name), fd, failure)) {
        case Attempt::HeldByOther:
            // A copy that started at the same moment from another environment, or another program:
            // its place is left to it.
            alone = false;
            continue;
        case Attempt::InTheWay:
        case Attempt::CannotHoldHere: continue;
        case Attempt::Taken: break;
        }
        HeldPlace held(fd, place, m_name);
        // A place held where nobody can be asked would only turn later starts away unanswered.
        if (!m_listen || m_listen(held.channel, failure))
            m_held->places.push_back(std::move(held));
    }
    return alone;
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
    // Every usable place held again: a start from any environment that meets one finds this copy.
    const bool lostAll = held.empty();
    if (!holdOtherPlaces(QDeadlineTimer(0), nullptr) && lostAll) {
        held.clear(); // another copy holds the name now
        return false;
    }
    return !held.empty();
}
