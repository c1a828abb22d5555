#include "VaroMint_Pro/dock/model/views/ResolvedDockItemImage.h"

#include <QPainter>

namespace varomint {

ResolvedDockItemImage::ResolvedDockItemImage(DockItem item, Source source, QWidget* parent)
    : ResolvingIconView(parent), item_(std::move(item)), source_(std::move(source)) {
    reresolve();
}

void ResolvedDockItemImage::setSource(Source source) {
    source_ = std::move(source);
    reresolve();
}

DockItemIconPresentation ResolvedDockItemImage::resolvePresentation(bool dark, qint64 version) {
    const platform::RunningApplication* identity = source_.isRunningApp ? source_.runningApp.get() : nullptr;
    InlineResolutionCacheKey key{item_, dark, version, metrics_, identity, source_.isRunningApp};
    if (cache_ && cache_->first == key) return cache_->second;
    countResolution();
    DockItemIconPresentation resolved = source_.isRunningApp
                                            ? DockItemIconPresentation::forApp(source_.runningApp, item_, metrics_)
                                            : DockItemIconPresentation::forItem(item_, metrics_);
    cache_.emplace(std::move(key), resolved);
    return resolved;
}

void ResolvedDockItemImage::paintEvent(QPaintEvent*) {
    using Kind = DockItemIconPresentation::Content::Kind;
    const DockItemIconPresentation& p = presentation();
    if (p.content.kind == Kind::separator || p.content.kind == Kind::spacer) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage image = p.content.toImage();
    if (image.isNull()) return;
    const QRectF frame = rect();
    // A custom icon covers the view; anything else is shown whole.
    const QSizeF size = image.size().scaled(frame.size().toSize(), p.customIconPath ? Qt::KeepAspectRatioByExpanding
                                                                                     : Qt::KeepAspectRatio);
    const QRectF target(frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2, size.width(),
                        size.height());
    painter.setClipRect(frame);
    painter.drawImage(target, image);
}

}  // namespace varomint
