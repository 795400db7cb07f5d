#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The name one running copy of the user's holds for its lifetime, in every one of a few places
// that all copies know. On Unix the places are folders of the user's own (the runtime folder, then
// one the program makes inside the temporary folder, then inside the cache folder) and the name is
// a lock held on a file there, which the system drops with a copy that crashed or was killed. A
// place is used only when its folder is this user's and closed to others; the holder holds every
// usable place, and a start asks at every usable place, so that whatever each copy's environment,
// two copies that share a place find each other. On Windows the one place is a named mutex of the
// user's session. Beside each place lies the raise channel where a holder there listens.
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
    // Makes the raise channel listen at a further place this process just took; false (with
    // `failure`) when it cannot.
    using ListenFn = std::function<bool(const QString& channel, QString& failure)>;

    explicit GuardLock(QString name);
    ~GuardLock();
    GuardLock(const GuardLock&) = delete;
    GuardLock& operator=(const GuardLock&) = delete;

    // Tries the places in order until one is taken and settled, then takes every other place it
    // can, each with its channel listening through `listen`. Every wait for another start is
    // bounded by `deadline`.
    Outcome take(const SettleFn& settle, const ListenFn& listen, QDeadlineTimer deadline);
    // The raise channel of the place where the name was found held.
    QString channel() const { return m_channel; }
    // The raise channels of every usable place, in order: the only ones ever asked.
    QStringList channels() const;
    // The places passed over because their folder is not this user's or is open to others, each
    // with why: never asked nor written in.
    QStringList untrusted() const { return m_untrusted; }
    // The raise channels of the places this process holds.
    QStringList heldChannels() const;
    QString failure() const { return m_failure; }
    // Run now and then by the holder: each lock made again where it was removed, a place whose
    // folder is gone let go, and every usable place not held taken again. False when this process
    // holds no place any more: another process holds the name now.
    bool keep();

private:
    struct Held;
    std::unique_ptr<Held> m_held;
    // Unix: takes every usable place not held yet, each with its channel listening; false when
    // another process holds one of them. Folders passed over as not private go to `untrusted`.
    bool holdOtherPlaces(QDeadlineTimer deadline, QStringList* untrusted);
    QString m_name;
    QString m_channel;
    QString m_failure;
    QStringList m_untrusted;
    ListenFn m_listen;
};
