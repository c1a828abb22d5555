#include "VaroMint_Pro/dockmodel/views/ResolvedRunningAppIcon.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"

#include <QPainter>

#include <cmath>

namespace varomint {

ResolvedRunningAppIcon::ResolvedRunningAppIcon(const DockProfileManager& profiles, platform::RunningApplicationRef app,
                                               double size, QWidget* parent)
    : ResolvingIconView(profiles, parent), app_(std::move(app)), size_(size) {
    reresolve();
}

void ResolvedRunningAppIcon::setApp(platform::RunningApplicationRef app) {
    app_ = std::move(app);
    reresolve();
}

QSize ResolvedRunningAppIcon::sizeHint() const { return QSize(int(std::ceil(size_)), int(std::ceil(size_))); }

DockItemIconPresentation ResolvedRunningAppIcon::resolvePresentation(bool, qint64) {
    countResolution();
    return DockItemIconPresentation::forApp(app_, std::nullopt, metrics_);
}

void ResolvedRunningAppIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate((width() - size_) / 2, (height() - size_) / 2);
    DockItemIcon::paint(painter, presentation(), size_, DockItemIcon::CustomIconRenderMode::dockSlot,
                        palette().color(QPalette::WindowText));
}

}  // namespace varomint
