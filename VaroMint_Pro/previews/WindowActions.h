#pragma once

#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/model/WindowOperationError.h"

#include <QObject>
#include <QPointF>

#include <memory>

namespace platform {
class Platform;
}

namespace quellarix {
class AppWindowState;
class Quellarix;
}

namespace varomint {

class ScreenFunctionsState;
struct PointerState;

// Focuses windows and applications, closes windows and places a dropped preview's window, then
// centres the pointer on the focused window where the setting asks for it. Failures end quietly.
// Main thread; its tasks hold it weakly.
class WindowActions : public QObject {
    Q_OBJECT

public:
    // `pointer` tells on which display the pointer is, with the screen functions' memory.
    WindowActions(platform::Platform& platform, ScreenFunctionsState& screenMemory, quellarix::Quellarix& facade,
                  const PointerState& pointer);

    platform::Task<void> focusWindow(qint64 windowID);
    // What a switcher or glance entry stands for: its window; for a windowless application's
    // entry (minus its process id) the application's windows, else the application itself.
    platform::Task<void> focusEntry(qint64 entryID);
    platform::Task<void> focusApplicationWindow(std::shared_ptr<quellarix::AppWindowState> state,
                                                platform::RunningApplicationRef application,
                                                bool skipMinimizedRestore);
    platform::Task<void> closeWindow(qint64 windowID);
    // Brings the stashed window back, focuses it and centres the pointer; the focus error is
    // passed on.
    platform::Task<quellarix::WindowOperationResult<>> focusAndCenter(quellarix::CapturedWindow window);
    // With "centerMouseInFocusedWindow" on, warps the pointer to the window's centre unless the
    // window is on the display under the pointer.
    void centerMouseInFocusedWindow(const quellarix::CapturedWindow& window) const;
    // After a preview was dropped: to `point` (screen coordinates) on `spaceID`, then focused.
    platform::Task<void> moveWindowAfterDrag(quint32 windowID, QPointF point, quint64 spaceID);

    // A stashed window is moved back to the current desktop space before it is focused.
    static void restoreIfStashed(quint32 windowID);

private:
    platform::Platform& platform_;
    ScreenFunctionsState& screenMemory_;
    quellarix::Quellarix& facade_;
    const PointerState& pointer_;
};

}  // namespace varomint
