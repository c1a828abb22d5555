#include "VaroMint_Pro/dock/view/row/DockRowView.h"

#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"
#include "VaroMint_Pro/dock/view/controls/SettingsPillContainer.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockScrollVisibilityModifier.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/view/modifiers/HostedContentGrowIn.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dock/view/row/DockRowMagnificationGeometry.h"
#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"
#include "VaroMint_Pro/dock/view/row/DockSeparator.h"
#include "VaroMint_Pro/dock/view/row/DockSpacer.h"
#include "VaroMint_Pro/dock/view/row/FeatheredRowEffect.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticNudgeLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/folders/tile/SlotTileLayer.h"

#include <QCursor>
#include "Platform/core/Platform.h"

#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QSet>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {
// A replaced tile may be the one whose press or move made the row change (a reorder): it goes
// once that event is done with it, out of sight and out of reach until then.
void retire(QWidget* tile) {
    if (!tile) return;
    tile->hide();
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    tile->deleteLater();
}
}  // namespace

namespace {

DockSeparator::Fields separatorFields(const DockRowSlot& slot, const DockRowPlan& plan,
                                     MagnificationCoordinator* coordinator) {
    return {slot.id, plan.edge, plan.iconSize, coordinator, slot.region, slot.magnifies};
}

// The scrolling row inside the center row's padding: what the mask is measured against.
QRectF maskedRow(const DockRowGeometry& g, const DockRowPlan& plan) {
    const double pad = plan.rowOuterPadding;
    return isHorizontal(plan.edge) ? g.centerRow.adjusted(pad, 0, -pad, 0) : g.centerRow.adjusted(0, pad, 0, -pad);
}

// A fixed-size tile deeper than its slot (its indicator room toward the screen edge) keeps its
// icon square on the slot and lets the extra reach toward the edge; one shorter than its slot
// along the row (a one-icon tile in a wider widget slot) stands in the slot's middle.
QRect tileFrame(const QRectF& slot, const QWidget* tile, DockPosition edge) {
    const QSize fixed = tile->minimumSize() == tile->maximumSize() ? tile->minimumSize() : QSize();
    if (fixed.isEmpty()) return slot.toRect();
    QPointF at = slot.topLeft();
    if (edge == DockPosition::top) at.ry() -= std::max(0.0, fixed.height() - slot.height());
    if (edge == DockPosition::left) at.rx() -= std::max(0.0, fixed.width() - slot.width());
    if (isHorizontal(edge)) at.rx() += std::max(0.0, slot.width() - fixed.width()) / 2;
    else at.ry() += std::max(0.0, slot.height() - fixed.height()) / 2;
    return {at.toPoint(), fixed};
}

// Gives `widget` the frame `frame`, unless it has it: the row is laid out again whenever the
// magnification's spread changes, and Qt marks a placed widget's parent dirty even when nothing
// moved.
void setFrame(QWidget* widget, const QRect& frame) {
    if (widget->geometry() != frame) widget->setGeometry(frame);
}

// Lowers `widgets`, children of one parent, in turn (the last ends lowest), unless their parent's
// children already begin with them that way: Qt draws a restacked widget's area again, and the
// row is laid out on every frame of magnification.
void lowerInTurn(const QList<QWidget*>& widgets) {
    if (widgets.isEmpty()) return;
    const QObjectList& children = widgets.front()->parentWidget()->children();
    bool stacked = children.size() >= widgets.size();
    for (qsizetype i = 0; stacked && i < widgets.size(); ++i) stacked = children[i] == widgets[widgets.size() - 1 - i];
    if (stacked) return;
    for (QWidget* widget : widgets) widget->lower();
}

}  // namespace

