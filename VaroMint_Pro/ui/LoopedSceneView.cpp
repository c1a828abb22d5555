#include "VaroMint_Pro/ui/LoopedSceneView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {
constexpr double kScaleWithoutScreen = 2;
// Timers may fire a little early: waking this much after a frame's start finds it shown.
constexpr double kFrameWakeSlack = 0.002;
// No more often than the display can show.
constexpr int kShortestFrameMs = 16;
}  // namespace

LoopedSceneView::LoopedSceneView(std::shared_ptr<const LoopedSceneSource> source, Placeholder placeholder,
                                 QWidget* parent, platform::Platform* platform)
    : QWidget(parent), platform_(platform ? *platform : platform::Platform::current()), source_(std::move(source)),
      placeholder_(std::move(placeholder)), repaint_(new QTimer(this)) {
    repaint_->setSingleShot(true);
    repaint_->setTimerType(Qt::PreciseTimer);
    connect(repaint_, &QTimer::timeout, this, &LoopedSceneView::nextFrame);
}

LoopedSceneView::~LoopedSceneView() {
    if (currentRender_) currentRender_->store(true);
}

void LoopedSceneView::setSource(std::shared_ptr<const LoopedSceneSource> source) {
    const bool same = source_ && source && source_->equals(*source);
    source_ = std::move(source);
    if (!same) renderedSize_ = {};
    renderIfNeeded();
}

void LoopedSceneView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    renderIfNeeded();
}

void LoopedSceneView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    renderIfNeeded();
    scheduleNextFrame();
}

void LoopedSceneView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    repaint_->stop();
}

double LoopedSceneView::elapsed() const {
    return std::chrono::duration<double>(platform_.clock().uptime() - playStart_).count();
}

void LoopedSceneView::scheduleNextFrame() {
    const int steps = frames_.size() < 2 || !isVisible() ? 0 : loopedFramesUntilChange(changes_, currentFrame());
    if (steps == 0) {
        repaint_->stop();
        return;
    }
    // Frames last 1 / fps each, counted from the phase; frames that change nothing are slept through.
    const double position = (phase_ + elapsed()) * fps_;
    const double wait = (std::floor(position) + steps - position) / fps_ + kFrameWakeSlack;
    repaint_->start(std::max(int(std::ceil(wait * 1000)), kShortestFrameMs));
}

QRect LoopedSceneView::viewArea(const QRect& pixels, const QImage& frame) const {
    // From the frame's pixels to the view's points, taking in the pixels its stretching smooths into.
    const double sx = double(width()) / frame.width(), sy = double(height()) / frame.height();
    const QRectF area(pixels.x() * sx, pixels.y() * sy, pixels.width() * sx, pixels.height() * sy);
    return area.toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
}

void LoopedSceneView::nextFrame() {
    const int frame = currentFrame();
    if (frame != shownFrame_ && shownFrame_ >= 0 && changes_.size() == frames_.size()) {
        // Only what the frames on the way changed.
        const QRect changed = loopedChangesBetween(changes_, shownFrame_, frame);
        const QImage& image = frames_.at(frame);
        if (!changed.isEmpty() && !image.isNull()) update(viewArea(changed, image));
        shownFrame_ = frame;  // its unchanged pixels are on screen already
    } else if (frame != shownFrame_) {
        update();
    }
    scheduleNextFrame();
}

void LoopedSceneView::renderIfNeeded() {
    if (!source_ || size() == renderedSize_) return;
    renderedSize_ = size();
    if (currentRender_) currentRender_->store(true);  // the older render's frames are dropped
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    currentRender_ = cancelled;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = screen ? screen->devicePixelRatio() : kScaleWithoutScreen;
    const double width = this->width(), height = this->height();
    platform_.executor().global(platform::QoS::userInitiated).post(
        [this, &platform = platform_, source = source_, width, height, scale, cancelled, weak = std::weak_ptr<bool>(alive_)] {
            // Only the source and the platform are touched here; the view only back on main.
            QList<QImage> frames = renderLoopedFrames(*source, width, height, scale, [cancelled] { return cancelled->load(); });
            QList<QRect> changes = loopedFrameChanges(frames);
            platform.executor().main().post([this, source, frames = std::move(frames), changes = std::move(changes),
                                             cancelled, weak] {
                if (!weak.lock() || cancelled->load()) return;
                phase_ = source->phase();
                fps_ = std::max(source->fps(), 1);
                frames_ = frames;
                changes_ = changes;
                playStart_ = platform_.clock().uptime();
                shownFrame_ = -1;
                scheduleNextFrame();
                update();
            });
        });
}

int LoopedSceneView::currentFrame() const { return loopedFrameIndex(int(frames_.size()), fps_, phase_, elapsed()); }

void LoopedSceneView::setOpacity(double opacity) {
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == opacity_) return;
    opacity_ = opacity;
    update();
}

void LoopedSceneView::setOutline(const QRegion& outline) {
    if (outline == outline_) return;
    outline_ = outline;
    update();
}

void LoopedSceneView::paintEvent(QPaintEvent* event) {
    if (opacity_ <= 0) return;
    QPainter p(this);
    p.setOpacity(opacity_);
    if (!outline_.isEmpty()) p.setClipRegion(outline_);
    if (placeholder_) placeholder_(p, rect());
    if (frames_.isEmpty()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int frame = currentFrame();
    // A frame later than the one the view asked for: the pixels outside this paint's area show
    // an older one.
    if (frame != shownFrame_ && !(QRegion(rect()) - event->region()).isEmpty()) update();
    shownFrame_ = frame;
    p.drawImage(QRectF(rect()), frames_.at(frame));  // stretched to the view
}

}  // namespace varomint
