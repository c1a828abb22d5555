#include "VaroMint_Pro/filetray/footer/FooterZoneStripView.h"

#include "VaroMint_Pro/filetray/footer/DockCardShape.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"
#include "VaroMint_Pro/ui/WidgetPictures.h"

#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>

namespace varomint {

namespace {

double mainOf(QSizeF size, bool vertical) { return vertical ? size.height() : size.width(); }
double crossOf(QSizeF size, bool vertical) { return vertical ? size.width() : size.height(); }

// A wheel step without pixel deltas scrolls 60 points a notch.
constexpr double kPointsPerAngleUnit = 0.5;

}  // namespace

// The tile row: holds the tiles and tells the strip when one of them wants another size.
class FooterZoneStripView::Row : public QWidget {
public:
    Row(QWidget* parent, std::function<void()> tilesChanged) : QWidget(parent), tilesChanged_(std::move(tilesChanged)) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && tilesChanged_) tilesChanged_();
        return QWidget::event(event);
    }

private:
    std::function<void()> tilesChanged_;
};

// Holds one tile and passes its size requests on to the row.
class FooterZoneStripView::Slot : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && parentWidget())
            QCoreApplication::postEvent(parentWidget(), new QEvent(QEvent::LayoutRequest));
        return QWidget::event(event);
    }
};

// Fades the viewport's ends where the strip can still be scrolled and clips it to the card
// shape; the card behind draws its own rounded outline, so one pass clips the whole strip.
class FooterZoneStripView::FeatherEffect : public QGraphicsEffect {
public:
    FeatherEffect(QObject* parent, QWidget* row) : QGraphicsEffect(parent), row_(row) {}

    const FooterZoneFeatherMaskModifier& shown() const { return shown_; }

    void setRadius(double radius) {
        if (radius == radius_) return;
        radius_ = radius;
        update();
    }

    void setTarget(const FooterZoneFeatherMaskModifier& target) {
        if (target == target_) return;
        const FooterZoneFeatherMaskModifier from = shown_;
        target_ = target;
        if (from.configuration != target.configuration) {
            // A new configuration starts from where it is, at its own feather length.
            shown_ = target;
            animation_.stop();
            update();
            return;
        }
        animation_.start(FooterZoneFeatherMaskModifier::kSpring, [this, from](double p) {
            shown_.leadingRemaining = from.leadingRemaining + (target_.leadingRemaining - from.leadingRemaining) * p;
            shown_.trailingRemaining = from.trailingRemaining + (target_.trailingRemaining - from.trailingRemaining) * p;
            update();
        });
    }

protected:
    void draw(QPainter* painter) override {
        const QWidget* viewport = row_ ? row_->parentWidget() : nullptr;
        if (!viewport) return drawSource(painter);
        // Each tile is drawn apart (see WidgetPictures.h).
        const qreal density = painter->device()->devicePixelRatio();
        const QRectF bounds(QPointF(0, 0), QSizeF(viewport->size()));
        QPixmap layer = transparentPicture(viewport->size(), density);
        {
            QPainter onto(&layer);
            for (QWidget* slot : shownChildWidgets(*row_)) {
                const QRect placed = slot->geometry().translated(row_->pos());
                if (!placed.intersects(viewport->rect())) continue;  // scrolled out of sight
                onto.drawPixmap(placed.topLeft(), pictureOf(*slot, slot->rect(), density));
            }
            onto.setRenderHint(QPainter::Antialiasing);
            onto.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            if (const std::optional<FeatheredEdgeMask> mask = shown_.mask()) mask->paint(onto, bounds);
            // What lies outside the card goes; its edge keeps its share.
            QPainterPath outside;
            outside.addRect(bounds);
            outside = outside.subtracted(geometry::continuousRoundedRect(bounds, radius_));
            onto.setCompositionMode(QPainter::CompositionMode_Clear);
            onto.fillPath(outside, Qt::transparent);
        }
        painter->drawPixmap(QPointF(0, 0), layer);
    }

private:
    FooterZoneFeatherMaskModifier target_;
    FooterZoneFeatherMaskModifier shown_;
    double radius_ = 0;
    QPointer<QWidget> row_;
    Animation animation_;
};

FooterZoneStripView::FooterZoneStripView(FooterZoneScrollConfiguration configuration, QWidget* parent)
    : QWidget(parent),
      configuration_(std::move(configuration)),
      viewport_(new QWidget(this)),
      row_(new Row(viewport_, [this] { relayout(); })),
      feather_(new FeatherEffect(viewport_, row_)) {
    feather_->setRadius(dockCardRadius());
    viewport_->setGraphicsEffect(feather_);
    tracker_ = std::make_unique<FooterZoneScrollEdgeTrackingModifier>(
        configuration_, [this](FooterZoneScrollEdges edges) { storeEdges(edges); });
    updateBackground();
}

FooterZoneStripView::~FooterZoneStripView() = default;

