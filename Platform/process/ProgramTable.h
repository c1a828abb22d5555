#pragma once

#include "Platform/process/ProgramCall.h"
#include "Platform/process/RunResult.h"

#include <QHash>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

namespace platform {

// The programs the system may start, by absolute path, each served by a handler. A path that is
// not in the table cannot be started. Thread-safe; handlers run outside the lock and must be
// safe to call from any thread.
class ProgramTable {
public:
    using Handler = std::function<RunResult(const ProgramCall&)>;

    // Replaces an earlier handler of the same path. A path that is not absolute is refused.
    bool registerProgram(const QString& path, Handler handler);
    void unregisterProgram(const QString& path);
    // Matched exactly: no normalisation, so "/bin/../bin/x" is not "/bin/x".
    std::optional<Handler> handler(const QString& path) const;

private:
    mutable std::mutex mutex_;
    QHash<QString, Handler> handlers_;
};

}  // namespace platform