DockRowView::DockRowView(DockRowTileFactory& factory, Controls controls, QWidget* parent)
    : QWidget(parent), factory_(factory), controls_(std::move(controls)),
      scroll_({.magnificationCoordinator = controls_.magnificationCoordinator,
               .scrollRouter = controls_.scrollRouter,
               .navController = controls_.navController,
               .onScrollEdgesChange = [this](const DockScrollEdges& edges) { emit scrollEdgesChanged(edges); },
               .hideDisplayedPanel = controls_.hideDisplayedPanel}),
      centerRow_(new QWidget(this)), space_(new QWidget(this)),
      dropAreaProbe_(new QWidget(centerRow_)), pillHover_(new DockIconHoverState(this)),
      feather_(new FeatheredRowEffect(centerRow_,
                                      [this] {
                                          relayout();
                                          emit overflowSettled();
                                      })),
      change_(platform::Platform::current(),
              {.relayout = [this] { relayout(); },
               .fade = [this](const QString& id, double opacity) {
                   if (QWidget* shown = tile(id)) factory_.setEnteringOpacity(shown, opacity);
               }}) {
    setAcceptDrops(true);
    centerRow_->setGraphicsEffect(feather_);
    centerRow_->setObjectName(dockrow::kPinnedDropAreaFrame);
    dropAreaProbe_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dropAreaProbe_->lower();
    space_->setAttribute(Qt::WA_TransparentForMouseEvents);
    space_->lower();
    // The tiles' magnification containers measure where they lie in this space.
    setProperty(MagnificationContainer::kSpaceProperty, QVariant::fromValue<QWidget*>(space_));
}

DockRowView::~DockRowView() = default;

void DockRowView::setPlan(DockRowPlan plan, std::optional<double> availableLength,
                          std::optional<SpringCurve> animation) {
    if (!animation && plan.widgetLayoutKeys != plan_.widgetLayoutKeys)
        animation = scaledSpring(SpringCurve(kWidgetLayoutSpringResponse, 1.0), currentAnimationSpeed());
    if (animation) change_.begin(*animation, shownFrames(), change_.sizeAt(geometry_.size));
    // The same tiles again (a new evaluation of the view) let a change on its way go on.
    else if (plan.leading != plan_.leading || plan.center != plan_.center || plan.trailing != plan_.trailing)
        change_.finish();
    plan_ = std::move(plan);
    availableLength_ = availableLength;
    reconcile();
    relayout();
}

void DockRowView::setScrollOffset(double offset) {
    const double before = scroll_.scrollOffset();
    scroll_.scrollTo(offset);
    relayout();
    if (scroll_.scrollOffset() != before) rehover();
}

// Tiles that slid under a resting pointer get no enter or leave from Qt until the pointer moves:
// a move where it rests lets Qt find the tile under it now (whose hover the scroll holds back).
void DockRowView::rehover() {
    QWindow* shown = window()->windowHandle();
    if (!shown || !isVisible() || QGuiApplication::mouseButtons() != Qt::NoButton) return;
    const QPoint global = QCursor::pos(screen());
    const QPointF local = shown->mapFromGlobal(global);
    if (!QRectF(QPointF(0, 0), QSizeF(shown->size())).contains(local)) return;
    QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, Qt::NoButton,
                     QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(shown, &move);
}

bool DockRowView::scrollByWheel(const ScrollEvent& event) {
    if (!scroll_.isScrollEnabled()) return false;
    const bool horizontal = isHorizontal(plan_.edge);
    const double unit = event.hasPreciseScrollingDeltas ? 1 : kWheelNotch;
    // Deltas are positive up and left: content moving toward the trailing end.
    double along = (horizontal ? event.scrollingDeltaX : event.scrollingDeltaY) * unit;
    if (along == 0) along = (horizontal ? event.scrollingDeltaY : event.scrollingDeltaX) * unit;
    if (event.isDirectionInvertedFromDevice) along = -along;
    if (scroll_.scrollBy(-along)) {
        relayout();
        rehover();
    }
    return true;
}

void DockRowView::wheelEvent(QWheelEvent* event) {
    if (scrollByWheel(ScrollEvent::fromWheelEvent(*event, window()))) return event->accept();
    event->ignore();
}

