#pragma once

#include "Platform/core/Value.h"

#include <QStringList>

namespace platform::sim {

// How a simulated application answers accessibility requests.
struct AXBehaviour {
    bool responsive = true;
    qint64 latencyMs = 0;
    QStringList refuses;  // notifications it refuses to register
    Value extra;          // additional element subtrees

    bool operator==(const AXBehaviour&) const = default;
};

}  // namespace platform::sim
