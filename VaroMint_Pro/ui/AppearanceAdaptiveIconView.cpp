#include "VaroMint_Pro/ui/AppearanceAdaptiveIconView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/ui/AppearanceAdaptiveIconGeometry.h"
#include "VaroMint_Pro/ui/MagnificationRenderDensityHost.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

#include <chrono>
#include <cmath>

namespace varomint {

namespace {

constexpr double kAspectTolerance = 0.0001;
// Without a window of its own, the host is taken to be on a Retina-class display.
constexpr double kHostScaleWithoutWindow = 2;

}  // namespace

AppearanceAdaptiveIconView::AppearanceAdaptiveIconView(QWidget* parent) : QWidget(parent) {
    setAcceptDrops(false);  // the icon is never a drop target of its own
    setAttribute(Qt::WA_TranslucentBackground);
}

AppearanceAdaptiveIconView::~AppearanceAdaptiveIconView() { pendingDensityRelease_.cancel(); }

void AppearanceAdaptiveIconView::setIcon(const QImage& image, IconContentMode mode, ColorScheme scheme) {
    setContentMode(mode);
    setImage(image);
    applyColorScheme(scheme);
}

void AppearanceAdaptiveIconView::setImage(const QImage& image) {
    const double aspect = image.height() > 0 ? double(image.width()) / image.height() : 1.0;
    if (std::abs(aspect - imageAspect_) > kAspectTolerance) imageAspect_ = aspect;
    if (image.cacheKey() == image_.cacheKey()) return;
    image_ = image;
    invalidateRendering();
}

void AppearanceAdaptiveIconView::setContentMode(IconContentMode mode) {
    if (mode == contentMode_) return;
    contentMode_ = mode;
    invalidateRendering();
}

void AppearanceAdaptiveIconView::applyColorScheme(ColorScheme scheme) {
    if (appliedColorScheme_ == scheme) return;
    appliedColorScheme_ = scheme;
    invalidateRendering();
}

double AppearanceAdaptiveIconView::renderScale() const {
    return appearanceAdaptiveIcon::renderScale(magnifiedDensityTarget_, window() ? devicePixelRatioF() : 0);
}

void AppearanceAdaptiveIconView::updateMagnifiedDensityTarget(double target) {
    pendingDensityRelease_.cancel();
    pendingDensityRelease_ = {};
    if (target == magnifiedDensityTarget_) return;
    magnifiedDensityTarget_ = target;
    invalidateRendering();
}

void AppearanceAdaptiveIconView::scheduleDensityRelease() {
    if (magnifiedDensityTarget_ <= 0 || isDensityReleasePending()) return;
    const auto delay = seconds(kDensityReleaseSeconds);
    pendingDensityRelease_ = platform::Platform::current().executor().main().postAfter(
        delay, [view = QPointer<AppearanceAdaptiveIconView>(this)] {
            if (view) view->releaseDensityTarget();
        });
}

void AppearanceAdaptiveIconView::releaseDensityTarget() {
    pendingDensityRelease_ = {};
    const bool had = magnifiedDensityTarget_ != 0;
    magnifiedDensityTarget_ = 0;
    if (had) invalidateRendering();
}

void AppearanceAdaptiveIconView::adoptHostRenderDensity() {
    if (!window() || !parentWidget()) return;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        const auto* host = dynamic_cast<const MagnificationRenderDensityHost*>(w);
        if (!host) continue;
        if (host->isRenderSyncActive()) {
            const double backing = host->windowBackingScaleFactor();
            updateMagnifiedDensityTarget(std::max(host->contentsScaleBoost(), 1.0) *
                                         (backing > 0 ? backing : kHostScaleWithoutWindow));
        }
        return;  // the first host decides, whatever its state
    }
}

bool AppearanceAdaptiveIconView::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange) {
        invalidateRendering();
        adoptHostRenderDensity();
    }
    return handled;
}

void AppearanceAdaptiveIconView::invalidateRendering() {
    rendered_ = QImage();
    QWidget::update();
}

void AppearanceAdaptiveIconView::paintEvent(QPaintEvent*) {
    if (image_.isNull() || width() <= 0 || height() <= 0) return;
    namespace g = appearanceAdaptiveIcon;
    const QRectF content = g::contentRect(contentMode_, imageAspect_, QSizeF(size()));
    const double scale = renderScale();
    const g::ImageViewGeometry geometry = g::imageViewGeometry(content, scale);
    const double dpr = devicePixelRatioF();
    // Drawn into the capped drawing bounds at s times the density, then shown in the content
    // rectangle: s times more pixels per point at the same place and size. A change of the
    // backing scale changes the pixel size, and so redraws.
    const QSize pixels = (geometry.drawingSize * dpr).toSize().expandedTo({1, 1});
    if (rendered_.size() != pixels) {
        rendered_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        rendered_.fill(Qt::transparent);
        QPainter r(&rendered_);
        r.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF fitted = contentMode_ == IconContentMode::fit
                                  ? QSizeF(image_.size()).scaled(QSizeF(pixels), Qt::KeepAspectRatio)
                                  : QSizeF(pixels);
        r.drawImage(QRectF(QPointF((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2), fitted),
                    image_);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (contentMode_ == IconContentMode::fill) painter.setClipRect(rect());
    painter.drawImage(content, rendered_);
}

}  // namespace varomint
