#include "VaroMint_Pro/previews/ApplicationNewWindow.h"

#include "Platform/core/Platform.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"

namespace varomint {

bool ApplicationNewWindow::open(const platform::RunningApplicationRef& app) {
    if (!app) return false;
    platform::Platform& platform = platform::Platform::current();
    // Keys sent to the application are ignored by many (synthetic input) or mean something else:
    // a desktop that starts new windows itself is asked first.
    if (const std::optional<QUrl> bundle = app->bundleURL(); bundle && platform.workspace().openNewWindow(*bundle))
        return true;
    app->activate(0);
    platform::WindowServer& server = platform.windowServer();
    const qint32 pid = app->processIdentifier();
    if (!server.postKeyboardEvent(pid, kKeyCode, true, kCommandFlag)) return false;
    (void)server.postKeyboardEvent(pid, kKeyCode, false, kCommandFlag);
    return true;
}

}  // namespace varomint
