#include "Platform/process/ProcessTableSnapshot.h"

namespace platform {

template <typename Answer, typename Ask>
Answer ProcessTableSnapshot::remembered(QHash<qint64, Answer>& answers, qint64 pid, Ask ask) const {
    {
        const std::lock_guard lock(mutex_);
        if (const auto it = answers.constFind(pid); it != answers.constEnd()) return *it;
    }
    Answer answer = ask();
    const std::lock_guard lock(mutex_);
    // Another thread that asked meanwhile answered first; both keep its answer.
    auto it = answers.find(pid);
    if (it == answers.end()) it = answers.insert(pid, std::move(answer));
    return *it;
}

bool ProcessTableSnapshot::exists(qint64 pid) const {
    return remembered(exists_, pid, [&] { return table_.exists(pid); });
}

std::optional<QString> ProcessTableSnapshot::executablePath(qint64 pid) const {
    return remembered(executables_, pid, [&] { return table_.executablePath(pid); });
}

std::optional<ProcessInfo::ProcessRecord> ProcessTableSnapshot::processRecord(qint64 pid) const {
    return remembered(records_, pid, [&] { return table_.processRecord(pid); });
}

std::optional<QByteArray> ProcessTableSnapshot::argumentArea(qint64 pid) const {
    return remembered(arguments_, pid, [&] { return table_.argumentArea(pid); });
}

std::optional<quint64> ProcessTableSnapshot::coalition(qint64 pid) const {
    return remembered(coalitions_, pid, [&] { return table_.coalition(pid); });
}

QList<qint64> ProcessTableSnapshot::allPids() const {
    {
        const std::lock_guard lock(mutex_);
        if (pids_) return *pids_;
    }
    QList<qint64> pids = table_.allPids();
    const std::lock_guard lock(mutex_);
    if (!pids_) pids_ = std::move(pids);
    return *pids_;
}

}  // namespace platform
