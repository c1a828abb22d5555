#include "Corvalle/controls/SettingsFluidGradient.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"

#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <chrono>
#include <cmath>

namespace corvalle {

namespace {

FluidRandom systemRandom() {
    return [](double low, double high) { return low + QRandomGenerator::global()->generateDouble() * (high - low); };
}

FluidBlob mix(const FluidBlob& a, const FluidBlob& b, double t) {
    return {b.color, a.start + (b.start - a.start) * t, a.end + (b.end - a.end) * t, a.opacity + (b.opacity - a.opacity) * t};
}

}  // namespace

SettingsFluidGradient::SettingsFluidGradient(QList<QColor> blobs, QList<QColor> highlights, double speed, double blur,
                                             QWidget* parent, FluidRandom random)
    : QWidget(parent), speed_(speed), blur_(blur), random_(random ? std::move(random) : systemRandom()) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* blurEffect = new QGraphicsBlurEffect(this);
    setGraphicsEffect(blurEffect);
    motion_.setChanged([this] { update(); });
    setColors(blobs, highlights);
}

void SettingsFluidGradient::setColors(const QList<QColor>& blobs, const QList<QColor>& highlights) {
    if (blobs == blobColors_ && highlights == highlightColors_ && !(base_.isEmpty() && !blobs.isEmpty())) return;
    blobColors_ = blobs;
    highlightColors_ = highlights;
    recolorFluidBlobs(base_, blobs, size(), random_);
    recolorFluidBlobs(highlight_, highlights, size(), random_);
    baseFrom_ = base_;
    highlightFrom_ = highlight_;
    setSpeed(speed_);
    update();
}

void SettingsFluidGradient::setSpeed(double speed) {
    stopTimer();
    speed_ = speed;
    startTimer();
}

void SettingsFluidGradient::setPaintOpacity(double opacity) {
    paintOpacity_ = opacity;
    update();
}

double SettingsFluidGradient::blurRadius() const {
    const double side = std::min(width(), height());
    return std::pow(std::max(side, 0.0), blur_);
}

bool SettingsFluidGradient::canMove() const {
    const QWidget* w = window();
    return speed_ > 0 && isVisible() && w && w->isActiveWindow() && !w->isMinimized();
}

void SettingsFluidGradient::startTimer() {
    stopTimer();
    if (!canMove()) return;
    platform::Platform& platform = platform::Platform::current();
    const auto interval = std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(1 / speed_));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(interval).count();
    timer_ = platform::Timer::schedule(platform.executor().main(), platform.clock().now().addMSecs(ms), interval, {},
                                       [self = QPointer(this)] {
                                           if (self) self->tick();
                                       });
}

void SettingsFluidGradient::stopTimer() {
    timer_.invalidate();
    timer_ = {};
}

void SettingsFluidGradient::tick() {
    const QWidget* w = window();
    if (!w || !w->isVisible() || w->isMinimized()) return;  // the timer runs on, the blobs rest
    // The motion starts from where the blobs are drawn now.
    const double t = motion_.value();
    for (qsizetype i = 0; i < base_.size() && i < baseFrom_.size(); ++i) baseFrom_[i] = mix(baseFrom_[i], base_[i], t);
    for (qsizetype i = 0; i < highlight_.size() && i < highlightFrom_.size(); ++i)
        highlightFrom_[i] = mix(highlightFrom_[i], highlight_[i], t);
    for (FluidBlob& blob : base_) blob = movedFluidBlob(blob, size(), random_);
    for (FluidBlob& blob : highlight_) blob = movedFluidBlob(blob, size(), random_);
    // Each move is a spring of mass 10 / speed, damping 50 and the default stiffness of 100,
    // cut off after 1 / speed, when it lands on the new places.
    const auto duration = std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(1 / speed_));
    motion_.restartFrom(0);
    motion_.animateTo(1, SettingsSpring::physical(10 / speed_, 100, 50), duration);
}

bool SettingsFluidGradient::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate: startTimer(); break;
    case QEvent::Hide:
    case QEvent::WindowDeactivate: stopTimer(); break;
    case QEvent::Resize:
        if (auto* effect = qobject_cast<QGraphicsBlurEffect*>(graphicsEffect())) effect->setBlurRadius(blurRadius());
        break;
    default: break;
    }
    return QWidget::event(event);
}

void SettingsFluidGradient::paintBlobs(QPainter& painter, const QList<FluidBlob>& from, const QList<FluidBlob>& to,
                                       double t) const {
    for (qsizetype i = 0; i < to.size(); ++i) {
        const FluidBlob b = i < from.size() ? mix(from[i], to[i], t) : to[i];
        const QPointF centre(b.start.x() * width(), b.start.y() * height());
        const QSizeF radii(std::abs(b.end.x() - b.start.x()) * width(), std::abs(b.end.y() - b.start.y()) * height());
        if (radii.width() <= 0 || radii.height() <= 0) continue;
        // Solid to 90 % of the radius, fading out over the rest.
        QRadialGradient g(QPointF(0, 0), 1);
        QColor clear = b.color;
        clear.setAlpha(0);
        g.setColorAt(0, b.color);
        g.setColorAt(0.9, b.color);
        g.setColorAt(1, clear);
        painter.save();
        painter.setOpacity(painter.opacity() * b.opacity);
        painter.translate(centre);
        painter.scale(radii.width(), radii.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(g);
        painter.drawEllipse(QPointF(0, 0), 1, 1);
        painter.restore();
    }
}

void SettingsFluidGradient::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect());
    p.setOpacity(paintOpacity_);
    const double t = motion_.value();
    paintBlobs(p, baseFrom_, base_, t);
    p.setCompositionMode(QPainter::CompositionMode_Overlay);
    paintBlobs(p, highlightFrom_, highlight_, t);
}

}  // namespace corvalle
