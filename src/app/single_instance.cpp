#include "app/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

TUniqueInstance::TUniqueInstance(QString identifier) : m_identifier(std::move(identifier)) {}

TUniqueInstance::~TUniqueInstance() = default;

QString TUniqueInstance::guardName() const
{
    return QStringLiteral("tuniqueinstance_") + m_identifier;
}

QString TUniqueInstance::guardPath() const
{
#if defined(Q_OS_WIN)
    const QString folder = QDir::tempPath(); // %TEMP% is per user
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    return QDir(folder).filePath(guardName());
}

bool TUniqueInstance::tryHold()
{
    m_lock = std::make_unique<QLockFile>(guardPath());
    // A holder stays valid however long it runs; only a dead holder's lock is stale.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    return m_lock->error() != QLockFile::LockFailedError;
}
