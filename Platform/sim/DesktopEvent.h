#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace platform::sim {

// One change of the simulated desktop's model, as the simulated areas learn of it (they turn
// it into accessibility notifications, workspace notifications, key-value observations).
struct DesktopEvent {
    enum class Kind {
        applicationWillLaunch,
        applicationFinishedLaunching,
        applicationTerminated,
        applicationActivated,    // pid: the new frontmost; previousPid: the one before (0: none)
        applicationHidden,
        applicationShown,
        activationPolicyChanged,
        windowCreated,
        windowDestroyed,
        windowMinimized,
        windowDeminiaturized,
        windowMoved,
        windowResized,
        windowTitleChanged,
        windowFullScreenChanged,
        focusedWindowChanged,
        mainWindowChanged,
        activeSpaceChanged,
        windowSpacesChanged,
        displaysChanged,
        permissionsChanged,
        willSleep,
        didWake,
        dockChanged,         // preferences, badges or Handoff items; a restart is a terminate and a launch
        commandTabShown,
        commandTabSelectionChanged,
        commandTabDismissed,  // elementId: the session that ended
        screenLocked,
        screenUnlocked,
        screensaverStarted,
        screensaverStopped,
        missionControl,
        privateSpaceDestroyed,  // elementId: the space
    };
    Kind kind{};
    qint64 pid = 0;
    qint64 previousPid = 0;
    quint32 windowId = 0;
    quint64 elementId = 0;  // the window's accessibility element id, kept after it is gone
    QList<quint32> windowIds;  // applicationTerminated: the windows that went with it
};

}  // namespace platform::sim