void FooterZoneStripView::setConfiguration(FooterZoneScrollConfiguration configuration) {
    if (configuration == configuration_) return;
    const bool axisChanged = configuration.dockPosition != configuration_.dockPosition;
    configuration_ = std::move(configuration);
    if (axisChanged) {
        // Another axis is another strip: it tracks its edges from the start.
        scrollEdges_.reset();
        scrollOffset_ = 0;
        tracker_ = std::make_unique<FooterZoneScrollEdgeTrackingModifier>(
            configuration_, [this](FooterZoneScrollEdges edges) { storeEdges(edges); });
    }
    updateBackground();
    relayout();
}

void FooterZoneStripView::setTiles(QList<QWidget*> tiles, const QList<QWidget*>& leaving) {
    QList<QPointer<QWidget>> next;
    for (QWidget* tile : tiles) {
        if (!tile) continue;
        // Each tile stands at the origin of a slot of its own, as in the dock's row: tiles that
        // draw through an effect of their own are drawn where they stand only so.
        auto* slot = dynamic_cast<Slot*>(tile->parentWidget());
        if (!slot || slot->parentWidget() != row_) {
            slot = new Slot(row_);
            tile->setParent(slot);
            tile->move(0, 0);
            slot->show();
        }
        tile->show();
        next.append(tile);
    }
    for (const QPointer<QWidget>& old : tiles_) {
        if (!old || tiles.contains(old.data()) || leaving.contains(old.data())) continue;
        auto* slot = dynamic_cast<Slot*>(old->parentWidget());
        if (slot && slot->parentWidget() == row_)
            slot->deleteLater();
        else
            old->deleteLater();
    }
    // A leaving tile is drawn over the one taking its place while it fades.
    for (QWidget* tile : leaving)
        if (auto* slot = dynamic_cast<Slot*>(tile->parentWidget()); slot && slot->parentWidget() == row_) slot->raise();
    tiles_ = std::move(next);
    relayout();
}

void FooterZoneStripView::removeLeavingTile(QWidget* tile) {
    if (!tile || tiles_.contains(tile)) return;
    auto* slot = dynamic_cast<Slot*>(tile->parentWidget());
    if (slot && slot->parentWidget() == row_)
        slot->deleteLater();
    else
        tile->deleteLater();
}

bool FooterZoneStripView::canScrollLeading() const {
    return isOverflowing() && scrollEdges_ && scrollEdges_->canScrollLeading;
}

bool FooterZoneStripView::canScrollTrailing() const {
    return isOverflowing() && (!scrollEdges_ || scrollEdges_->canScrollTrailing);
}

FooterZoneFeatherMaskModifier FooterZoneStripView::requestedFeather() const {
    return FooterZoneFeatherMaskModifier::forEdges(configuration_, canScrollLeading(), canScrollTrailing());
}

FooterZoneFeatherMaskModifier FooterZoneStripView::shownFeather() const { return feather_->shown(); }

double FooterZoneStripView::viewportLength() const { return mainOf(QSizeF(size()), configuration_.isVertical()); }

double FooterZoneStripView::maximumScrollOffset() const {
    return isOverflowing() ? std::max(0.0, contentLength() - viewportLength()) : 0.0;
}

void FooterZoneStripView::setScrollOffset(double offset) {
    const double clamped = std::clamp(offset, 0.0, maximumScrollOffset());
    if (clamped == scrollOffset_) return;
    scrollOffset_ = clamped;
    placeRow();
    reportGeometry(false);
}

void FooterZoneStripView::scrollCameToRest() { reportGeometry(true); }

QRectF FooterZoneStripView::rowRect() const {
    const bool vertical = configuration_.isVertical();
    const double main = contentLength();
    double cross = 2 * configuration_.contentPadding;
    double tileCross = configuration_.iconSize;
    for (const QPointer<QWidget>& tile : tiles_)
        if (tile) tileCross = std::max(tileCross, crossOf(QSizeF(tile->sizeHint()), vertical));
    cross += tileCross;
    const double along = leadingShift() - scrollOffset_;
    const double across = (crossOf(QSizeF(size()), vertical) - cross) / 2;
    return vertical ? QRectF(across, along, cross, main) : QRectF(along, across, main, cross);
}

QRect FooterZoneStripView::tileRect(qsizetype index) const {
    if (index < 0 || index >= tiles_.size() || !tiles_[index]) return {};
    return tiles_[index]->parentWidget()->geometry();
}

double FooterZoneStripView::measuredRowLength() const {
    double length = 2 * configuration_.contentPadding;
    int count = 0;
    for (const QPointer<QWidget>& tile : tiles_) {
        if (!tile) continue;
        length += tileLength(*tile);
        ++count;
    }
    if (count > 1) length += (count - 1) * configuration_.itemSpacing;
    return length;
}

double FooterZoneStripView::tileLength(const QWidget& tile) const {
    return mainOf(QSizeF(tile.sizeHint()), configuration_.isVertical());
}

