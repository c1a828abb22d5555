#pragma once

#include "Platform/workspace/RunningApplication.h"

#include <QString>

namespace platform {

// A notification of the workspace's notification centre; `application` is the value of
// "NSWorkspaceApplicationKey", null for notifications without one (wake, space change).
struct WorkspaceNotification {
    QString name;
    RunningApplicationRef application;
};

}  // namespace platform
