#include "VaroMint_Pro/ui/LoopedSceneView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/ui/FrameLayerPlayback.h"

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
// Each hand-over the window cannot take, or takes back before it has played this long, doubles
// the wait before the next, up to this: asking costs pictures of the window (two, or every
// frame), and a scene drawn elsewhere (a magnified tile) or drawn over stays so for as long as
// the pointer is over the dock. One that lasted starts the waits short again.
constexpr double kLongestQuietSeconds = 4;
}  // namespace

LoopedSceneView::LoopedSceneView(std::shared_ptr<const LoopedSceneSource> source, Placeholder placeholder,
                                 QWidget* parent, platform::Platform* platform)
    : QWidget(parent), platform_(platform ? *platform : platform::Platform::current()), source_(std::move(source)),
      placeholder_(std::move(placeholder)), repaint_(new QTimer(this)) {
    repaint_->setSingleShot(true);
    repaint_->setTimerType(Qt::PreciseTimer);
    connect(repaint_, &QTimer::timeout, this, &LoopedSceneView::nextFrame);
    playback_ = new FrameLayerPlayback(this, platform_, [this] { takenBack(); });
}

LoopedSceneView::~LoopedSceneView() {
    if (currentRender_) currentRender_->store(true);
}

void LoopedSceneView::setSource(std::shared_ptr<const LoopedSceneSource> source) {
    const bool same = source_ && source && source_->equals(*source);
    source_ = std::move(source);
    if (!same) {
        renderedSize_ = {};
        takeBackFromWindowSystem();
    }
    renderIfNeeded();
}

void LoopedSceneView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    takeBackFromWindowSystem();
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
    takeBackFromWindowSystem();
}

double LoopedSceneView::elapsed() const {
    return std::chrono::duration<double>(platform_.clock().uptime() - playStart_).count();
}

void LoopedSceneView::scheduleNextFrame() {
    const double wait = frames_.size() < 2 || !isVisible() || playback_->isPlaying()
                            ? 0
                            : loopedFrameStep(changes_, fps_, phase_, elapsed()).wait;
    if (wait <= 0) {
        repaint_->stop();
        return;
    }
    repaint_->start(int(std::ceil(wait * 1000)));
}

QRect LoopedSceneView::viewArea(const QRect& pixels, const QImage& frame) const {
    // From the frame's pixels to the view's points, taking in the pixels its stretching smooths into.
    const double sx = double(width()) / frame.width(), sy = double(height()) / frame.height();
    const QRectF area(pixels.x() * sx, pixels.y() * sy, pixels.width() * sx, pixels.height() * sy);
    return area.toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
}

void LoopedSceneView::nextFrame() {
    const int frame = currentFrame();
    if (playback_->isPlaying()) {
        // Played by the window system.
    } else if (frame != shownFrame_ && quietFrames_ > 0 && elapsed() - quietSince_ >= quietNeeded_ && handOver()) {
        // The window keeps the frame it drew last, beneath the layer.
    } else if (frame != shownFrame_ && shownFrame_ >= 0 && changes_.size() == frames_.size()) {
        // Only what the frames on the way changed.
        const QRect changed = loopedChangesBetween(changes_, shownFrame_, frame);
        const QImage& image = frames_.at(frame);
        if (!changed.isEmpty() && !image.isNull()) {
            update(viewArea(changed, image));
            reportDrawingChange(*this);
        }
        shownFrame_ = frame;  // its unchanged pixels are on screen already
    } else if (frame != shownFrame_) {
        redraw(*this);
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
                playback_->stop();
                frames_ = frames;
                changes_ = changes;
                quietFrames_ = 0;
                playStart_ = platform_.clock().uptime();
                shownFrame_ = -1;
                scheduleNextFrame();
                redraw(*this);
            });
        });
}

bool LoopedSceneView::isPlayedByWindowSystem() const { return playback_->isPlaying(); }

