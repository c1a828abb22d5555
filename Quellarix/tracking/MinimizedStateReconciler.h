#pragma once

#include "Platform/exec/Task.h"
#include "Quellarix/model/CapturedWindow.h"

#include <QList>
#include <QtGlobal>

namespace platform {
class AX;
class Queue;
}  // namespace platform

namespace quellarix {

class WindowEventPublisher;
class WindowRepository;
class WindowTracker;

// Brings the stored minimized flags of a process's windows in line with what the accessibility
// system reports, read on the tracker's accessibility queue. A call holds the tracker, which
// owns this, until it ends.
class MinimizedStateReconciler {
public:
    MinimizedStateReconciler(WindowTracker& tracker, WindowRepository& repository, WindowEventPublisher& publisher,
                             platform::Queue& axQueue, platform::AX& ax);
    MinimizedStateReconciler(const MinimizedStateReconciler&) = delete;
    MinimizedStateReconciler& operator=(const MinimizedStateReconciler&) = delete;

    // The pid's stored windows afterwards; none for an ignored or excluded pid.
    platform::Task<QList<CapturedWindow>> reconcile(qint32 pid);

private:
    WindowTracker& tracker_;
    WindowRepository& repository_;
    WindowEventPublisher& publisher_;
    platform::Queue& axQueue_;
    platform::AX& ax_;
};

}  // namespace quellarix
