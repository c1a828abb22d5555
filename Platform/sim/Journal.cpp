#include "Platform/sim/Journal.h"

#include "Platform/exec/Clock.h"

#include <algorithm>
#include <mutex>

namespace platform::sim {

struct Journal::State {
    explicit State(const Clock& c) : clock(c) {}
    const Clock& clock;
    mutable std::mutex mutex;
    QList<JournalEntry> entries;
};

Journal::Journal(const Clock& clock) : state_(std::make_unique<State>(clock)) {}

Journal::~Journal() = default;

void Journal::record(const QString& kind, ValueMap fields) {
    JournalEntry entry{state_->clock.uptime(), kind, std::move(fields)};
    std::lock_guard lock(state_->mutex);
    state_->entries.append(std::move(entry));
}

QList<JournalEntry> Journal::entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

QList<JournalEntry> Journal::entries(const QString& kind) const {
    QList<JournalEntry> matching;
    std::lock_guard lock(state_->mutex);
    for (const JournalEntry& e : state_->entries)
        if (e.kind == kind) matching.append(e);
    return matching;
}

qsizetype Journal::count(const QString& kind) const {
    std::lock_guard lock(state_->mutex);
    return std::count_if(state_->entries.cbegin(), state_->entries.cend(),
                         [&](const JournalEntry& e) { return e.kind == kind; });
}

void Journal::clear() {
    std::lock_guard lock(state_->mutex);
    state_->entries.clear();
}

}  // namespace platform::sim