void FooterZoneStripView::relayout() {
    measure();
    const bool vertical = configuration_.isVertical();
    if (configuration_.fixesCrossAxis) {
        const int cross = int(std::ceil(configuration_.crossExtent()));
        if (vertical) {
            setMinimumWidth(cross);
            setMaximumWidth(cross);
        } else {
            setMinimumHeight(cross);
            setMaximumHeight(cross);
        }
    } else {
        if (vertical) {
            setMinimumWidth(0);
            setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            setMinimumHeight(0);
            setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
    scrollOffset_ = std::clamp(scrollOffset_, 0.0, maximumScrollOffset());
    feather_->setRadius(dockCardRadius());
    if (background_) {
        background_->setGeometry(rect());
        background_->setCornerRadius(dockCardRadius());
    }
    viewport_->setGeometry(rect());
    placeRow();
    updateGeometry();
    reportGeometry(false);
}

void FooterZoneStripView::placeRow() {
    const bool vertical = configuration_.isVertical();
    const QRectF row = rowRect();
    // Rounded, not widened, so that a half-point slack leaves every tile its size.
    row_->setGeometry(row.toRect());
    double along = configuration_.contentPadding;
    const double rowCross = crossOf(row.size(), vertical);
    for (const QPointer<QWidget>& tile : tiles_) {
        if (!tile) continue;
        const QSizeF hint(tile->sizeHint());
        const double length = tileLength(*tile);
        const double cross = crossOf(hint, vertical);
        const double across = (rowCross - cross) / 2;
        const QRectF r = vertical ? QRectF(across, along, cross, length) : QRectF(along, across, length, cross);
        tile->parentWidget()->setGeometry(r.toRect());
        tile->setGeometry(QRect(QPoint(0, 0), r.toRect().size()));
        along += length + configuration_.itemSpacing;
    }
    updateFeather();
}

FooterZoneScrollEdgeTrackingModifier::ScrollGeometry FooterZoneStripView::scrollGeometry() const {
    return {.contentOffset = scrollOffset_,
            .leadingInset = 0,
            .contentLength = contentLength(),
            .containerLength = viewportLength()};
}

void FooterZoneStripView::reportGeometry(bool cameToRest) {
    // Nothing to report before the strip has a size.
    if (viewportLength() <= 0) {
        updateFeather();
        return;
    }
    if (cameToRest)
        tracker_->scrollPhaseBecameIdle(scrollGeometry());
    else
        tracker_->geometryChanged(scrollGeometry());
    updateFeather();
}

void FooterZoneStripView::storeEdges(FooterZoneScrollEdges edges) {
    if (scrollEdges_ == edges) return;
    scrollEdges_ = edges;
    updateFeather();
    emit scrollEdgesChanged();
}

void FooterZoneStripView::updateFeather() { feather_->setTarget(requestedFeather()); }

void FooterZoneStripView::updateBackground() {
    if (configuration_.showsBackground && !background_) {
        background_ = new DockCardBackground(DockCardState::auxiliary, false, dockCardRadius(), this);
        background_->setStrokeGap(0, Qt::BottomEdge);
        background_->setOpacityScale(1);
        background_->setGeometry(rect());
        background_->lower();
        background_->show();
    } else if (!configuration_.showsBackground && background_) {
        delete background_;
        background_ = nullptr;
    }
}

QSize FooterZoneStripView::sizeHint() const {
    const bool vertical = configuration_.isVertical();
    const double main = preferredLength().value_or(contentLength());
    const double cross =
        configuration_.fixesCrossAxis ? configuration_.crossExtent() : crossOf(rowRect().size(), vertical);
    const QSizeF size = vertical ? QSizeF(cross, main) : QSizeF(main, cross);
    return size.toSize();
}

QSize FooterZoneStripView::minimumSizeHint() const {
    const QSize hint = sizeHint();
    return configuration_.isVertical() ? QSize(hint.width(), 0) : QSize(0, hint.height());
}

void FooterZoneStripView::wheelEvent(QWheelEvent* event) {
    if (!isOverflowing()) {
        event->ignore();
        return;
    }
    const bool vertical = configuration_.isVertical();
    const QPointF pixels = event->pixelDelta();
    const QPointF angle = QPointF(event->angleDelta()) * kPointsPerAngleUnit;
    const QPointF delta = pixels.isNull() ? angle : pixels;
    // A wheel that turns only across the dock still scrolls along it.
    double along = vertical ? delta.y() : delta.x();
    if (along == 0) along = vertical ? delta.x() : delta.y();
    setScrollOffset(scrollOffset_ - along);
    if (event->phase() == Qt::NoScrollPhase || event->phase() == Qt::ScrollEnd) scrollCameToRest();
    event->accept();
}

void FooterZoneStripView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

bool FooterZoneStripView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            // The card radius is read at each redraw.
            feather_->setRadius(dockCardRadius());
            if (background_) background_->setCornerRadius(dockCardRadius());
            break;
        default: break;
    }
    return QWidget::event(event);
}

}  // namespace varomint
