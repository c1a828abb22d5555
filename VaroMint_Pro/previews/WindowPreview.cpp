#include "VaroMint_Pro/previews/WindowPreview.h"

namespace varomint {

QString WindowPreview::makeID(const QString& bundleId, qint64 windowId) {
    return bundleId + QLatin1Char('-') + QString::number(windowId);
}

QImage WindowPreview::previewImage(const QImage& capture) {
    QImage image = capture;
    image.setDevicePixelRatio(1.0);
    return image;
}

void PendingPreviewImages::add(qint64 windowId, const QImage& capture) {
    pending_.insert(windowId, WindowPreview::previewImage(capture));
}

void PendingPreviewImages::flush(QList<WindowPreview>& previews) {
    if (pending_.isEmpty()) return;
    for (WindowPreview& preview : previews)
        if (const auto it = pending_.constFind(preview.windowId); it != pending_.constEnd()) preview.image = *it;
    pending_.clear();
}

}  // namespace varomint
