#pragma once

#include "Platform/exec/Task.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace platform {
class Platform;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

class WindowActions;

// Runs the preview actions (focus, minimize, fill, hide, full screen, close, quit, a new window,
// bring to the current space) on one window, each in its own task. Main thread; its tasks hold it
// weakly.
class PreviewActionRunner : public QObject {
    Q_OBJECT

public:
    // `windows` centres the pointer after an action that focuses.
    PreviewActionRunner(platform::Platform& platform, quellarix::Quellarix& facade, WindowActions& windows);

    // Starts one task that runs `action` on the window; a failed window operation writes
    // "PreviewAction failed". `onQuitRequested` runs after a quit or force quit was asked for;
    // `onFailed` runs with the reason when the window was not found or its operation failed.
    using ActionFailedCallback = std::function<void(const QString& reason)>;
    void perform(PreviewAction action, quint32 windowID, std::function<void()> onQuitRequested = {},
                 ActionFailedCallback onFailed = {});
    // The reason given when the window of an action is gone.
    static QString windowNotFoundReason();
    static void logFailure(PreviewAction action, quint32 windowID, const QString& error);

private:
    static platform::Task<void> run(QPointer<PreviewActionRunner> self, quellarix::Quellarix& facade, PreviewAction action, quint32 windowID,
                                    std::function<void()> onQuitRequested, ActionFailedCallback onFailed);

    platform::Platform& platform_;
    quellarix::Quellarix& facade_;
    WindowActions& windows_;
};

}  // namespace varomint