bool DockRowView::setMaskSpread(double leading, double trailing, double leadingOcclusion, double trailingOcclusion,
                                int easeSession) {
    // The magnification reports every change of its state, most of them (the pointer's place,
    // the nearest tile) not the spread: those leave the row as it stands.
    if (easeSession_ == easeSession && plan_.mask.lateralLeading == leading && plan_.mask.lateralTrailing == trailing &&
        plan_.mask.leadingInnerOcclusion == leadingOcclusion && plan_.mask.trailingInnerOcclusion == trailingOcclusion)
        return false;
    easeSession_ = easeSession;
    plan_.mask.lateralLeading = leading;
    plan_.mask.lateralTrailing = trailing;
    plan_.mask.leadingInnerOcclusion = leadingOcclusion;
    plan_.mask.trailingInnerOcclusion = trailingOcclusion;
    relayout();
    return true;
}

QWidget* DockRowView::tile(const QString& slotId) const {
    const auto it = tiles_.constFind(slotId);
    return it == tiles_.cend() ? nullptr : it->widget.data();
}

QHash<QString, QRectF> DockRowView::shownFrames() const {
    QHash<QString, QRectF> frames;
    for (auto it = tiles_.cbegin(); it != tiles_.cend(); ++it)
        if (const QWidget* widget = it->widget; widget && widget->parentWidget())
            frames.insert(it.key(), QRectF(widget->geometry().translated(
                                        widget->parentWidget() == this ? QPoint() : widget->parentWidget()->pos())));
    return frames;
}

QWidget* DockRowView::makeTile(const DockRowSlot& slot, QWidget* parent) {
    switch (slot.kind) {
    case DockRowSlot::Kind::separator:
        return DockSeparator::create(separatorFields(slot, plan_, controls_.magnificationCoordinator), parent);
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
            // Tiles are keyed by slot id: a second slot under an id already shown gets no tile.
            if (shown.contains(slot.id)) continue;
            shown.insert(slot.id);
            QWidget* parent = slot.zone == DockRowZone::center ? centerRow_ : this;
            auto it = tiles_.find(slot.id);
            if (it != tiles_.end() && it->widget && it->kind == slot.kind && it->widget->parentWidget() == parent) {
                if (DockSeparator::of(it->widget)) {
                    DockSeparator::setFieldsOf(it->widget, separatorFields(slot, plan_, controls_.magnificationCoordinator));
                    continue;
                }
                if (slot.kind == DockRowSlot::Kind::spacer && static_cast<DockSpacer*>(it->widget.data())->iconSize() == plan_.iconSize &&
                    static_cast<DockSpacer*>(it->widget.data())->position() == plan_.edge)
                    continue;
                if (slot.kind != DockRowSlot::Kind::spacer && factory_.updateTile(it->widget, slot, plan_)) continue;
            }
            const bool entering = it == tiles_.end();
            if (!entering) retire(it->widget);
            QWidget* widget = makeTile(slot, parent);
            if (widget) widget->show();
            tiles_.insert(slot.id, {slot.kind, widget});
            if (entering && widget && slot.kind == DockRowSlot::Kind::runningApp && change_.isRunning())
                change_.entered(slot.id);
        }
    }
    for (auto it = tiles_.begin(); it != tiles_.end();) {
        if (shown.contains(it.key())) {
            ++it;
            continue;
        }
        if (it->widget && it->kind == DockRowSlot::Kind::runningApp && change_.isRunning())
            change_.left(*it->widget, plan_.edge, shownFrames().value(it.key()));
        retire(it->widget);
        it = tiles_.erase(it);
    }

    // The pill is made again only when what it is built from changes; its hover state stays.
    const QString pillKey = plan_.settingsPillLength ? QStringLiteral("%1/%2/%3/%4/%5/%6")
                                                            .arg(*plan_.settingsPillLength)
                                                            .arg(plan_.iconSize)
                                                            .arg(int(plan_.edge))
                                                            .arg(plan_.chin)
                                                            .arg(plan_.cardRadius)
                                                            .arg(int(plan_.controlMagnification))
                                                      : QString();
    if (pill_ && pillKey == pillKey_) return;
    delete pillShown_.data();
    pillKey_ = pillKey;
    if (!plan_.settingsPillLength) return;
    const DockControlMagnification::Mode controls = plan_.controlMagnification;
    MagnificationCoordinator* coordinator = controls_.magnificationCoordinator;
    DockSettingsButton::Fields button{plan_.iconSize,
                                      plan_.edge,
                                      plan_.cardRadius,
                                      controls == DockControlMagnification::Mode::magnifies ? coordinator : nullptr,
                                      SlotRegion::leadingAccessory,
                                      plan_.controlsScaleBoost,
                                      pillHover_,
                                      dockrow::kSettingsButton};
    const MagnificationContainer::Config gear{.id = button.iconId,
                                              .iconSize = button.iconSize,
                                              .dockPosition = button.dockPosition,
                                              .coordinator = coordinator,
                                              .region = button.magnificationRegion,
                                              .contentsScaleBoost = button.contentsScaleBoost};
    SettingsPillContainer::Fields pill{plan_.edge,
                                       *plan_.settingsPillLength,
                                       controls_.expansionController,
                                       pillHover_,
                                       controls_.showsPillBackground,
                                       plan_.chin,
                                       controls_.openSettingsWindow};
    // The button grows in once, when the pill first shows.
    auto* settingsButton = new DockSettingsButton(button);
    new HostedContentGrowIn(*settingsButton, [settingsButton](const DockTileLook& look) {
        DockTileLookEffect::of(*settingsButton).setLayer(DockTileLookEffect::Layer::growIn, look);
    });
    pill_ = new SettingsPillContainer(pill, settingsButton);
    pillShown_ = DockControlMagnification::wrap(pill_, controls, gear, this);
    pillShown_->show();
}

