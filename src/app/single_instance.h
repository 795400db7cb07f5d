#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One running copy per user: a process holds the guard name "tuniqueinstance_<identifier>" for
// its lifetime. The guard is a lock file in the user's own runtime folder, so another user's
// copy does not count, and a copy that crashed or was killed leaves no lock that blocks the next.
class TUniqueInstance {
public:
    explicit TUniqueInstance(QString identifier);
    ~TUniqueInstance();

    QString guardName() const;
    QString guardPath() const;

    // True when this process now holds the name (or no guard can be made at all, where refusing
    // to start would help nobody); false when another running process holds it.
    bool tryHold();

private:
    QString m_identifier;
    std::unique_ptr<QLockFile> m_lock;
};
