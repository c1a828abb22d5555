#pragma once

#include "Platform/core/Types.h"

#include <QLatin1StringView>

#include <chrono>

namespace platform {

inline constexpr QLatin1StringView kMainQueueLabel{"com.apple.main-thread"};

// The label of the global queue of `qos`, as the system names its root queues.
constexpr QLatin1StringView globalQueueLabel(QoS qos) {
    switch (qos) {
    case QoS::background: return QLatin1StringView{"com.apple.root.background-qos"};
    case QoS::utility: return QLatin1StringView{"com.apple.root.utility-qos"};
    case QoS::defaultQoS: return QLatin1StringView{"com.apple.root.default-qos"};
    case QoS::userInitiated: return QLatin1StringView{"com.apple.root.user-initiated-qos"};
    case QoS::userInteractive: return QLatin1StringView{"com.apple.root.user-interactive-qos"};
    }
    return QLatin1StringView{"com.apple.root.default-qos"};
}

inline constexpr int kQoSCount = 5;

// A pooled thread idle this long ends; the next work starts one again.
inline constexpr std::chrono::milliseconds kIdleThreadExpiry{3000};

constexpr int qosIndex(QoS qos) { return static_cast<int>(qos); }

}  // namespace platform
