#pragma once

#include "Platform/workspace/RunningApplication.h"

#include <QString>

namespace varomint {

// The one thing an application tile asks of the menu bar commands: read an application's menu
// bar ahead of need. Returns at once and reports nothing; the reader decides whether a fresh
// snapshot is needed. [main]
class MenuBarSnapshotPrefetch {
public:
    virtual ~MenuBarSnapshotPrefetch() = default;
    virtual void prefetchSnapshot(const QString& bundleIdentifier, const platform::RunningApplicationRef& application) = 0;
};

}  // namespace varomint
