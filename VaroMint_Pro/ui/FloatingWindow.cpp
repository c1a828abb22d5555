#include "VaroMint_Pro/ui/FloatingWindow.h"

#include "Platform/compositing/Compositing.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/windows/OwnWindows.h"
#include "Quellarix/spaces/WindowOverlaySpace.h"
#include "VaroMint_Pro/ui/Geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <chrono>
#include <limits>

namespace varomint {

namespace {
platform::OwnWindows& own() { return platform::Platform::current().ownWindows(); }
}  // namespace

FloatingWindow::FloatingWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    platform::Platform& platform = platform::Platform::current();
    platform::Compositing& compositing = platform.compositing();
    translucent_ = compositing.isTranslucencyAvailable();
    translucencyChanges_ = compositing.onTranslucencyChanged(platform.executor().main(),
                                                             [self = QPointer<FloatingWindow>(this)](bool translucent) {
                                                                 if (self) self->setTranslucent(translucent);
                                                             });
}

FloatingWindow::~FloatingWindow() = default;

void FloatingWindow::enablePointerFilter() {
    platform::Platform& platform = platform::Platform::current();
    const platform::Clock& clock = platform.clock();
    platform.ownWindows().setEventFilter(this, [this, &clock](const platform::WindowEvent& event) {
        const double now = std::chrono::duration<double>(clock.uptime()).count();
        const FloatingWindowEventFilter::Routing routing = pointerFilter_.route(event, now, eventTracker(), clickViews());
        if (routing.kind == FloatingWindowEventFilter::Routing::Kind::held)
            trailingMove_.hold(QPointF(event.locationInWindow.x(), height() - event.locationInWindow.y()), routing.delay);
        else
            trailingMove_.passed();
        return routing.disposition();
    });
}

bool FloatingWindow::acceptsFirstMouse(const QWidget* view, bool ownAnswer) {
    const QWidget* window = view ? view->window() : nullptr;
    if (!window) return ownAnswer;
    if (qobject_cast<const FloatingWindow*>(window)) return true;
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return qobject_cast<const FloatingWindow*>(parent) != nullptr || ownAnswer;
}

void FloatingWindow::setOpaqueSurface(const OpaqueSurface& surface) {
    if (surface_ == surface) return;
    surface_ = surface;
    updateShape();
    if (!translucent_) update();
}

void FloatingWindow::setTranslucent(bool translucent) {
    if (translucent_ == translucent) return;
    translucent_ = translucent;
    updateShape();
    update();
    emit translucencyChanged(translucent);
}

// One bit of shape per pixel: the rounded corners are cut without smoothing, which the opaque
// fill inside them hides best.
QRegion FloatingWindow::opaqueShape() const {
    if (surface_.cornerRadius <= 0 || width() <= 0 || height() <= 0) return {};
    return QRegion(geometry::continuousRoundedRect(QRectF(rect()), surface_.cornerRadius).toFillPolygon().toPolygon(),
                   Qt::WindingFill);
}

void FloatingWindow::updateShape() {
    shownShape_ = translucent_ ? QRegion() : opaqueShape();
    platform::Platform::current().compositing().setShape(this, shownShape_);
}

void FloatingWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (translucent_ || !surface_.color.isValid()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = surface_.color;
    fill.setAlphaF(1);
    p.fillPath(geometry::continuousRoundedRect(QRectF(rect()), surface_.cornerRadius), fill);
}

void FloatingWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateShape();
}

void FloatingWindow::setOverlaySpace(std::shared_ptr<quellarix::WindowOverlaySpace> space) {
    overlaySpace_ = std::move(space);
    joinOverlaySpace();
}

void FloatingWindow::joinOverlaySpace() {
    if (!overlaySpace_ || !isOrderedIn()) return;
    const quint32 number = windowNumber();
    if (number == 0) return;
    overlaySpace_->addWindow(this);
}

QRectF FloatingWindow::frame() const { return own().frame(this); }

void FloatingWindow::setFrame(const QRectF& frame) { own().setFrame(this, frame); }

void FloatingWindow::orderFront() {
    own().orderFront(this);
    joinOverlaySpace();
}

void FloatingWindow::orderOut() { own().orderOut(this); }

void FloatingWindow::orderBelow(QWidget* window) {
    own().orderBelow(this, window);
    joinOverlaySpace();
}

void FloatingWindow::makeKey() {
    if (!canBecomeKeyWindow()) return;
    own().orderFront(this);
    own().makeKey(this);
    joinOverlaySpace();
}

bool FloatingWindow::isOrderedIn() const { return own().isVisible(this); }

quint32 FloatingWindow::windowNumber() { return own().windowNumber(this); }

void FloatingWindow::animateFrame(const QRectF& target, platform::Duration duration, TimingCurve curve) {
    const QRectF from = frame();
    frameAnimation_.start(duration, curve, [this, from, target](double p) {
        setFrame(QRectF(from.x() + (target.x() - from.x()) * p, from.y() + (target.y() - from.y()) * p,
                        from.width() + (target.width() - from.width()) * p,
                        from.height() + (target.height() - from.height()) * p));
    });
}

void FloatingWindow::cancelFrameAnimation() { frameAnimation_.stop(); }

bool FloatingWindow::isAnimatingFrame() const { return frameAnimation_.isRunning(); }

void FloatingWindow::animateAlpha(double alpha, platform::Duration duration) {
    const double from = windowOpacity();
    alphaAnimation_.start(duration, TimingCurve::easeInOut(),
                          [this, from, alpha](double p) { setWindowOpacity(from + (alpha - from) * p); });
}

}  // namespace varomint
