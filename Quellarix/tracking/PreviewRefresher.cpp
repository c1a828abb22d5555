#include "Quellarix/tracking/PreviewRefresher.h"

#include "Platform/exec/Await.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/tracking/WindowEventPublisher.h"
#include "Quellarix/tracking/WindowTracker.h"
#include "Quellarix/windowserver/ScreenshotService.h"

namespace quellarix {

PreviewRefresher::PreviewRefresher(WindowTracker& tracker, WindowRepository& repository,
                                   WindowEventPublisher& publisher)
    : tracker_(tracker), repository_(repository), publisher_(publisher) {}

QList<CapturedWindow> PreviewRefresher::windows(qint32 pid) const {
    const std::vector<CapturedWindow> stored = repository_.windows(pid);
    return QList<CapturedWindow>(stored.begin(), stored.end());
}

std::optional<QImage> PreviewRefresher::capturePreview(quint32 windowID) {
    const ScreenshotService service = tracker_.discovery().screenshotService;
    auto image = service.captureWindow(windowID);
    if (!image) return std::nullopt;
    repository_.storePreview(*image, windowID);
    publisher_.send(WindowEvent::PreviewCaptured{windowID, *image});
    return *image;
}

platform::Task<QList<CapturedWindow>> PreviewRefresher::refreshStalePreviews(qint32 pid) {
    const auto self = tracker_.shared_from_this();
    const std::vector<CapturedWindow> stored = repository_.windows(pid);
    const WindowRepository::IDSet fresh = repository_.freshPreviewIDs(pid);
    for (const CapturedWindow& window : stored) {
        if (fresh.contains(window.id)) continue;
        const bool cancelled = co_await platform::isCancelled();
        if (cancelled) break;
        capturePreview(window.id);
    }
    co_return windows(pid);
}

platform::Task<std::optional<QImage>> PreviewRefresher::captureWindowPreview(quint32 windowID) {
    const auto self = tracker_.shared_from_this();
    co_return capturePreview(windowID);
}

}  // namespace quellarix
