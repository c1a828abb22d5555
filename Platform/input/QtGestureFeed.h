#pragma once

#include "Platform/input/CGEventData.h"

#include <QObject>

#include <functional>
#include <optional>

class QNativeGestureEvent;

namespace platform {

// The pinch of a touchpad as a gesture event of the tap stream: Qt delivers the pinches that
// the window system reports over the program's own windows (XInput 2.4 on X11) as native
// gesture events; a begin, each zoom step and the end become the phases began, changed and
// ended of a magnification gesture. Other gestures have no counterpart.
std::optional<CGEventData> gestureEventFromQt(const QNativeGestureEvent& event);

// Watches the application's windows for those pinches while it lives and hands each one on.
// Each event is seen once, at its window. Main thread.
class QtGestureFeed final : public QObject {
public:
    explicit QtGestureFeed(std::function<void(const CGEventData&)> handler);
    ~QtGestureFeed() override;
    QtGestureFeed(const QtGestureFeed&) = delete;
    QtGestureFeed& operator=(const QtGestureFeed&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const CGEventData&)> handler_;
};

}  // namespace platform
