#include "VaroMint_Pro/dockmodel/views/ResolvedDockItemImage.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"

#include <QPainter>

namespace varomint {

ResolvedDockItemImage::ResolvedDockItemImage(const DockProfileManager& profiles, DockItem item, Source source,
                                             QWidget* parent)
    : ResolvingIconView(profiles, parent), item_(std::move(item)), source_(std::move(source)) {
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
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DockItemIcon::paintContent(painter, presentation(), rect(), palette().color(QPalette::WindowText));
}

}  // namespace varomint