QMarginsF DockRowView::overflowMargins() const {
    const QRectF row = maskedRow(geometry_, plan_);
    // The mask on its way to the new one keeps the room it passes through.
    const std::optional<QRectF> mask = feather_->reach();
    if (!mask) return {};
    const QRectF reach = mask->translated(row.topLeft());
    const QRectF own(QPointF(0, 0), geometry_.size);
    QMarginsF margins(std::max(0.0, own.left() - reach.left()), std::max(0.0, own.top() - reach.top()),
                      std::max(0.0, reach.right() - own.right()), std::max(0.0, reach.bottom() - own.bottom()));
    // The side zones and the pill grow or are pushed outward by the row's growth at their end.
    const double lead = !plan_.leading.isEmpty() || plan_.settingsPillLength ? std::max(0.0, plan_.mask.lateralLeading) : 0;
    const double trail = !plan_.trailing.isEmpty() ? std::max(0.0, plan_.mask.lateralTrailing) : 0;
    if (isHorizontal(plan_.edge)) {
        margins.setLeft(std::max(margins.left(), lead));
        margins.setRight(std::max(margins.right(), trail));
    } else {
        margins.setTop(std::max(margins.top(), lead));
        margins.setBottom(std::max(margins.bottom(), trail));
    }
    return margins;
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
    feather_->setMask(plan_.mask, scrolled.size(), easeSession_);
    const QMarginsF margins = overflowMargins();
    const QPointF origin(std::ceil(margins.left()), std::ceil(margins.top()));
    origin_ = origin;
    // Placed before the tiles, so that each tile's new centre is measured against it. The
    // magnification adds the scroll offset it was told to the pointer, so the tiles are measured
    // in the unscrolled row: the space moves back by that offset.
    const double told = controls_.magnificationCoordinator
                            ? controls_.magnificationCoordinator->scrollOffset -
                                  controls_.magnificationCoordinator->contentCenteringInset
                            : 0;
    const QPointF unscrolled = isHorizontal(plan_.edge) ? QPointF(-told, 0) : QPointF(0, -told);
    setFrame(space_, geometry_.magnificationSpace.translated(origin + unscrolled).toRect());

    // The center row's widget spans its mask and clips its tiles to it, so magnified and
    // bouncing icons can leave the row while icons scrolled past an end are cut off; where the
    // row can scroll on, its effect fades that end.
    const QRectF row = maskedRow(geometry_, plan_).translated(origin);
    const std::optional<QRectF> mask = feather_->reach();
    QRect centerFrame =
        (mask ? mask->translated(row.topLeft()) : row).united(geometry_.centerRow.translated(origin)).toAlignedRect();
    // While a change resizes the row, tiles on their way may stand beyond its new ends.
    if (const QSizeF shown = shownSize(); shown != geometry_.size)
        centerFrame = centerFrame.united(QRectF(origin, shown).toAlignedRect());
    setFrame(centerRow_, centerFrame);
    feather_->placeRow(row.topLeft() - QPointF(centerFrame.topLeft()));
    // While the row scrolls, its tiles tell whether they stand in the part that shows.
    const std::optional<QRectF> visibleBounds =
        scroll_.isOverflowing() ? std::optional(row.translated(-QPointF(centerFrame.topLeft()))) : std::nullopt;
    centerRow_->setProperty(DockScrollVisibilityModifier::kVisibleBoundsProperty,
                            visibleBounds ? QVariant(*visibleBounds) : QVariant());
    setFrame(dropAreaProbe_, geometry_.centerRow.translated(origin - QPointF(centerFrame.topLeft())).toAlignedRect());
    change_.placeGhosts(*this);

    // Below the tiles, in this order: the probe and the center row's separators in the center
    // row, the side zones' separators and then the center row itself here.
    QList<QWidget*> centerBottom{dropAreaProbe_};
    QList<QWidget*> sideBottom;
    QSet<QString> placed;
    const auto place = [&](const QList<DockRowSlot>& slotList, const QList<QRectF>& frames, QPointF shift) {
        for (qsizetype i = 0; i < slotList.size() && i < frames.size(); ++i) {
            QWidget* widget = tile(slotList[i].id);
            if (!widget || placed.contains(slotList[i].id)) continue;
            placed.insert(slotList[i].id);
            // A change on its way shows the tile between where it stood and its new place.
            const QPointF parentAt = widget->parentWidget() == this ? QPointF() : QPointF(widget->parentWidget()->pos());
            const QRectF target = QRectF(tileFrame(frames[i].translated(shift), widget, plan_.edge)).translated(parentAt);
            setFrame(widget, change_.frameAt(slotList[i].id, target).translated(-parentAt).toRect());
            if (slotList[i].kind == DockRowSlot::Kind::separator)
                (widget->parentWidget() == centerRow_ ? centerBottom : sideBottom).append(widget);
        }
    };
    place(plan_.center, geometry_.center, origin - QPointF(centerFrame.topLeft()));
    if (visibleBounds != visibleBounds_ || scroll_.scrollOffset() != visibilityOffset_) {
        visibleBounds_ = visibleBounds;
        visibilityOffset_ = scroll_.scrollOffset();
        refreshScrollVisibility();
    }
    place(plan_.leading, geometry_.leading, origin);
    place(plan_.trailing, geometry_.trailing, origin);
    // The side zones draw over the center row.
    sideBottom.append(centerRow_);
    lowerInTurn(centerBottom);
    lowerInTurn(sideBottom);
    if (pillShown_ && geometry_.settingsPill)
        setFrame(pillShown_, geometry_.settingsPill->translated(origin).toRect());

    updateGeometry();
    if (const QSize hint = sizeHint(); hint != reportedSizeHint_) {
        reportedSizeHint_ = hint;
        emit sizeHintChanged();
    }
    reportGeometry();
}

