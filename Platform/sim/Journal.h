#pragma once

#include "Platform/core/Types.h"
#include "Platform/core/Value.h"

#include <QList>
#include <QString>

#include <memory>

namespace platform {
class Clock;
}

namespace platform::sim {

// One outward effect of the simulated desktop: a launched program, a posted event, an alert...
struct JournalEntry {
    Duration at{};    // uptime when it happened
    QString kind;     // "area.event", e.g. "processes.launch"
    ValueMap fields;
};

// The record of outward effects that tests assert on. Thread-safe.
class Journal {
public:
    explicit Journal(const Clock& clock);
    ~Journal();
    void record(const QString& kind, ValueMap fields = {});
    QList<JournalEntry> entries() const;
    QList<JournalEntry> entries(const QString& kind) const;
    qsizetype count(const QString& kind) const;
    void clear();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::sim
