#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Types.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace platform {

// ScreenCaptureKit's view of an application and of a window (window-server coordinates).
struct SCRunningApplication {
    qint32 processID = 0;
    QString bundleIdentifier;
    QString applicationName;

    bool operator==(const SCRunningApplication&) const = default;
};

struct SCWindow {
    quint32 windowID = 0;
    std::optional<QString> title;
    QRectF frame;
    qint64 windowLayer = 0;
    bool isOnScreen = false;
    std::optional<SCRunningApplication> owningApplication;

    bool operator==(const SCWindow&) const = default;
};

struct SCShareableContentInfo {
    QList<SCWindow> windows;
    QList<SCRunningApplication> applications;
};

// ScreenCaptureKit's shareable content, used to list windows. The completion runs once, on
// any thread; it may also never run. Without the screen-capture grant it fails with
// Error::notPermitted(). Thread-safe.
class ShareableContent {
public:
    virtual ~ShareableContent() = default;
    virtual void getShareableContent(bool excludeDesktopWindows, bool onScreenWindowsOnly,
                                     Cb<Result<SCShareableContentInfo>> completion) = 0;
};

}  // namespace platform
