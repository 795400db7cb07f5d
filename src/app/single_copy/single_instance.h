#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class GuardLock;
class RaiseServer;
class QTimer;

// One running copy per user and display: a process holds the guard name
// "tuniqueinstance_<identifier>", followed by its display's name, for its lifetime (GuardLock), and
// listens beside it where a later copy asks it to bring its window forward (RaiseServer). The
// holder keeps both in place while it runs.
// The display a copy on the platform `platformName` shows its window on (X11 or Wayland), in a
// form fit for a file name, so that each display has its own copy; empty where the guard is per
// session already (Windows) or there is no display.
QString GuardDisplayName(const QString& platformName);

class TUniqueInstance : public QObject {
    Q_OBJECT

public:
    // `display` as GuardDisplayName gives it: empty for one copy per user (or per session).
    explicit TUniqueInstance(QString identifier, QString display = {}, QObject* parent = nullptr);
    ~TUniqueInstance() override;

    QString guardName() const;

    // True when this process now holds the name, or when no guard can be made at all (then
    // guardOffReason() says why: refusing to start would help nobody); false when another live
    // process holds it, which was then asked to come forward. Ends within a few seconds whatever
    // lies in the guard's folders.
    bool tryHold();
    QString guardOffReason() const { return m_guardOffReason; }
    // The guard's folders passed over because someone else could have put things in them, each
    // with why (never asked nor written in).
    QStringList untrustedPlaces() const;
    // True when tryHold() found another copy and it answered that it came forward.
    bool holderRaised() const { return m_holderRaised; }

signals:
    // A later copy asked this one to bring its window forward.
    void raiseRequested();

private:
    // Run now and then while this process holds the name.
    void keepGuard();

    QString m_identifier;
    QString m_display;
    QString m_guardOffReason;
    bool m_holderRaised = false;
    std::unique_ptr<GuardLock> m_lock;
    RaiseServer* m_server = nullptr;
    QTimer* m_guardCheck = nullptr;
};
