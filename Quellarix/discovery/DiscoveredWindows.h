#pragma once

#include "Quellarix/model/CapturedWindow.h"

#include <QSet>

#include <vector>

namespace quellarix {

// What one discovery of an application found: its windows, and the ids of its ScreenCaptureKit
// windows that passed the eligibility test (empty when that pass did not run), which the store's
// purge keeps as still valid.
struct DiscoveredWindows {
    std::vector<CapturedWindow> windows;
    QSet<quint32> sckWindowIDs;
};

}  // namespace quellarix
