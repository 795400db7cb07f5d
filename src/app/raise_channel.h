#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// Asks the copy listening at `channel` to bring its window forward; false when no answer came
// before the deadline (nobody there, a dead socket, a stopped copy, another program).
bool AskToRaise(const QString& channel, QDeadlineTimer deadline);

// Asks at each channel in turn, all within one deadline; true as soon as one copy answers.
bool AskAnyToRaise(const QStringList& channels, QDeadlineTimer deadline);

// Where the running copy hears later copies ask it to come forward: a local socket (a named pipe
// on Windows). One short request per connection; a connection that does not ask at once is
// dropped, and a flood of them cannot use up the process's files.
class RaiseServer : public QObject {
    Q_OBJECT

public:
    explicit RaiseServer(QObject* parent = nullptr);
    ~RaiseServer() override;

    // Listens at `channel`; on Unix whatever lies at its path (a dead socket, another program's)
    // is replaced, since the caller holds the guard. `failure` says why when it cannot.
    bool listen(const QString& channel, QString& failure);
    void close();
    QString channel() const { return m_channel; }
    // True when a copy that connects to the channel reaches this server: it listens, and on Unix
    // the socket file at its path is the very one it made, not one bound there since.
    bool isInPlace() const;

signals:
    void raiseRequested();

private:
    void serveNewConnections();

    QLocalServer* m_server = nullptr;
    QString m_channel;
    // The socket file this server made, as the file system names it (Unix).
    quint64 m_device = 0;
    quint64 m_inode = 0;
    QList<QLocalSocket*> m_peers; // open connections, oldest first
};
