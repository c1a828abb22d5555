#include "VaroMint_Pro/dock/view/row/DockRowView.h"

#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"
#include "VaroMint_Pro/dock/view/controls/SettingsPillContainer.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"
#include "VaroMint_Pro/dock/view/row/DockSeparator.h"
#include "VaroMint_Pro/dock/view/row/DockSpacer.h"
#include "VaroMint_Pro/dock/window/services/DockIconHoverState.h"

#include <QSet>
#include <QWheelEvent>

#include <cmath>

namespace varomint {

namespace {

DockSeparator::Fields separatorFields(const DockRowSlot& slot, const DockRowPlan& plan) {
    return {slot.id, plan.edge, plan.iconSize, nullptr, slot.region, slot.magnifies};
}

// The scrolling row inside the center row's padding: what the mask is measured against.
QRectF maskedRow(const DockRowGeometry& g, const DockRowPlan& plan) {
    const double pad = plan.rowOuterPadding;
    return isHorizontal(plan.edge) ? g.centerRow.adjusted(pad, 0, -pad, 0) : g.centerRow.adjusted(0, pad, 0, -pad);
}

QRect outward(const QRectF& r) {
    const int left = int(std::floor(r.left())), top = int(std::floor(r.top()));
    return {left, top, int(std::ceil(r.right())) - left, int(std::ceil(r.bottom())) - top};
}

// A tile larger than its slot (a fixed-size tile with its indicator room toward the screen
// edge) keeps its icon square on the slot and lets the extra reach toward the edge.
QRect tileFrame(const QRectF& slot, const QWidget* tile, DockPosition edge) {
    const QSize fixed = tile->minimumSize() == tile->maximumSize() ? tile->minimumSize() : QSize();
    if (fixed.isEmpty()) return slot.toRect();
    QPointF at = slot.topLeft();
    if (edge == DockPosition::top) at.ry() -= std::max(0.0, fixed.height() - slot.height());
    if (edge == DockPosition::left) at.rx() -= std::max(0.0, fixed.width() - slot.width());
    return {at.toPoint(), fixed};
}

}  // namespace

DockRowView::DockRowView(DockRowTileFactory& factory, Controls controls, QWidget* parent)
    : QWidget(parent), factory_(factory), controls_(std::move(controls)),
      scroll_({.magnificationCoordinator = controls_.magnificationCoordinator,
               .scrollRouter = controls_.scrollRouter,
               .navController = controls_.navController,
               .onScrollEdgesChange = [this](const DockScrollEdges& edges) { emit scrollEdgesChanged(edges); }}),
      centerRow_(new QWidget(this)), pillHover_(new DockIconHoverState(this)) {
    centerRow_->setObjectName(dockrow::kPinnedDropAreaFrame);
}

DockRowView::~DockRowView() = default;

void DockRowView::setPlan(DockRowPlan plan, std::optional<double> availableLength) {
    plan_ = std::move(plan);
    availableLength_ = availableLength;
    reconcile();
    relayout();
}

void DockRowView::setScrollOffset(double offset) {
    scroll_.scrollTo(offset);
    relayout();
}

void DockRowView::wheelEvent(QWheelEvent* event) {
    const bool horizontal = isHorizontal(plan_.edge);
    const QPointF pixels = event->pixelDelta();
    const QPointF steps = !pixels.isNull() ? pixels : QPointF(event->angleDelta()) / 120.0 * kWheelNotch;
    // Wheel values are positive up and left: content moving toward the trailing end.
    double along = horizontal ? steps.x() : steps.y();
    if (along == 0) along = horizontal ? steps.y() : steps.x();
    if (event->inverted()) along = -along;
    if (scroll_.scrollBy(-along)) {
        relayout();
        event->accept();
        return;
    }
    event->ignore();
}

void DockRowView::setMaskSpread(double leading, double trailing, double leadingOcclusion, double trailingOcclusion) {
    plan_.mask.lateralLeading = leading;
    plan_.mask.lateralTrailing = trailing;
    plan_.mask.leadingInnerOcclusion = leadingOcclusion;
    plan_.mask.trailingInnerOcclusion = trailingOcclusion;
    relayout();
}

QWidget* DockRowView::tile(const QString& slotId) const {
    const auto it = tiles_.constFind(slotId);
    return it == tiles_.cend() ? nullptr : it->widget.data();
}

QWidget* DockRowView::makeTile(const DockRowSlot& slot, QWidget* parent) {
    switch (slot.kind) {
    case DockRowSlot::Kind::separator:
        return new DockSeparator(separatorFields(slot, plan_), parent);
    case DockRowSlot::Kind::spacer:
        return new DockSpacer(slot.id, plan_.edge, plan_.iconSize, parent);
    default:
        return factory_.createTile(slot, plan_, parent);
    }
}

void DockRowView::reconcile() {
    QSet<QString> shown;
    for (const QList<DockRowSlot>* zone : {&plan_.leading, &plan_.center, &plan_.trailing}) {
        for (const DockRowSlot& slot : *zone) {
            shown.insert(slot.id);
            QWidget* parent = slot.zone == DockRowZone::center ? centerRow_ : this;
            auto it = tiles_.find(slot.id);
            if (it != tiles_.end() && it->widget && it->kind == slot.kind && it->widget->parentWidget() == parent) {
                if (auto* separator = qobject_cast<DockSeparator*>(it->widget.data())) {
                    separator->setFields(separatorFields(slot, plan_));
                    continue;
                }
                if (slot.kind == DockRowSlot::Kind::spacer && static_cast<DockSpacer*>(it->widget.data())->iconSize() == plan_.iconSize &&
                    static_cast<DockSpacer*>(it->widget.data())->position() == plan_.edge)
                    continue;
                if (slot.kind != DockRowSlot::Kind::spacer && factory_.updateTile(it->widget, slot, plan_)) continue;
            }
            if (it != tiles_.end()) delete it->widget.data();
            QWidget* widget = makeTile(slot, parent);
            if (widget) widget->show();
            tiles_.insert(slot.id, {slot.kind, widget});
        }
    }
    for (auto it = tiles_.begin(); it != tiles_.end();) {
        if (shown.contains(it.key())) {
            ++it;
            continue;
        }
        delete it->widget.data();
        it = tiles_.erase(it);
    }

    // The pill is made again only when what it is built from changes; its hover state stays.
    delete pill_.data();
    if (plan_.settingsPillLength) {
        DockSettingsButton::Fields button{plan_.iconSize, plan_.edge, plan_.cardRadius, nullptr,
                                          MagnificationSlotRegion::leadingAccessory, 1, pillHover_,
                                          dockrow::kSettingsButton};
        SettingsPillContainer::Fields pill{plan_.edge,
                                           *plan_.settingsPillLength,
                                           controls_.expansionController,
                                           pillHover_,
                                           controls_.showsPillBackground,
                                           plan_.chin,
                                           controls_.openSettingsWindow};
        pill_ = new SettingsPillContainer(pill, new DockSettingsButton(button), this);
        pill_->show();
    }
}

QMarginsF DockRowView::overflowMargins() const {
    const QRectF row = maskedRow(geometry_, plan_);
    const std::optional<QRectF> mask = plan_.mask.liveRect(row.size());
    if (!mask) return {};
    const QRectF reach = mask->translated(row.topLeft());
    const QRectF own(QPointF(0, 0), geometry_.size);
    return {std::max(0.0, own.left() - reach.left()), std::max(0.0, own.top() - reach.top()),
            std::max(0.0, reach.right() - own.right()), std::max(0.0, reach.bottom() - own.bottom())};
}

void DockRowView::relayout() {
    const double offset = scroll_.scrollOffset();
    geometry_ = DockRowGeometry::layOut(plan_, controls_.compactControls, availableLength_, offset);
    const QRectF scrolled = maskedRow(geometry_, plan_);
    scroll_.setExtents(isHorizontal(plan_.edge) ? scrolled.width() : scrolled.height(), geometry_.centerContentLength);
    // A row that shrank under its offset keeps its trailing end in view.
    if (scroll_.scrollOffset() != offset)
        geometry_ = DockRowGeometry::layOut(plan_, controls_.compactControls, availableLength_, scroll_.scrollOffset());
    // The edges keep the row's own hysteresis, not the geometry's first guess.
    geometry_.scrollEdges = scroll_.reportedScrollEdges();
    plan_.mask.scrollEdges = geometry_.scrollEdges;
    const QMarginsF margins = overflowMargins();
    const QPointF origin(std::ceil(margins.left()), std::ceil(margins.top()));

    // The center row's widget spans its mask and clips its tiles to it, so magnified and
    // bouncing icons can leave the row while icons scrolled past an end are cut off. (The tiles
    // draw through their own effects, and Qt draws nested widget effects unreliably, so the
    // feathered ends are left to the scrolling row.)
    const QRectF row = maskedRow(geometry_, plan_).translated(origin);
    const std::optional<QRectF> mask = plan_.mask.liveRect(row.size());
    const QRect centerFrame = outward((mask ? mask->translated(row.topLeft()) : row).united(geometry_.centerRow.translated(origin)));
    centerRow_->setGeometry(centerFrame);

    const auto place = [&](const QList<DockRowSlot>& slotList, const QList<QRectF>& frames, QPointF shift) {
        for (qsizetype i = 0; i < slotList.size() && i < frames.size(); ++i) {
            QWidget* widget = tile(slotList[i].id);
            if (!widget) continue;
            widget->setGeometry(tileFrame(frames[i].translated(shift), widget, plan_.edge));
            if (slotList[i].kind == DockRowSlot::Kind::separator) widget->lower();
        }
    };
    place(plan_.center, geometry_.center, origin - QPointF(centerFrame.topLeft()));
    place(plan_.leading, geometry_.leading, origin);
    place(plan_.trailing, geometry_.trailing, origin);
    // The side zones draw over the center row.
    centerRow_->lower();
    if (pill_ && geometry_.settingsPill) pill_->setGeometry(geometry_.settingsPill->translated(origin).toRect());

    updateGeometry();
}

QSize DockRowView::sizeHint() const {
    const QMarginsF m = overflowMargins();
    return QSizeF(geometry_.size.width() + std::ceil(m.left()) + std::ceil(m.right()),
                  geometry_.size.height() + std::ceil(m.top()) + std::ceil(m.bottom()))
        .toSize();
}

}  // namespace varomint
