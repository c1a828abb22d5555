#include "Quellarix/windowserver/ScreenshotService.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/WhenAll.h"
#include "Platform/windowserver/WindowServer.h"
#include "Quellarix/system/GlobalHeadless.h"
#include "Quellarix/system/PlatformBinding.h"
#include "Quellarix/system/SystemPermissions.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

#include <QColorSpace>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace quellarix {

namespace {

constexpr quint32 kCachingFlagImmediate = 1;
// The probe grid: about this many points per side once a side is twice as long.
constexpr int kProbeGrid = 16;

// CGImageSetCachingFlags, looked up once per platform; whether it exists is kept.
struct CachingFlagsSetter {
    std::mutex lock;
    std::optional<bool> present;
    PlatformBinding binding;
};

CachingFlagsSetter& cachingFlagsSetter() {
    static CachingFlagsSetter instance;
    return instance;
}

void setCachingFlags(const QImage& image) {
    platform::WindowServer& windowServer = platform::Platform::current().windowServer();
    CachingFlagsSetter& setter = cachingFlagsSetter();
    bool present = false;
    {
        std::lock_guard guard(setter.lock);
        if (setter.binding.rebind()) setter.present.reset();
        if (!setter.present) setter.present = windowServer.hasImageSetCachingFlags();
        present = *setter.present;
    }
    if (present) windowServer.imageSetCachingFlags(image, kCachingFlagImmediate);
}

// Where the alpha byte of a 32-bit pixel lies in memory; none without a real alpha byte.
// The offset follows the format's actual layout, so a byte-ordered BGRA image is probed at its
// alpha and not at its blue.
std::optional<int> alphaOffset(QImage::Format format) {
    switch (format) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return 3;
    default:
        return std::nullopt;
    }
}

int bitsPerComponent(QImage::Format format) {
    switch (format) {
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
        return 16;
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        return 32;
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_BGR30:
    case QImage::Format_RGB30:
        return 10;
    default:
        return 8;
    }
}

int targetSide(int side, int factor) {
    const int shrunk = side / factor;
    return shrunk < 2 ? 1 : shrunk;
}

QImage redraw(const QImage& source, int width, int height) {
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    if (target.isNull()) return {};
    target.setColorSpace(source.colorSpace().isValid() ? source.colorSpace() : QColorSpace(QColorSpace::SRgb));
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, width, height), source);
    painter.end();
    return target;
}

using Captured = QList<std::pair<quint32, QImage>>;

struct CaptureQueue {
    QList<quint32> windowIDs;
    ScreenshotService service;
    std::atomic<qsizetype> next{0};
};

// One of at most `maxConcurrent` workers: takes the next window until none is left.
platform::Task<Captured> captureWorker(std::shared_ptr<CaptureQueue> queue) {
    Captured out;
    for (qsizetype i = queue->next++; i < queue->windowIDs.size(); i = queue->next++) {
        const quint32 window = queue->windowIDs[i];
        if (auto image = queue->service.captureWindow(window)) out.append({window, std::move(*image)});
    }
    co_return out;
}

}  // namespace

std::expected<QImage, ScreenshotError> ScreenshotService::captureWindow(quint32 windowID) const {
    if (headless || globalHeadless.load()) return std::unexpected(ScreenshotError::permissionDenied);
    if (!SystemPermissions::screenCaptureAllowed()) return std::unexpected(ScreenshotError::permissionDenied);

    const auto images = captureWindowImages(mainConnectionID(), {windowID}, captureOptions(captureQuality));
    if (!images || images->isEmpty()) return std::unexpected(ScreenshotError::captureFailure);
    const QImage& image = images->first();
    if (isFullyTransparent(image)) return std::unexpected(ScreenshotError::captureFailure);
    if (auto shrunk = downsample(image, downsampleFactor)) return *shrunk;
    setCachingFlags(image);
    return image;
}

platform::Task<QHash<quint32, QImage>> ScreenshotService::captureWindows(QList<quint32> windowIDs,
                                                                         int maxConcurrent) const {
    QHash<quint32, QImage> out;
    if (headless || globalHeadless.load() || !SystemPermissions::screenCaptureAllowed()) co_return out;

    auto queue = std::make_shared<CaptureQueue>();
    queue->windowIDs = std::move(windowIDs);
    queue->service = *this;
    const qsizetype workers = std::min<qsizetype>(std::max(maxConcurrent, 1), queue->windowIDs.size());
    std::vector<platform::Task<Captured>> tasks;
    for (qsizetype i = 0; i < workers; ++i) tasks.push_back(captureWorker(queue));
    std::vector<Captured> results = co_await platform::whenAll(std::move(tasks));
    for (const Captured& captured : results)
        for (const auto& [window, image] : captured) out.insert(window, image);
    co_return out;
}

bool ScreenshotService::isFullyTransparent(const QImage& image) {
    // A zero-sized image has no pixels and, in Qt, no format either: there is nothing to show.
    if (image.isNull()) return true;
    const auto offset = alphaOffset(image.format());
    if (!offset || image.depth() != 32) return false;
    const uchar* bytes = image.constBits();
    if (!bytes) return false;
    const qsizetype length = image.sizeInBytes();
    const int width = image.width();
    const int height = image.height();
    const qsizetype bytesPerRow = image.bytesPerLine();
    const int columnStep = width >= 2 * kProbeGrid ? width / kProbeGrid : 1;
    const int rowStep = height >= 2 * kProbeGrid ? height / kProbeGrid : 1;
    for (int y = 0; y < height; y += rowStep) {
        for (int x = 0; x < width; x += columnStep) {
            const qsizetype index = y * bytesPerRow + 4 * qsizetype(x) + *offset;
            if (index < length && bytes[index] != 0) return false;
        }
    }
    return true;
}

std::optional<QImage> ScreenshotService::downsample(const QImage& image, int factor) {
    if (factor <= 1) {
        if (bitsPerComponent(image.format()) < 9) return std::nullopt;
        const QImage redrawn = redraw(image, image.width(), image.height());
        if (redrawn.isNull()) return std::nullopt;
        return redrawn;
    }
    setCachingFlags(image);
    const QImage shrunk = redraw(image, targetSide(image.width(), factor), targetSide(image.height(), factor));
    if (shrunk.isNull()) return std::nullopt;
    return shrunk;
}

}  // namespace quellarix
