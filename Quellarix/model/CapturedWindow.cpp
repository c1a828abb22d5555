#include "Quellarix/model/CapturedWindow.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"

namespace quellarix {

CapturedWindow CapturedWindow::withCreationTime(const QDateTime& time) const {
    CapturedWindow copy = *this;
    copy.creationTime = time;
    return copy;
}

platform::RunningApplicationRef CapturedWindow::ownerApplication() const {
    platform::RunningApplicationRef app = platform::Platform::current().workspace().runningApplication(ownerPID);
    if (app && app->isTerminated()) return nullptr;
    return app;
}

}  // namespace quellarix
