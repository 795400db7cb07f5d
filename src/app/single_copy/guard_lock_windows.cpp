#include "app/single_copy/guard_lock.h"

#include <windows.h>

#include <string>

// One place: a named mutex of the user's session, which the system lets go of with the process.
struct GuardLock::Held {
    HANDLE mutex = nullptr;
    void release()
    {
        if (mutex)
            CloseHandle(mutex);
        mutex = nullptr;
    }
    ~Held() { release(); }
};

GuardLock::GuardLock(QString name) : m_held(std::make_unique<Held>()), m_name(std::move(name))
{
    // Session-local names; the user's name keeps another user's copy out of the count.
    m_channel = m_name + QLatin1Char('-') + qEnvironmentVariable("USERNAME");
}

GuardLock::~GuardLock() = default;

QStringList GuardLock::channels() const { return {m_channel}; }

QStringList GuardLock::heldChannels() const
{
    if (!m_held->mutex)
        return {};
    return {m_channel};
}

GuardLock::Outcome GuardLock::take(const SettleFn& settle, const ListenFn&, QDeadlineTimer)
{
    const std::wstring mutexName = (QStringLiteral("Local\\") + m_channel).toStdWString();
    SetLastError(ERROR_SUCCESS);
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName.c_str());
    const DWORD error = GetLastError();
    if (!mutex) {
        if (error == ERROR_ACCESS_DENIED)
            return Outcome::HeldByOther; // held by another process that opened it with other rights
        m_failure = QStringLiteral("the mutex %1 cannot be made (error %2)").arg(m_channel).arg(error);
        return Outcome::Off;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return Outcome::HeldByOther;
    }
    m_held->mutex = mutex;
    QString failure;
    switch (settle(m_channel, failure)) {
    case Settle::Stay: return Outcome::Held;
    case Settle::Yield: m_held->release(); return Outcome::Yielded;
    case Settle::Next: break;
    }
    // No pipe, no way to be brought forward: still the one copy.
    return Outcome::Held;
}

bool GuardLock::keep() { return m_held->mutex != nullptr; }
