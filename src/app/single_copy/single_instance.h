#pragma once

#include <QObject>
#include <QString>

#include <memory>

class GuardLock;
class RaiseServer;
class QTimer;

// One running copy per user: a process holds the guard name "tuniqueinstance_<identifier>" for
// its lifetime (GuardLock), and listens beside it where a later copy asks it to bring its window
// forward (RaiseServer). The holder keeps both in place while it runs.
class TUniqueInstance : public QObject {
    Q_OBJECT

public:
    explicit TUniqueInstance(QString identifier, QObject* parent = nullptr);
    ~TUniqueInstance() override;

    QString guardName() const;

    // True when this process now holds the name, or when no guard can be made at all (then
    // guardOffReason() says why: refusing to start would help nobody); false when another live
    // process holds it, which was then asked to come forward. Ends within a few seconds whatever
    // lies in the guard's folders.
    bool tryHold();
    QString guardOffReason() const { return m_guardOffReason; }
    // True when tryHold() found another copy and it answered that it came forward.
    bool holderRaised() const { return m_holderRaised; }

signals:
    // A later copy asked this one to bring its window forward.
    void raiseRequested();

private:
    // Run now and then while this process holds the name.
    void keepGuard();

    QString m_identifier;
    QString m_guardOffReason;
    bool m_holderRaised = false;
    std::unique_ptr<GuardLock> m_lock;
    RaiseServer* m_server = nullptr;
    QTimer* m_guardCheck = nullptr;
};
