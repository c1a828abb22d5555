#include "VaroMint_Pro/widgets/stack/MagnificationAwareCountdownIndicator.h"

#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/widgets/stack/BarStripGeometry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kTrackOpacity = 0.14;
constexpr double kThumbOpacity = 0.74;
constexpr double kThumbBorderOpacity = 0.18;
constexpr SpringCurve kThumbSpring{MagnificationAwareCountdownIndicator::kThumbResponse, 1.0};

double clampedPage(qint64 count, qint64 activeIndex) {
    return double(std::clamp<qint64>(activeIndex, 0, std::max<qint64>(count - 1, 0)));
}

}  // namespace

MagnificationAwareCountdownIndicator::MagnificationAwareCountdownIndicator(Fields fields, QWidget* parent)
    : QWidget(parent), thumbPosition_(clampedPage(fields.count, fields.activeIndex)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFields(std::move(fields));
}

MagnificationAwareCountdownIndicator::~MagnificationAwareCountdownIndicator() { thumb_.stop(); }

void MagnificationAwareCountdownIndicator::setFields(Fields fields) {
    const bool newCoordinator = fields.magnificationCoordinator != fields_.magnificationCoordinator || !magnification_;
    const bool newFrameStore = fields.dockFrameStore != fields_.dockFrameStore || !frame_;
    fields_ = std::move(fields);
    if (newCoordinator || newFrameStore) watchMagnification();

    const double target = clampedPage(fields_.count, fields_.activeIndex);
    if (target != thumbPosition_) {
        // Declared on the view for its value: the spring is not scaled by the animation speed.
        const double from = thumbPosition_;
        thumb_.start(kThumbSpring, [this, from, target](double progress) {
            thumbPosition_ = from + (target - from) * progress;
            update();
        });
    }
    updateGeometry();
    update();
}

void MagnificationAwareCountdownIndicator::watchMagnification() {
    disconnect(magnification_);
    disconnect(frame_);
    if (MagnificationCoordinator* coordinator = fields_.magnificationCoordinator)
        magnification_ = connect(&coordinator->state(), &DockMagnificationState::changed, this,
                                 qOverload<>(&QWidget::update));
    if (DockFrameStore* store = fields_.dockFrameStore)
        frame_ = connect(store, &DockFrameStore::frameChanged, this, qOverload<>(&QWidget::update));
}

bool MagnificationAwareCountdownIndicator::isMagnifying() const {
    const MagnificationCoordinator* coordinator = fields_.magnificationCoordinator;
    return coordinator && coordinator->state().isMagnifying() && !coordinator->state().isPaused();
}

double MagnificationAwareCountdownIndicator::availableLength() const {
    if (isMagnifying()) return fields_.iconSize;
    const bool horizontal = fields_.isVerticalDock;
    const double own = horizontal ? width() : height();
    if (!fields_.sizeBarsInsideDockContainer || !fields_.dockFrameStore) return own;
    const QRectF dock = fields_.dockFrameStore->frame();
    if (dock.isEmpty()) return own;
    // The part of the strip that lies inside the dock's frame, in the dock window.
    const QRectF strip(mapTo(window(), QPoint(0, 0)), QSizeF(size()));
    const QRectF inside = strip.intersected(dock);
    return std::max(0.0, horizontal ? inside.width() : inside.height());
}

QSize MagnificationAwareCountdownIndicator::sizeHint() const {
    const int across = int(std::ceil(BarStripGeometry::kThickness));
    const int along = int(std::ceil(fields_.iconSize));
    return fields_.isVerticalDock ? QSize(along, across) : QSize(across, along);
}

void MagnificationAwareCountdownIndicator::paintEvent(QPaintEvent*) {
    const bool horizontal = fields_.isVerticalDock;
    const double length = std::min(availableLength(), horizontal ? double(width()) : double(height()));
    const double across = horizontal ? height() : width();
    const double thickness = std::min(BarStripGeometry::kThickness, across);
    BarStripGeometry strip = BarStripGeometry::make(fields_.count, thumbPosition_, horizontal, length, thickness);
    // Centred in the view both ways.
    const QPointF offset = horizontal ? QPointF((width() - length) / 2, (height() - thickness) / 2)
                                      : QPointF((width() - thickness) / 2, (height() - length) / 2);
    strip.track.translate(offset);
    strip.thumb.translate(offset);

    const ColorScheme scheme = systemColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double radius = thickness / 2;
    painter.setBrush(withOpacity(secondaryColor(scheme), kTrackOpacity));
    painter.drawRoundedRect(strip.track, radius, radius);
    painter.setBrush(withOpacity(primaryColor(scheme), kThumbOpacity));
    painter.setPen(QPen(withOpacity(primaryColor(scheme), kThumbBorderOpacity), 1));
    painter.drawRoundedRect(strip.thumb.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace varomint
