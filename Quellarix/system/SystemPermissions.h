#pragma once

#include "Platform/core/Subscription.h"
#include "Quellarix/system/PermissionState.h"

#include <QObject>

#include <memory>

namespace platform {
class Platform;
}

namespace quellarix {

// The accessibility and screen-capture grants, observable on the main thread. A refresh
// re-reads both on a utility global queue and publishes on the main queue only on change.
class SystemPermissions : public QObject {
    Q_OBJECT

public:
    enum class PermissionType { accessibility, screenRecording };

    // Main thread. Reads the initial state of `platform` at once, and refreshes whenever the
    // desktop's accessibility switch changes (its first reading included).
    explicit SystemPermissions(platform::Platform& platform, QObject* parent = nullptr);
    ~SystemPermissions() override;

    PermissionState currentState() const { return currentState_; }

    // Any thread.
    void refresh();
    // The system's prompt, then the accessibility pane; also in headless mode.
    static void requestAccessibility();
    // The system's request, then the screen-capture pane; in headless mode only a log line.
    static void requestScreenRecording();
    static void openSystemSettings(PermissionType type);
    // Turns the desktop's accessibility switch on, then refreshes. [main]
    void enableAccessibilityBus();

    // The capture gate used before every capture.
    static bool screenCaptureAllowed();
    static bool accessibilityAllowed();

    // Back to start: not headless, grant cache uninitialised. The platform changes between tests.
    static void resetProcessStateForTesting();

signals:
    void currentStateChanged(quellarix::PermissionState state);

private:
    struct Shared;
    static void postRefresh(platform::Platform& platform, std::weak_ptr<Shared> weak);
    void apply(PermissionState fresh);

    platform::Platform& platform_;
    PermissionState currentState_;
    std::shared_ptr<Shared> shared_;
    platform::Subscription busStateChanges_;
};

}  // namespace quellarix
