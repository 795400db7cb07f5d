#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The name one running copy of the user's holds for its lifetime, in the first of a few places
// that every copy tries in the same order. On Unix the places are folders of the user's own (the
// runtime folder, then one the program makes under the temporary folder, then under the cache
// folder) and the name is a lock held on a file there, which the system drops with a copy that
// crashed or was killed; the holder holds the next usable place as well, so that it can still be
// found when its first folder is deleted under it. On Windows the one place is a named mutex of
// the user's session. Beside each place lies the raise channel where a holder there listens.
class GuardLock {
public:
    enum class Outcome {
        Held,        // this process holds the name now
        HeldByOther, // a live process holds it
        InTheWay,    // something that cannot be taken away lies where the lock goes
        Yielded,     // taken, then let go because `settle` said so
        Off,         // no place can hold it; failure() says why
    };
    // What the taker does with a place it just took, while other starts are kept out of it.
    enum class Settle {
        Stay,  // its raise channel listens there now
        Yield, // another copy answered: let go and stop
        Next,  // its channel cannot be made there: let go and try the next place
    };
    // `failure` says why when it answers Next.
    using SettleFn = std::function<Settle(const QString& channel, QString& failure)>;

    explicit GuardLock(QString name);
    ~GuardLock();
    GuardLock(const GuardLock&) = delete;
    GuardLock& operator=(const GuardLock&) = delete;

    // Tries the places in order. Every wait for another start is bounded by `deadline`.
    Outcome take(const SettleFn& settle, QDeadlineTimer deadline);
    // The raise channel of the place where the name was found held, or found blocked.
    QString channel() const { return m_channel; }
    // The raise channels of every place a holder may listen in, in order.
    QStringList channels() const;
    // The raise channels of the places this process holds.
    QStringList heldChannels() const;
    QString failure() const { return m_failure; }
    // Run now and then by the holder: each lock made again where it was removed, a place whose
    // folder is gone let go, and places taken again until two are held. False when this process
    // holds no place any more: another process holds the name now.
    bool keep();

private:
    struct Held;
    std::unique_ptr<Held> m_held;
    // Unix: takes the first usable place after the folder `after` (from the first when empty);
    // false when another process holds the place it came to.
    bool holdNextPlace(const QString& after, QDeadlineTimer wait);
    QString m_name;
    QString m_channel;
    QString m_failure;
};
