#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/input/Input.h"
#include "Platform/windows/OwnWindows.h"
#include "Quellarix/Quellarix.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <variant>

namespace varomint {

namespace {

constexpr double kSpaceSettleDelay = 0.7;
// After the magnified pictures' render pass: the window's shape follows what it draws.
constexpr int kOutlineAnnouncementOrder = 2000000;
// How often a pointer that left the window's events but not the dock is looked for.
constexpr double kLeaveRecheckDelay = 0.1;

}  // namespace

WindowMouseTracker::WindowMouseTracker(QWidget* parent, quellarix::Quellarix* facade) : QWidget(parent), facade_(facade) {
    setMouseTracking(true);
}

WindowMouseTracker::~WindowMouseTracker() {
    spaceSettleReconcile_.cancel();
    leaveRecheck_.cancel();
    if (coordinator_ && coordinator_->mouseTracker() == this) coordinator_->setMouseTracker(nullptr);
}

MagnificationCoordinator* WindowMouseTracker::coordinator() const { return coordinator_; }

void WindowMouseTracker::setCoordinator(MagnificationCoordinator* coordinator) { coordinator_ = coordinator; }

QRect WindowMouseTracker::inputRegion() const {
    if (hitRect_.isEmpty()) return revealZone.toAlignedRect();
    if (restrictsHitTestToRect) return hitRect_.toAlignedRect();
    return rect();
}

void WindowMouseTracker::setRevealZone(const QRectF& zone, bool takesDrops) {
    if (zone == revealZone && takesDrops == revealZoneTakesDrops) return;
    revealZone = zone;
    revealZoneTakesDrops = takesDrops;
    if (zone.isEmpty()) reportRevealZone(false);
    emit inputRegionChanged();
}

const QPainterPath& WindowMouseTracker::opaqueOutline() const {
    if (outlineStale_) {
        outlineStale_ = false;
        opaqueOutline_ = outlineSource_ ? outlineSource_() : QPainterPath();
    }
    return opaqueOutline_;
}

void WindowMouseTracker::setOpaqueOutlineSource(std::function<QPainterPath()> source) {
    outlineSource_ = std::move(source);
    invalidateOpaqueOutline();
}

void WindowMouseTracker::invalidateOpaqueOutline() {
    outlineStale_ = true;
    if (outlineAnnouncement_.isActive()) return;
    // A post would wake the event loop once more for every frame that moves a tile.
    QPointer<WindowMouseTracker> self(this);
    outlineAnnouncement_ =
        platform::Platform::current().executor().addBeforeWaitingObserver(kOutlineAnnouncementOrder, [self] {
            if (self) self->announceOpaqueOutline();
        });
}

void WindowMouseTracker::announceOpaqueOutline() {
    outlineAnnouncement_.cancel();
    emit opaqueOutlineChanged();
}

void WindowMouseTracker::reportRevealZone(bool inside) {
    if (inside == inRevealZone_) return;
    inRevealZone_ = inside;
    if (onRevealZoneChange) onRevealZoneChange(inside);
}

std::optional<QPointF> WindowMouseTracker::remappedPressLocation(const QPointF& point) const {
    if (!magnificationActive || dockContentRect.isEmpty() || !coordinator_) return std::nullopt;
    return coordinator_->unmagnifiedPressLocation(point, dockContentRect);
}

void WindowMouseTracker::refreshHitRect() {
    QRectF grown = baseHitRect;
    if (magnificationActive && magnificationOverflow > 0 && !baseHitRect.isEmpty()) {
        const double o = magnificationOverflow;
        switch (dockPosition) {
        case DockPosition::bottom: grown.setTop(grown.top() - o); break;
        case DockPosition::left: grown.setRight(grown.right() + o); break;
        case DockPosition::right: grown.setLeft(grown.left() - o); break;
        case DockPosition::top: grown.setBottom(grown.bottom() + o); break;
        }
    }
    if (grown == hitRect_) return;
    hitRect_ = grown;
    reportHover(underMouse() && trackingRect().contains(mapFromGlobal(QCursor::pos())));
    emit inputRegionChanged();
}

void WindowMouseTracker::refreshEdgeGuard() {
    if (shownEdgeGuard_ == edgeGuardRect) return;
    // Only where the strip was and is: the rest of the window is the tiles' and background's.
    update(QRegion(shownEdgeGuard_.toAlignedRect()) + edgeGuardRect.toAlignedRect());
    shownEdgeGuard_ = edgeGuardRect;
}

void WindowMouseTracker::setDrawsEdgeGuard(bool draws) {
    if (draws == drawsEdgeGuard_) return;
    drawsEdgeGuard_ = draws;
    update(shownEdgeGuard_.toAlignedRect());
}

void WindowMouseTracker::bindCoordinator(MagnificationCoordinator* coordinator) {
    if (coordinator_ && coordinator_ != coordinator && coordinator_->mouseTracker() == this) {
        coordinator_->setMouseTracker(nullptr);
    }
    coordinator_ = coordinator;
    if (coordinator) coordinator->setMouseTracker(this);
}

std::optional<QPointF> WindowMouseTracker::currentPointerLocation() const {
    platform::Platform& p = platform::Platform::current();
    const QWidget* host = window();
    const QRectF frame = p.ownWindows().frame(host);
    if (frame.isEmpty()) return std::nullopt;
    // Screen space (y up) into the window's top-left space, then into this view's.
    const QPointF mouse = p.input().mouseLocation();
    const QPointF inWindow(mouse.x() - frame.x(), frame.y() + frame.height() - mouse.y());
    return inWindow - QPointF(mapTo(host, QPoint(0, 0)));
}

void WindowMouseTracker::feedCurrentPointer(bool recordOnly) {
    const std::optional<QPointF> at = currentPointerLocation();
    if (at && coordinator_) coordinator_->handlePointerMoved(recordOnly, *at);
}

void WindowMouseTracker::endHover() {
    if (coordinator_) coordinator_->schedulePointerExit();
    if (!hoverLatched) return;
    hoverLatched = false;
    hovering_ = false;
    if (onHoverChange) onHoverChange(false);
}

void WindowMouseTracker::reconcileHover() {
    const std::optional<QPointF> at = currentPointerLocation();
    if (!at) return;
    if (trackingRect().contains(*at)) {
        feedCurrentPointer(true);
    } else {
        endHover();
    }
}

void WindowMouseTracker::handleSpaceChange() {
    reconcileHover();
    spaceSettleReconcile_.cancel();
    QPointer<WindowMouseTracker> self(this);
    spaceSettleReconcile_ = scheduleOnMainAfter(kSpaceSettleDelay, [self] {
        if (self) self->reconcileHover();
    });
}

QRectF WindowMouseTracker::trackingRect() const { return hitRect_.isEmpty() ? QRectF(rect()) : hitRect_; }

void WindowMouseTracker::reportHover(bool inside) {
    if (inside == hovering_) return;
    hovering_ = inside;
    hoverLatched = inside;
    if (onHoverChange) onHoverChange(inside);
}

void WindowMouseTracker::paintEvent(QPaintEvent* event) {
    // Nearly transparent, yet drawn: the strip behind the dock keeps taking the pointer. A
    // repaint elsewhere (a tile's animation) has nothing of it to draw.
    if (!drawsEdgeGuard_ || shownEdgeGuard_.isEmpty() || !event->region().intersects(shownEdgeGuard_.toAlignedRect()))
        return;
    QPainter painter(this);
    painter.fillRect(shownEdgeGuard_, QColor(0, 0, 0, 1));
}

void WindowMouseTracker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWindow* shown = window()->windowHandle(); shown && shown != shownWindow_) {
        if (shownWindow_) shownWindow_->removeEventFilter(this);
        shownWindow_ = shown;
        shown->installEventFilter(this);
    }
    if (spaceChanges_ || !facade_) return;
    // After a desktop-space change the pointer may rest somewhere else without any event.
    QPointer<WindowMouseTracker> self(this);
    platform::Queue* main = &platform::Platform::current().executor().main();
    spaceChanges_ = facade_->processEvents(this, [self, main](const quellarix::ProcessEvent& e) {
        if (!std::holds_alternative<quellarix::ProcessEvent::SpaceChanged>(e.payload)) return;
        main->post([self] {
            if (self) self->handleSpaceChange();
        });
    });
}

