#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;
class QSocketNotifier;

// Asks the copy listening at `channel` to bring its window forward; false when no answer came
// before the deadline (nobody there, a dead socket, a stopped copy, another program).
bool AskToRaise(const QString& channel, QDeadlineTimer deadline);

// Asks at each channel in turn, all within one deadline; true as soon as one copy answers.
bool AskAnyToRaise(const QStringList& channels, QDeadlineTimer deadline);

// Where the running copy hears later copies ask it to come forward: Unix sockets (a named pipe
// on Windows), one for each place where it holds the guard. One short request per connection; a
// connection that does not ask at once is dropped, and a flood of them cannot use up the
// process's files.
class RaiseServer : public QObject {
    Q_OBJECT

public:
    explicit RaiseServer(QObject* parent = nullptr);
    ~RaiseServer() override;

    // Listens at `channel`, in place of an earlier listener there; on Unix whatever lies at its
    // path (a dead socket, another program's) is replaced, since the caller holds the guard
    // there. `failure` says why when it cannot.
    bool listen(const QString& channel, QString& failure);
    // Listens again at each of `channels` where a copy that connects would not reach this
    // process: the server stopped, or on Unix the socket file at its path is not the one it
    // made. Listeners at other channels are left alone: another copy may hold that place now.
    void keepListening(const QStringList& channels);

signals:
    void raiseRequested();

private:
#if defined(Q_OS_WIN)
    struct Listener {
        QLocalServer* server = nullptr;
        QString channel;
        quint64 device = 0;
        quint64 inode = 0;
    };
    void serveNewConnections(QLocalServer* server);
    QList<QLocalSocket*> m_peers; // open connections, oldest first
#else
    // Plain sockets on Unix: Qt Network and the libraries it brings would cost every start more
    // than the whole guard does.
    struct Listener {
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
        QString channel;
        // The socket file this listener made, as the file system names it.
        quint64 device = 0;
        quint64 inode = 0;
    };
    void acceptConnections(int fd);
    void stopListening(qsizetype index);
    QList<QObject*> m_peers; // open connections, oldest first
#endif
    bool isInPlace(const Listener& listener) const;

    QList<Listener> m_listeners;
};
