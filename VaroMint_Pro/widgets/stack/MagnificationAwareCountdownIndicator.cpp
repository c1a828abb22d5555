#include "VaroMint_Pro/widgets/stack/MagnificationAwareCountdownIndicator.h"

#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/dock/motion/scroll/IndicatorStrip.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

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

IndicatorStrip MagnificationAwareCountdownIndicator::strip(int activeIndex) const {
    return {.count = int(fields_.count), .activeIndex = activeIndex, .isVerticalDock = fields_.isVerticalDock};
}

double MagnificationAwareCountdownIndicator::availableLength() const {
    const MagnificationCoordinator* coordinator = fields_.magnificationCoordinator;
    const double measured = fields_.isVerticalDock ? width() : height();
    const QWidget* w = window();
    const QPointF centre = QRectF(QPointF(w ? mapTo(w, QPoint(0, 0)) : QPoint()), QSizeF(size())).center();
    const QRectF dock = fields_.dockFrameStore ? fields_.dockFrameStore->frame() : QRectF();
    return strip(0).availableLength(
        IndicatorStrip::magnificationAware(coordinator ? &coordinator->state() : nullptr, fields_.iconSize), measured,
        fields_.sizeBarsInsideDockContainer, dock, centre, fields_.dockBackgroundRadius);
}

QSize MagnificationAwareCountdownIndicator::sizeHint() const {
    const int across = int(std::ceil(IndicatorStrip::kPageThickness));
    const int along = int(std::ceil(fields_.iconSize));
    return fields_.isVerticalDock ? QSize(along, across) : QSize(across, along);
}

void MagnificationAwareCountdownIndicator::paintEvent(QPaintEvent*) {
    const double available = availableLength();
    // The segment slides between the first page's place and the last one's.
    const int count = int(fields_.count);
    double offset = strip(0).layOut(available).segmentOffset;
    if (count >= 2) {
        const double last = strip(count - 1).layOut(available).segmentOffset;
        offset += (last - offset) * std::clamp(thumbPosition_, 0.0, double(count - 1)) / (count - 1);
    }
    const ColorScheme scheme = systemColorScheme();
    QPainter painter(this);
    strip(int(std::lround(thumbPosition_))).paint(painter, QRectF(rect()), available, offset, primaryColor(scheme),
                                                   secondaryColor(scheme));
}

}  // namespace varomint
