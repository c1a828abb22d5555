#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/previews/capture/SwitcherCaptureRequests.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

// The one queue through which previews get their window images: callers hand it the window
// ids that still lack an image with a sink that wants it, and a single worker on the main queue
// captures one window after another, with no pause in between. The newest request is served
// first; a window already waiting or being captured is not queued again, its later sink simply
// replaces the earlier one, so only the latest caller receives the image. Main thread only.
class PreviewCaptureScheduler : public SwitcherCaptureRequests,
                                public std::enable_shared_from_this<PreviewCaptureScheduler> {
public:
    // Called at most once, on the main thread, only with an image.
    using Sink = Completion;
    // One window capture; none when the window could not be captured.
    using Capture = std::function<platform::Task<std::optional<QImage>>(quint32 windowID)>;

    // The window library's capture, which answers from its fresh cache when it can; none once
    // the library is gone.
    static Capture facadeCapture(quellarix::Quellarix& facade);
    static std::shared_ptr<PreviewCaptureScheduler> create(Capture capture);
    static std::shared_ptr<PreviewCaptureScheduler> create(platform::Platform& platform, Capture capture);
    ~PreviewCaptureScheduler() override;

    void scheduleCapture(const QList<quint32>& windowIDs, Sink sink) override;
    // Drops everything pending without calling a sink; a capture still running delivers nothing.
    void cancelAll() override;

    // The state, for whoever needs to know what is pending.
    const QList<quint32>& queue() const { return queue_; }
    const QSet<quint32>& inFlight() const { return inFlight_; }
    bool hasSink(quint32 windowID) const { return sinks_.contains(windowID); }
    bool isWorking() const { return worker_.has_value(); }

private:
    PreviewCaptureScheduler(platform::Platform& platform, Capture capture);
    void startWorkerIfIdle();
    static platform::Task<void> drain(std::shared_ptr<PreviewCaptureScheduler> self, quint64 generation);

    platform::Platform& platform_;
    Capture capture_;
    QList<quint32> queue_;
    QHash<quint32, Sink> sinks_;
    QSet<quint32> inFlight_;
    std::optional<platform::TaskHandle<void>> worker_;
    // Raised by cancelAll, so a cancelled worker that resumes late never touches the fields.
    quint64 generation_ = 0;
};

}  // namespace varomint