void DockRowView::refreshScrollVisibility() {
    for (const DockRowSlot& slot : plan_.center) {
        QWidget* widget = tile(slot.id);
        if (!widget) continue;
        if (auto* icon = qobject_cast<DockIcon*>(widget)) icon->refreshScrollVisibility();
        for (DockIcon* icon : widget->findChildren<DockIcon*>()) icon->refreshScrollVisibility();
        // A slot's tiles standing beside it.
        for (QWidget* beside : SlotTileLayer::tilesOf(*widget))
            for (DockIcon* icon : beside->findChildren<DockIcon*>()) icon->refreshScrollVisibility();
    }
}

void DockRowView::setMagnificationGeometry(DockRowMagnificationGeometry* geometry) {
    magnification_ = geometry;
    reportedLeadingControls_ = false;
    reportedRegions_.reset();
    reportGeometry();
}

void DockRowView::moveEvent(QMoveEvent*) { reportGeometry(); }

// The row reports its frames in its window: a move of the dock view around it moves them too.
void DockRowView::showEvent(QShowEvent*) {
    QList<QPointer<QWidget>> ancestors;
    for (QWidget* w = parentWidget(); w && !w->isWindow(); w = w->parentWidget()) ancestors.append(w);
    if (ancestors == watchedAncestors_) return;
    for (const QPointer<QWidget>& w : std::as_const(watchedAncestors_))
        if (w) w->removeEventFilter(this);
    watchedAncestors_ = ancestors;
    for (const QPointer<QWidget>& w : std::as_const(watchedAncestors_)) w->installEventFilter(this);
    reportGeometry();
}

