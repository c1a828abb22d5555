#pragma once

#include "Platform/exec/Task.h"
#include "Quellarix/windowserver/ScreenshotError.h"
#include "Quellarix/windowserver/WindowCaptureQuality.h"

#include <QHash>
#include <QImage>
#include <QList>

#include <expected>
#include <optional>

namespace quellarix {

// Takes window pictures through the window server's hardware capture. Refuses in headless
// mode and without the screen-capture grant, rejects images transparent at every sampled
// point, and shrinks by an integer factor into an 8-bit bitmap. A value; copies are
// independent.
struct ScreenshotService {
    bool headless = false;
    WindowCaptureQuality captureQuality = WindowCaptureQuality::nominal;
    int downsampleFactor = 1;  // 1 or less: no shrinking

    // Synchronous; may block on the window server.
    [[nodiscard]] std::expected<QImage, ScreenshotError> captureWindow(quint32 windowID) const;
    // At most `maxConcurrent` (at least 1) captures at once on the global queue; only the
    // windows whose capture succeeded are in the map.
    platform::Task<QHash<quint32, QImage>> captureWindows(QList<quint32> windowIDs, int maxConcurrent) const;

    // True when every alpha byte on a grid of about 16 × 16 points is 0. Images without an
    // alpha byte in each 32-bit pixel are never transparent.
    static bool isFullyTransparent(const QImage& image);
    // The image divided by `factor` on both sides (each at least 1) as a premultiplied 8-bit
    // bitmap; with factor 1 or less only deeper images are redrawn, others give none.
    static std::optional<QImage> downsample(const QImage& image, int factor);
};

}  // namespace quellarix