void WindowMouseTracker::mouseMoveEvent(QMouseEvent* event) {
    reportRevealZone(revealZone.contains(event->position()));
    const bool inside = trackingRect().contains(event->position());
    reportHover(inside);
    if (inside && coordinator_) coordinator_->updatePointer(0, event->position());
    QWidget::mouseMoveEvent(event);
}

bool WindowMouseTracker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == shownWindow_ && event->type() == QEvent::MouseMove) {
        const QPointF inWindow = static_cast<QMouseEvent*>(event)->position();
        reportRevealZone(revealZone.contains(inWindow - QPointF(mapTo(window(), QPoint(0, 0)))));
    }
    return QWidget::eventFilter(watched, event);
}

void WindowMouseTracker::leaveEvent(QEvent* event) {
    handlePointerGone();
    QWidget::leaveEvent(event);
}

void WindowMouseTracker::handlePointerGone() {
    leaveRecheck_.cancel();
    // A window opening over the dock, or a changed input region or shape, also reads as a leave
    // with the pointer still over the dock. The window then hears nothing of it until it comes
    // back, so where it is is looked at again until it comes back or has gone.
    const std::optional<QPointF> at = currentPointerLocation();
    const bool panelShown = isPanelShown && isPanelShown();
    const bool overDock = at && trackingRect().contains(*at) && (!takesPointerAt || takesPointerAt(*at));
    if (overDock && !panelShown) {
        QPointer<WindowMouseTracker> self(this);
        leaveRecheck_ = scheduleOnMainAfter(kLeaveRecheckDelay, [self] {
            if (self && !self->underMouse()) self->handlePointerGone();
        });
        return;
    }
    reportRevealZone(false);
    reportHover(false);
    if (coordinator_) coordinator_->schedulePointerExit();
}

void WindowMouseTracker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit inputRegionChanged();
}

}  // namespace varomint
