#pragma once

#include <QList>

namespace platform::sim {

// The system Command-Tab switcher: while visible, one tile per application in `apps`, the
// tile at `selected` highlighted. Each showing is a new `session` (its elements are new).
struct CommandTabState {
    bool visible = false;
    QList<qint64> apps;  // pids, in tile order
    qsizetype selected = 0;
    quint64 session = 0;

    bool operator==(const CommandTabState&) const = default;
};

}  // namespace platform::sim
