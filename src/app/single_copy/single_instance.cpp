#include "app/single_copy/single_instance.h"

#include "app/single_copy/guard_lock.h"
#include "app/single_copy/raise_channel.h"

#include <QCryptographicHash>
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

// Every byte but letters, digits, '-' and '.' as "_xx", so that two names never meet; a name too
// long for a socket's path is replaced by its hash.
QString FileNameSafe(const QString& name)
{
    QString safe;
    for (const char byte : name.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.')
            safe += QLatin1Char(byte);
        else
            safe += QStringLiteral("_%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    constexpr qsizetype kLongestName = 32;
    if (safe.size() > kLongestName)
        safe = QString::fromLatin1(
            QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(kLongestName));
    return safe;
}

} // namespace

QString GuardDisplayName(const QString& platformName)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(platformName);
    return {};
#else
    if (platformName == QLatin1String("xcb")) {
        // ":0", ":0.0" and "unix:0" are one X server; its screens share the user's desktop.
        QString display = qEnvironmentVariable("DISPLAY");
        if (display.startsWith(QLatin1String("unix:")))
            display.remove(0, 4);
        if (const qsizetype colon = display.lastIndexOf(QLatin1Char(':')); colon >= 0) {
            if (const qsizetype dot = display.indexOf(QLatin1Char('.'), colon); dot >= 0)
                display.truncate(dot);
        }
        return display.isEmpty() ? QString() : QStringLiteral("x11") + FileNameSafe(display);
    }
    if (platformName.startsWith(QLatin1String("wayland"))) {
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = QStringLiteral("wayland-0"); // where a client connects when it is not set
        return QStringLiteral("wl_") + FileNameSafe(display);
    }
    return {};
#endif
}

TUniqueInstance::TUniqueInstance(QString identifier, QString display, QObject* parent)
    : QObject(parent), m_identifier(std::move(identifier)), m_display(std::move(display))
{}

TUniqueInstance::~TUniqueInstance() = default;

QString TUniqueInstance::guardName() const
{
    const QString name = QStringLiteral("tuniqueinstance_") + m_identifier;
    return m_display.isEmpty() ? name : name + QLatin1Char('-') + m_display;
}

QStringList TUniqueInstance::untrustedPlaces() const { return m_lock ? m_lock->untrusted() : QStringList(); }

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
    const auto listen = [this](const QString& channel, QString& failure) {
        return m_server->listen(channel, failure);
    };

    switch (m_lock->take(settle, listen, budget)) {
    case GuardLock::Outcome::Held:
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
        // The lock cannot be made anywhere, yet a holder whose lock file was swapped still answers.
        if (AskAnyToRaise(m_lock->channels(), Within(budget, kAskHolderMs))) {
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
