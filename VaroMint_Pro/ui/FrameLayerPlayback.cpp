#include "VaroMint_Pro/ui/FrameLayerPlayback.h"

#include "Platform/core/Platform.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>

#include <cmath>

namespace varomint {

FrameLayerPlayback::FrameLayerPlayback(QWidget* view, platform::Platform& platform, std::function<void()> takenBack)
    : QObject(view), view_(view), platform_(platform), takenBack_(std::move(takenBack)) {}

FrameLayerPlayback::~FrameLayerPlayback() { stop(); }

QRect FrameLayerPlayback::windowPixels() const {
    const QWidget* window = view_->window();
    if (!platform_.ownWindows().hasFrameLayers()) return {};
    const double ratio = window->devicePixelRatioF();
    if (ratio <= 0 || std::abs(ratio - std::round(ratio)) > 1e-9 || !view_->isVisible()) return {};
    const int scale = int(std::round(ratio));
    const QRect area = windowArea();
    return QRect(area.topLeft() * scale, area.size() * scale);
}

QRect FrameLayerPlayback::windowArea() const { return QRect(view_->mapTo(view_->window(), QPoint()), view_->size()); }

QImage FrameLayerPlayback::finishedPixels() const {
    const QRect pixels = windowPixels();
    if (pixels.isEmpty()) return {};
    QWidget* window = view_->window();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(window->devicePixelRatioF());
    image.fill(Qt::transparent);
    window->render(&image, QPoint(), QRegion(windowArea()), QWidget::DrawChildren);
    return image;
}

bool FrameLayerPlayback::start(const QList<QImage>& frames, platform::FrameLayer::Schedule schedule) {
    stop();
    const QRect pixels = windowPixels();
    if (pixels.isEmpty()) return false;
    layer_ = platform_.ownWindows().addFrameLayer(view_->window(), pixels, frames, std::move(schedule));
    if (!layer_) return false;
    area_ = windowArea();
    // Every view of the window, whatever its stacking or opacity: an opaque view over the scene
    // is painted without its ancestors.
    qApp->installEventFilter(this);
    return true;
}

void FrameLayerPlayback::stop() {
    if (!layer_) return;
    qApp->removeEventFilter(this);
    layer_.reset();
}

void FrameLayerPlayback::takeBack() {
    if (!layer_) return;
    stop();
    if (takenBack_) takenBack_();
}

bool FrameLayerPlayback::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != view_->window()) break;
        const QRegion painted = static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(widget->window(), QPoint()));
        if (painted.intersects(area_)) takeBack();
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::ScreenChangeInternal:
        // The view, or a view it lies in: where it shows may have changed.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && (widget == view_ || widget->isAncestorOf(view_)))
            takeBack();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace varomint
