#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QTimer;

// One running copy per user: a process holds the guard name "tuniqueinstance_<identifier>" for
// its lifetime. On Unix the guard is a lock held on a file in a folder of the user's own (the
// runtime folder when it is writable and short enough for the socket's path, else one the
// program makes with mode 0700), so another user's copy does not
// count, and the system drops the lock of a copy that crashed or was killed: whatever else lies
// at that path is stale and is replaced. On Windows it is a named mutex of the user's session.
// Beside the guard, the holder listens on a local socket, where a later copy asks it to bring
// its window forward. The holder keeps both in place while it runs: a connection that does not
// ask at once is dropped, a server that stopped listens again, and a lock file that a cleaner
// removed is made again.
class TUniqueInstance : public QObject {
    Q_OBJECT

public:
    explicit TUniqueInstance(QString identifier, QObject* parent = nullptr);
    ~TUniqueInstance() override;

    QString guardName() const;

    // True when this process now holds the name, or when no guard can be made at all (then
    // guardOffReason() says why: refusing to start would help nobody); false when another live
    // process holds it.
    bool tryHold();
    QString guardOffReason() const { return m_guardOffReason; }

    // Asks the copy that holds the name to bring its window forward; waits for its answer at
    // most timeoutMs in all. False when no copy answered.
    bool askHolderToRaise(int timeoutMs = 2000) const;
    // True when tryHold() already found a live holder by asking it (its lock file was gone).
    bool holderRaised() const { return m_holderRaised; }

signals:
    // A later copy asked this one to bring its window forward.
    void raiseRequested();

private:
    void listen();
    void serveNewConnections();
    // Run now and then while this process holds the name.
    void keepGuard();
    // True when the server listens at m_socketName.
    bool isServing() const;
#if !defined(Q_OS_WIN)
    // True when the lock file at its path is the one this process holds, made again if need be.
    bool keepLockFile();
#endif

    QString m_identifier;
    QString m_folder; // where the guard and the socket live; empty when none is usable
    QString m_lockPath;
    QString m_socketName;
    QString m_guardOffReason;
    bool m_holderRaised = false;
    struct Held;
    std::unique_ptr<Held> m_held;
    QLocalServer* m_server = nullptr;
    QTimer* m_guardCheck = nullptr;
    QList<QLocalSocket*> m_peers; // open connections, oldest first
};
