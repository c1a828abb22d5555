#pragma once

#include <QImage>
#include <QList>

#include <functional>

namespace varomint {

// The capture queue the switcher asks for the images its cards lack: each window once, the
// newest request first, its completion called on the main thread with the capture.
class SwitcherCaptureRequests {
public:
    using Completion = std::function<void(quint32 windowID, const QImage& capture)>;

    virtual ~SwitcherCaptureRequests() = default;
    virtual void scheduleCapture(const QList<quint32>& windowIDs, Completion completion) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace varomint
