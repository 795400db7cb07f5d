#include "app/single_copy/raise_channel.h"

#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// The one request a later copy makes, and the holder's answer.
constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";
constexpr qsizetype kLongestRequest = 64;
// A later copy asks as soon as it is connected: a connection that has not asked by then only
// holds a file descriptor, and more than a few open at once are a flood, not later copies.
constexpr int kRequestWaitMs = 2000;
constexpr qsizetype kMostConnections = 16;
constexpr int kQueue = 50;
// How often a start tries again to connect to a socket whose queue is full.
constexpr int kRetryMs = 10;

int MsLeft(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, 60000));
}

// The socket address of `path`; false when the path does not fit in one.
bool AddressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || static_cast<std::size_t>(native.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    return true;
}

// Waits for `events` on fd until the deadline; false when it passed first or the wait failed.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd waiting{fd, events, 0};
        const int ready = ::poll(&waiting, 1, MsLeft(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// A socket connected to `address` before the deadline, or -1.
int Connect(const sockaddr_un& address, const QDeadlineTimer& deadline)
{
    while (!deadline.hasExpired()) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return fd;
        const int error = errno;
        if (error == EINPROGRESS && WaitFor(fd, POLLOUT, deadline)) {
            int failure = 0;
            socklen_t size = sizeof(failure);
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &size) == 0 && failure == 0)
                return fd;
        }
        ::close(fd);
        if (error != EAGAIN)
            return -1; // nobody there, a dead socket, not a socket
        QThread::msleep(static_cast<unsigned long>(std::min(kRetryMs, MsLeft(deadline)))); // queue full
    }
    return -1;
}

// Closes a connection of the holder's: its notifier goes first, so that it never watches a
// descriptor that was closed.
class Peer final : public QObject {
public:
    Peer(int fd, QObject* parent) : QObject(parent), m_fd(fd), m_notifier(fd, QSocketNotifier::Read, this) {}
    ~Peer() override
    {
        m_notifier.setEnabled(false);
        ::close(m_fd);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    int fd() const { return m_fd; }
    QSocketNotifier& notifier() { return m_notifier; }
    QByteArray& received() { return m_received; }
    // Ends the connection now and frees the object later: it may be inside its own signal.
    void end()
    {
        m_notifier.setEnabled(false);
        deleteLater();
    }

private:
    int m_fd;
    QSocketNotifier m_notifier;
    QByteArray m_received;
};

// Whether the socket file at `path` is still the one a listener made.
bool IsSocketMade(const QString& path, quint64 device, quint64 inode)
{
    struct stat there {};
    return ::lstat(QFile::encodeName(path).constData(), &there) == 0 && S_ISSOCK(there.st_mode) &&
           there.st_dev == device && there.st_ino == inode;
}

} // namespace

bool AskToRaise(const QString& channel, QDeadlineTimer deadline)
{
    sockaddr_un address{};
    if (channel.isEmpty() || deadline.hasExpired() || !AddressOf(channel, address))
        return false;
    const int fd = Connect(address, deadline);
    if (fd < 0)
        return false;
    bool raised = false;
    qsizetype sent = 0;
    const qsizetype length = sizeof(kRaise) - 1;
    while (sent < length) {
        const ssize_t written =
            ::send(fd, kRaise + sent, static_cast<std::size_t>(length - sent), MSG_NOSIGNAL);
        if (written > 0)
            sent += written;
        else if ((written < 0 && errno != EAGAIN && errno != EINTR) || !WaitFor(fd, POLLOUT, deadline))
            break;
    }
    QByteArray answer;
    while (sent == length && !answer.contains('\n') && answer.size() < kLongestRequest) {
        char buffer[kLongestRequest];
        const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
        if (got > 0)
            answer.append(buffer, got);
        else if (got == 0 || (errno != EAGAIN && errno != EINTR) || !WaitFor(fd, POLLIN, deadline))
            break;
    }
    raised = answer == kRaised;
    ::close(fd);
    return raised;
}

bool AskAnyToRaise(const QStringList& channels, QDeadlineTimer deadline)
{
    for (const QString& channel : channels) {
        if (AskToRaise(channel, deadline))
            return true;
    }
    return false;
}

RaiseServer::RaiseServer(QObject* parent) : QObject(parent) {}

RaiseServer::~RaiseServer()
{
    // The socket files this copy made go with it, as a later start would only find them dead.
    while (!m_listeners.isEmpty())
        stopListening(0);
}

