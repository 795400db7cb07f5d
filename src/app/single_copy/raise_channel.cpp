#include "app/single_copy/raise_channel.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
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

int MsLeft(const QDeadlineTimer& deadline) { return static_cast<int>(deadline.remainingTime()); }

} // namespace

bool AskToRaise(const QString& channel, QDeadlineTimer deadline)
{
    if (channel.isEmpty() || deadline.hasExpired())
        return false;
    QLocalSocket socket;
    socket.connectToServer(channel);
    if (!socket.waitForConnected(MsLeft(deadline)))
        return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(MsLeft(deadline)))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(MsLeft(deadline)))
            return false;
    }
    return socket.readLine(kLongestRequest) == kRaised;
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

RaiseServer::~RaiseServer() = default;

bool RaiseServer::listen(const QString& channel, QString& failure)
{
    for (qsizetype i = 0; i < m_listeners.size(); ++i) {
        if (m_listeners[i].channel == channel) {
            delete m_listeners.takeAt(i).server; // with its connections; on Unix its socket file too
            break;
        }
    }
    Listener listener;
    listener.channel = channel;
    auto* server = new QLocalServer(this);
#if defined(Q_OS_WIN)
    server->setSocketOptions(QLocalServer::UserAccessOption);
#else
    // A socket left by a copy that died, or one bound by another program: never a folder, and a
    // symlink is removed, not followed.
    const QByteArray path = QFile::encodeName(channel);
    struct stat there {};
    if (::lstat(path.constData(), &there) == 0) {
        if (S_ISDIR(there.st_mode) || (::unlink(path.constData()) != 0 && errno != ENOENT)) {
            failure = S_ISDIR(there.st_mode) ? QStringLiteral("a folder is in the way of the socket")
                                             : QString::fromLocal8Bit(std::strerror(errno));
            delete server;
            return false;
        }
    }
#endif
    if (!server->listen(channel)) {
        failure = server->errorString();
        delete server;
        return false;
    }
#if !defined(Q_OS_WIN)
    struct stat made {};
    if (::lstat(path.constData(), &made) != 0) {
        failure = QStringLiteral("the socket vanished as it was made");
        delete server;
        return false;
    }
    listener.device = made.st_dev;
    listener.inode = made.st_ino;
#endif
    listener.server = server;
    m_listeners.append(listener);
    connect(server, &QLocalServer::newConnection, this, [this, server] { serveNewConnections(server); });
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
    if (!listener.server->isListening())
        return false; // accepting fails when the process runs out of files, and the server closes
#if defined(Q_OS_WIN)
    return true;
#else
    // Removed, or replaced by another socket that nobody answers on: later copies would never
    // reach this one.
    struct stat there {};
    return ::lstat(QFile::encodeName(listener.channel).constData(), &there) == 0 && S_ISSOCK(there.st_mode) &&
           there.st_dev == listener.device && there.st_ino == listener.inode;
#endif
}

void RaiseServer::serveNewConnections(QLocalServer* server)
{
    while (QLocalSocket* peer = server->nextPendingConnection()) {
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
