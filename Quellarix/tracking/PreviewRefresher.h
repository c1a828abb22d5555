#pragma once

#include "Platform/exec/Task.h"
#include "Quellarix/model/CapturedWindow.h"

#include <QImage>
#include <QList>
#include <QtGlobal>

#include <optional>

namespace quellarix {

class WindowEventPublisher;
class WindowRepository;
class WindowTracker;

// Captures window previews with the screenshot settings of the tracker's discovery, stores them
// and announces each. A call holds the tracker, which owns this, until it ends.
class PreviewRefresher {
public:
    PreviewRefresher(WindowTracker& tracker, WindowRepository& repository, WindowEventPublisher& publisher);
    PreviewRefresher(const PreviewRefresher&) = delete;
    PreviewRefresher& operator=(const PreviewRefresher&) = delete;

    // Captures the previews of the pid's windows that are missing or stale; the pid's stored
    // windows afterwards. A cancelled task stops before its next capture.
    platform::Task<QList<CapturedWindow>> refreshStalePreviews(qint32 pid);
    platform::Task<std::optional<QImage>> captureWindowPreview(quint32 windowID);

private:
    std::optional<QImage> capturePreview(quint32 windowID);
    QList<CapturedWindow> windows(qint32 pid) const;

    WindowTracker& tracker_;
    WindowRepository& repository_;
    WindowEventPublisher& publisher_;
};

}  // namespace quellarix
