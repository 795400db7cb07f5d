#include "app/single_copy/single_instance.h"

#include "app/single_copy/guard_lock.h"
#include "app/single_copy/raise_channel.h"

#include <QTimer>

#include <algorithm>

namespace {

// Every wait of a start together: whatever lies in the guard's folders, a start goes on or
// ends within this.
constexpr qint64 kStartBudgetMs = 5000;
// How often the holder checks that its lock and its channel are still in place.
constexpr int kGuardCheckMs = 2000;
// A holder found by its lock answers at once unless it is stopped or hung.
constexpr qint64 kAskHolderMs = 2000;
// After taking the lock, a holder in another place (or whose lock file was removed) is asked.
constexpr qint64 kAskAfterTakingMs = 1000;

// The shorter of `ms` and what is left of `deadline`.
QDeadlineTimer Within(const QDeadlineTimer& deadline, qint64 ms)
{
    return QDeadlineTimer(std::clamp<qint64>(deadline.remainingTime(), 0, ms));
}

} // namespace

TUniqueInstance::TUniqueInstance(QString identifier, QObject* parent)
    : QObject(parent), m_identifier(std::move(identifier))
{}

TUniqueInstance::~TUniqueInstance() = default;

QString TUniqueInstance::guardName() const { return QStringLiteral("tuniqueinstance_") + m_identifier; }

bool TUniqueInstance::tryHold()
{
    const QDeadlineTimer budget(kStartBudgetMs);
    m_lock = std::make_unique<GuardLock>(guardName());
    m_server = new RaiseServer(this);
    connect(m_server, &RaiseServer::raiseRequested, this, &TUniqueInstance::raiseRequested);
    const auto settle = [this, &budget](const QString& channel, QString& failure) {
        // A copy whose lock file or whole folder was removed still answers in the place it holds
        // beside it, as does one that holds the name in a place that could not hold it a moment
        // ago: it is the holder.
        if (AskAnyToRaise(m_lock->channels(), Within(budget, kAskAfterTakingMs))) {
            m_holderRaised = true;
            return GuardLock::Settle::Yield;
        }
        return m_server->listen(channel, failure) ? GuardLock::Settle::Stay : GuardLock::Settle::Next;
    };

    switch (m_lock->take(settle, budget)) {
    case GuardLock::Outcome::Held:
        m_server->keepListening(m_lock->heldChannels()); // the place held beside the first one
        // Accepting fails when the process runs out of file descriptors, and the server then
        // closes for good; cleaners remove files: checked now and then.
        m_guardCheck = new QTimer(this);
        connect(m_guardCheck, &QTimer::timeout, this, &TUniqueInstance::keepGuard);
        m_guardCheck->start(kGuardCheckMs);
        return true;
    case GuardLock::Outcome::Yielded: return false;
    case GuardLock::Outcome::HeldByOther:
        m_holderRaised = AskToRaise(m_lock->channel(), Within(budget, kAskHolderMs));
        return false;
    case GuardLock::Outcome::InTheWay:
        // The lock cannot be made there, yet a holder whose lock file was swapped still answers.
        if (AskToRaise(m_lock->channel(), Within(budget, kAskHolderMs))) {
            m_holderRaised = true;
            return false;
        }
        m_guardOffReason = m_lock->failure();
        return true;
    case GuardLock::Outcome::Off: break;
    }
    m_guardOffReason = m_lock->failure();
    return true;
}

void TUniqueInstance::keepGuard()
{
    if (m_lock->keep())
        m_server->keepListening(m_lock->heldChannels());
    // else another copy holds the name now; its channels are left alone
}