bool DockRowView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move) reportGeometry();
    return QWidget::eventFilter(watched, event);
}

// Files, links and images are data too: any drag that carries something.
bool DockRowView::isNoticedDrag(const QMimeData& data) { return !data.formats().isEmpty(); }

void DockRowView::setDropTargeted(bool targeted) {
    if (targeted == isDropTargeted_) return;
    isDropTargeted_ = targeted;
    emit dropTargetedChanged(targeted);
}

void DockRowView::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData() || !isNoticedDrag(*event->mimeData())) return event->ignore();
    event->acceptProposedAction();
    setDropTargeted(true);
}

void DockRowView::dragLeaveEvent(QDragLeaveEvent*) { setDropTargeted(false); }

// Only tells the dock that a drag is over it: the drop itself is refused here.
void DockRowView::dropEvent(QDropEvent* event) {
    event->ignore();
    setDropTargeted(false);
}

void DockRowView::reportGeometry() {
    if (!magnification_) return;
    const QPointF toWindow = origin_ + QPointF(mapTo(window(), QPoint(0, 0)));
    magnification_->viewportFrameChanged(geometry_.magnificationSpace.translated(toWindow));
    // The scrolling row's own frame: the visible row while it scrolls, else its icons' run.
    const QRectF row = maskedRow(geometry_, plan_);
    const double start = geometry_.center.isEmpty()
                             ? (isHorizontal(plan_.edge) ? row.left() : row.top())
                             : (isHorizontal(plan_.edge) ? geometry_.center.front().left() : geometry_.center.front().top());
    const QRectF content =
        // A row overfull at the smallest icon size scrolls as one kept at its ideal size does.
        ScrollableDockIconsRow::reportedFrame(plan_.edge, plan_.allowsScroll || scroll_.isOverflowing(),
                                              plan_.centersContent, row, start,
                                              geometry_.centerContentLength, plan_.headroom.inward());
    magnification_->storeMagnificationContentFrame(content.translated(toWindow));
    const auto button = std::find_if(plan_.leading.cbegin(), plan_.leading.cend(), [](const DockRowSlot& slot) {
        return slot.kind == DockRowSlot::Kind::profileButton;
    });
    if (button != plan_.leading.cend() && geometry_.leading.size() == plan_.leading.size()) {
        magnification_->leadingControlsFrameChanged(
            geometry_.leading[button - plan_.leading.cbegin()].translated(toWindow));
        reportedLeadingControls_ = true;
    } else if (reportedLeadingControls_) {
        magnification_->leadingControlsDisappeared();
        reportedLeadingControls_ = false;
    }
    // Hover is taken by the regions that have magnifying tiles in the row.
    QSet<SlotRegion> regions;
    for (const QList<DockRowSlot>* zone : {&plan_.leading, &plan_.center, &plan_.trailing})
        for (const DockRowSlot& slot : *zone)
            if (slot.magnifies) regions.insert(slot.region);
    if (!reportedRegions_) magnification_->magnificationSpaceAppeared(regions);
    else if (regions != *reportedRegions_) magnification_->magnificationRegionsChanged(regions);
    reportedRegions_ = regions;
}

QSize DockRowView::sizeHint() const {
    const QMarginsF m = overflowMargins();
    const QSizeF size = shownSize();
    return QSizeF(size.width() + std::ceil(m.left()) + std::ceil(m.right()),
                  size.height() + std::ceil(m.top()) + std::ceil(m.bottom()))
        .toSize();
}

}  // namespace varomint
