#include "VaroMint_Pro/ui/LoopedSceneView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace varomint {

namespace {
constexpr double kScaleWithoutScreen = 2;
}

LoopedSceneView::LoopedSceneView(std::shared_ptr<const LoopedSceneSource> source, Placeholder placeholder,
                                 QWidget* parent, platform::Platform* platform)
    : QWidget(parent), platform_(platform ? *platform : platform::Platform::current()), source_(std::move(source)),
      placeholder_(std::move(placeholder)), repaint_(new QTimer(this)) {
    connect(repaint_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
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
            platform.executor().main().post([this, source, frames = std::move(frames), cancelled, weak] {
                if (!weak.lock() || cancelled->load()) return;
                phase_ = source->phase();
                fps_ = std::max(source->fps(), 1);
                frames_ = frames;
                playStart_ = platform_.clock().uptime();
                if (frames_.size() > 1) repaint_->start(std::max(1000 / fps_, 16));
                else repaint_->stop();
                update();
            });
        });
}

int LoopedSceneView::currentFrame() const {
    const double elapsed = std::chrono::duration<double>(platform_.clock().uptime() - playStart_).count();
    return loopedFrameIndex(int(frames_.size()), fps_, phase_, elapsed);
}

void LoopedSceneView::setOpacity(double opacity) {
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == opacity_) return;
    opacity_ = opacity;
    update();
}

void LoopedSceneView::paintEvent(QPaintEvent*) {
    if (opacity_ <= 0) return;
    QPainter p(this);
    p.setOpacity(opacity_);
    if (placeholder_) placeholder_(p, rect());
    if (frames_.isEmpty()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), frames_.at(currentFrame()));  // stretched to the view
}

}  // namespace varomint
