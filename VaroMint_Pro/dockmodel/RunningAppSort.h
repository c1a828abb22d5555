#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/settingsvalues/RunningAppSortOrder.h"

#include <QList>

namespace varomint {

// The running applications in the user's order: by start (oldest first, unknown starts first),
// or by name as the file manager orders names, then by start; ties by process id.
QList<platform::RunningApplicationRef> sortRunningApps(const QList<platform::RunningApplicationRef>& apps,
                                                       RunningAppSortOrder order);

}  // namespace varomint
