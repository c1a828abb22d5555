#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/model/WindowEvent.h"

#include <QtGlobal>

#include <functional>
#include <vector>

namespace quellarix {

class WindowRepository;
struct ChangeReport;

// Sends the tracker's WindowEvents to its subscribers, on whatever thread asks, after the
// sender has released its locks. Every part of the tracker publishes through the one publisher.
class WindowEventPublisher {
public:
    using EventReceiver = std::function<void(const WindowEvent&)>;

    explicit WindowEventPublisher(WindowRepository& repository);
    WindowEventPublisher(const WindowEventPublisher&) = delete;
    WindowEventPublisher& operator=(const WindowEventPublisher&) = delete;

    platform::Subscription events(EventReceiver receiver);

    void send(WindowEvent::Payload payload);
    void sendDisappeared(const std::vector<CapturedWindow>& windows);
    // Added windows first, then removed ones, then modified ones.
    void publishChangeReport(const ChangeReport& report);
    // Marks the stored window as just used and publishes it; nothing when it is not stored.
    void emitWindowChanged(quint32 windowID, qint32 pid);

private:
    WindowRepository& repository_;
    platform::Subscribers<WindowEvent> subscribers_;
};

}  // namespace quellarix