bool LoopedSceneView::handOver() {
    if (frames_.size() < 2 || changes_.size() != frames_.size() || playback_->windowPixels().isEmpty()) return false;
    QList<QImage> finished(frames_.size());
    // Each frame drawn in turn is a change of the drawing: a picture kept of the view is drawn anew.
    const auto finish = [&](int i) {
        drawnFrame_ = i;
        reportDrawingChange(*this);
        finished[i] = playback_->finishedPixels();
    };
    // The first frame that differs from the first one, finished first: pixels that do not change
    // between them are not this scene's. It is drawn elsewhere than it stands (magnified, or into
    // a picture its window scales), and the layer would only hide it; asked again after a longer
    // quiet run, when it may stand where it is drawn again.
    const auto firstChange = std::find_if(changes_.cbegin() + 1, changes_.cend(), [](const QRect& r) { return !r.isEmpty(); });
    const int other = int(firstChange - changes_.cbegin());
    finish(0);
    bool moves = false;
    if (other < frames_.size()) {
        finish(other);
        moves = !finished.at(0).isNull() && finished.at(other) != finished.at(0);
    }
    for (int i = 1; moves && i < frames_.size(); ++i)
        if (i != other) finish(i);
    drawnFrame_ = -1;
    reportDrawingChange(*this);
    quietFrames_ = 0;
    if (!moves) {
        quietNeeded_ = std::min(quietNeeded_ * 2, kLongestQuietSeconds);
        return false;
    }
    auto schedule = [changes = changes_, fps = fps_, phase = phase_, start = playStart_](std::chrono::nanoseconds uptime) {
        const double elapsed = std::chrono::duration<double>(uptime - start).count();
        const LoopedFrameStep step = loopedFrameStep(changes, fps, phase, elapsed);
        return platform::FrameLayer::Step{step.frame, step.wait};
    };
    if (!playback_->start(finished, schedule)) return false;
    playedSince_ = elapsed();
    return true;
}

void LoopedSceneView::takeBackFromWindowSystem() {
    if (!playback_->isPlaying()) return;
    playback_->stop();
    takenBack();
}

void LoopedSceneView::takenBack() {
    const bool lasted = elapsed() - playedSince_ >= kLongestQuietSeconds;
    quietNeeded_ = lasted ? kQuietSeconds : std::min(quietNeeded_ * 2, kLongestQuietSeconds);
    quietFrames_ = 0;
    shownFrame_ = -1;
    redraw(*this);
    scheduleNextFrame();
}

int LoopedSceneView::currentFrame() const { return loopedFrameIndex(int(frames_.size()), fps_, phase_, elapsed()); }

void LoopedSceneView::setOpacity(double opacity) {
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == opacity_) return;
    opacity_ = opacity;
    takeBackFromWindowSystem();
    redraw(*this);
}

void LoopedSceneView::setOutline(const QRegion& outline) {
    if (outline == outline_) return;
    outline_ = outline;
    takeBackFromWindowSystem();
    redraw(*this);
}

void LoopedSceneView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    drawSelf(p, event->region());
}

void LoopedSceneView::drawSelf(QPainter& p, const QRegion& area) {
    if (opacity_ <= 0) return;
    p.setOpacity(opacity_);
    if (!outline_.isEmpty()) p.setClipRegion(outline_);
    if (placeholder_) placeholder_(p, rect());
    if (frames_.isEmpty()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int frame = drawnFrame_ >= 0 ? drawnFrame_ : currentFrame();
    if (drawnFrame_ >= 0) {
        p.drawImage(QRectF(rect()), frames_.at(frame));
        return;
    }
    // Anything else drawn here ends a quiet run: it may change the finished pixels.
    quietFrames_ = frame == paintedFrame_ ? 0 : quietFrames_ + 1;
    if (quietFrames_ == 1) quietSince_ = elapsed();
    paintedFrame_ = frame;
    // A frame later than the one the view asked for: the pixels outside this paint's area show
    // an older one.
    if (frame != shownFrame_ && !(QRegion(rect()) - area).isEmpty()) redraw(*this);
    shownFrame_ = frame;
    p.drawImage(QRectF(rect()), frames_.at(frame));  // stretched to the view
}

}  // namespace varomint
