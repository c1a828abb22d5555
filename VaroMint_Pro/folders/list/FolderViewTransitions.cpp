#include "VaroMint_Pro/folders/list/FolderViewTransitions.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace varomint {

namespace {
constexpr auto kCrossfadeName = "folderContentCrossfade";
}

ScaleFadeTransition::ScaleFadeTransition(std::unique_ptr<QWidget> content, Shape shape, QWidget* parent)
    : QWidget(parent), shape_(shape), content_(content.release()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content_);
    QSizePolicy policy = content_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    content_->setSizePolicy(policy);
}

double ScaleFadeTransition::drawnScale() const {
    return shape_.hiddenScale + (1 - shape_.hiddenScale) * presence_;
}

void ScaleFadeTransition::enter(std::optional<SpringCurve> spring) {
    presence_ = 0;
    moveTo(1, spring, {});
}

void ScaleFadeTransition::leave(std::optional<SpringCurve> spring, std::function<void()> done) {
    moveTo(0, spring, std::move(done));
}

void ScaleFadeTransition::moveTo(double target, std::optional<SpringCurve> spring, std::function<void()> done) {
    if (!spring) {
        animation_.stop();
        presence_ = target;
        settle();
        if (done) done();
        return;
    }
    const double from = presence_;
    picture_ = {};
    content_->hide();
    const QPointer<ScaleFadeTransition> self(this);
    animation_.start(
        *spring,
        [self, from, target](double progress) {
            if (!self) return;
            self->presence_ = from + (target - from) * progress;
            self->update();
        },
        [self, done = std::move(done)] {
            if (!self) return;
            self->settle();
            if (done) done();
        });
    update();
}

void ScaleFadeTransition::settle() {
    picture_ = {};
    content_->setVisible(presence_ > 0);
    update();
}

void ScaleFadeTransition::paintEvent(QPaintEvent*) {
    if (content_->isVisible() || presence_ <= 0) return;
    if (picture_.isNull()) picture_ = content_->grab();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(std::clamp(presence_, 0.0, 1.0));
    const QRectF frame = content_->geometry();
    const QPointF anchor(frame.left() + frame.width() * shape_.anchor.x(),
                         frame.top() + frame.height() * shape_.anchor.y());
    const double scale = drawnScale();
    painter.translate(anchor);
    painter.scale(scale, scale);
    painter.translate(-anchor);
    painter.drawPixmap(frame.topLeft(), picture_);
}

ContentCrossfade::ContentCrossfade(QWidget& parent, QPixmap picture, const QRect& frame)
    : QWidget(&parent), picture_(std::move(picture)) {
    setObjectName(QString::fromLatin1(kCrossfadeName));
    // The picture is only looked at; the pointer belongs to the new content under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(frame);
}

ContentCrossfade* ContentCrossfade::running(const QWidget& parent) {
    return parent.findChild<ContentCrossfade*>(QString::fromLatin1(kCrossfadeName), Qt::FindDirectChildrenOnly);
}

ContentCrossfade* ContentCrossfade::start(QWidget& parent, const QPixmap& picture, const QRect& frame,
                                          SpringCurve spring) {
    ContentCrossfade* fade = running(parent);
    if (!fade) fade = new ContentCrossfade(parent, picture, frame);
    fade->raise();
    fade->show();
    fade->run(spring);
    return fade;
}

void ContentCrossfade::run(SpringCurve spring) {
    const double from = opacity_;
    const QPointer<ContentCrossfade> self(this);
    animation_.start(
        spring,
        [self, from](double progress) {
            if (!self) return;
            self->opacity_ = std::max(0.0, from * (1 - progress));
            self->update();
        },
        [self] {
            if (!self) return;
            self->setObjectName({});  // not taken over while it waits to go
            self->hide();
            self->deleteLater();
        });
}

void ContentCrossfade::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(std::clamp(opacity_, 0.0, 1.0));
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace varomint