void RaiseServer::stopListening(qsizetype index)
{
    const Listener listener = m_listeners.takeAt(index);
    if (listener.notifier) {
        listener.notifier->setEnabled(false);
        listener.notifier->deleteLater();
    }
    if (listener.fd >= 0)
        ::close(listener.fd);
    if (IsSocketMade(listener.channel, listener.device, listener.inode))
        ::unlink(QFile::encodeName(listener.channel).constData());
}

bool RaiseServer::listen(const QString& channel, QString& failure)
{
    for (qsizetype i = 0; i < m_listeners.size(); ++i) {
        if (m_listeners[i].channel == channel) {
            stopListening(i);
            break;
        }
    }
    sockaddr_un address{};
    if (!AddressOf(channel, address)) {
        failure = QStringLiteral("the socket's path is too long");
        return false;
    }
    // A socket left by a copy that died, or one bound by another program: never a folder, and a
    // symlink is removed, not followed.
    const QByteArray path = QFile::encodeName(channel);
    struct stat there {};
    if (::lstat(path.constData(), &there) == 0) {
        if (S_ISDIR(there.st_mode) || (::unlink(path.constData()) != 0 && errno != ENOENT)) {
            failure = S_ISDIR(there.st_mode) ? QStringLiteral("a folder is in the way of the socket")
                                             : QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, kQueue) != 0) {
        failure = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    struct stat made {};
    if (::lstat(path.constData(), &made) != 0) {
        failure = QStringLiteral("the socket vanished as it was made");
        ::close(fd);
        return false;
    }
    Listener listener;
    listener.fd = fd;
    listener.channel = channel;
    listener.device = made.st_dev;
    listener.inode = made.st_ino;
    listener.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listener.notifier, &QSocketNotifier::activated, this, [this, fd] { acceptConnections(fd); });
    m_listeners.append(listener);
    return true;
}

void RaiseServer::keepListening(const QStringList& channels)
{
    for (const QString& channel : channels) {
        const auto found =
            std::find_if(m_listeners.cbegin(), m_listeners.cend(),
                         [&channel](const Listener& listener) { return listener.channel == channel; });
        if (found == m_listeners.cend() || !isInPlace(*found)) {
            QString failure;
            listen(channel, failure); // tried again at the next check
        }
    }
}

bool RaiseServer::isInPlace(const Listener& listener) const
{
    if (listener.fd == -1)
        return false; // accepting failed (no file descriptor left), and the listener closed
    // Removed, or replaced by another socket that nobody answers on: later copies would never
    // reach this one.
    return IsSocketMade(listener.channel, listener.device, listener.inode);
}

void RaiseServer::acceptConnections(int fd)
{
    for (;;) {
        const int peerFd = ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peerFd < 0) {
            if (errno == EAGAIN || errno == EINTR || errno == ECONNABORTED)
                return;
            // Out of file descriptors: the waiting connection would wake this loop for ever. The
            // listener closes, and the next check listens again.
            for (Listener& listener : m_listeners) {
                if (listener.fd == fd) {
                    QSocketNotifier* notifier = std::exchange(listener.notifier, nullptr);
                    notifier->setEnabled(false);
                    notifier->deleteLater(); // inside its own signal
                    ::close(std::exchange(listener.fd, -1));
                }
            }
            return;
        }
        auto* peer = new Peer(peerFd, this);
        m_peers.append(peer);
        connect(peer, &QObject::destroyed, this, [this, peer] { m_peers.removeOne(peer); });
        QTimer::singleShot(kRequestWaitMs, peer, [peer] { peer->end(); });
        connect(&peer->notifier(), &QSocketNotifier::activated, peer, [this, peer] {
            char buffer[kLongestRequest + 1];
            const ssize_t got = ::recv(peer->fd(), buffer, sizeof(buffer), 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            if (got <= 0) {
                peer->end(); // closed by the other side
                return;
            }
            QByteArray& received = peer->received();
            received.append(buffer, got);
            if (const qsizetype end = received.indexOf('\n'); end >= 0) {
                if (received.left(end + 1) == kRaise) {
                    emit raiseRequested();
                    ::send(peer->fd(), kRaised, sizeof(kRaised) - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                }
                peer->end();
            } else if (received.size() > kLongestRequest) {
                peer->end();
            }
        });
        while (m_peers.size() > kMostConnections)
            static_cast<Peer*>(m_peers.takeFirst())->end();
    }
}
