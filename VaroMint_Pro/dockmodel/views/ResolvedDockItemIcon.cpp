#include "VaroMint_Pro/dockmodel/views/ResolvedDockItemIcon.h"

#include <QPainter>

#include <cmath>

namespace varomint {

ResolvedDockItemIcon::ResolvedDockItemIcon(const DockProfileManager& profiles, DockItem item, double size,
                                           DockItemIcon::CustomIconRenderMode mode, QWidget* parent)
    : ResolvingIconView(profiles, parent), item_(std::move(item)), size_(size), mode_(mode) {
    reresolve();
}

void ResolvedDockItemIcon::setItem(const DockItem& item) {
    if (item == item_) return;
    item_ = item;
    reresolve();
}

void ResolvedDockItemIcon::setSize(double size) {
    // The size is no part of the resolution: only the drawing changes.
    size_ = size;
    updateGeometry();
    update();
}

QSize ResolvedDockItemIcon::sizeHint() const { return QSize(int(std::ceil(size_)), int(std::ceil(size_))); }

DockItemIconPresentation ResolvedDockItemIcon::resolvePresentation(bool dark, qint64 version) {
    InlineResolutionCacheKey key{item_, dark, version, metrics_, nullptr, false};
    if (cache_ && cache_->first == key) return cache_->second;
    countResolution();
    DockItemIconPresentation resolved = DockItemIconPresentation::forItem(item_, metrics_);
    cache_.emplace(std::move(key), resolved);
    return resolved;
}

void ResolvedDockItemIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate((width() - size_) / 2, (height() - size_) / 2);
    DockItemIcon::paint(painter, presentation(), size_, mode_, palette().color(QPalette::WindowText));
}

}  // namespace varomint
