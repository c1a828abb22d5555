#include "VaroMint_Pro/nowplaying/panel/NowPlayingArtworkSlot.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/nowplaying/tile/AnimatedNowPlayingArtwork.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QGraphicsEffect>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <algorithm>
#include <numbers>

namespace varomint {

namespace {

constexpr double kCornerRadius = NowPlayingArtworkSlot::kCornerRadius;

// The fallback: a white "music.note" at half opacity, in the body font's size, on a faint
// rounded ground so that an empty slot still reads as the place of the cover.
class MusicNoteFallback : public QWidget {
public:
    explicit MusicNoteFallback(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ground = palette().color(QPalette::WindowText);
        ground.setAlphaF(0.12f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
        const double side = systemFontSize(SystemTextStyle::body);
        QColor white(Qt::white);
        white.setAlphaF(0.5f);
        const QImage symbol = platform::Platform::current().symbols().image(
            QStringLiteral("music.note"), {.pointSize = side, .color = white, .scale = devicePixelRatioF()});
        const QRectF target((width() - side) / 2, (height() - side) / 2, side, side);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, symbol);
    }
};

}  // namespace

// Draws the slot scaled about its centre, narrowed by the turn; the pop may reach past its
// bounds, into the card's margin.
class NowPlayingArtworkSlot::TurnEffect : public QGraphicsEffect {
public:
    explicit TurnEffect(QObject* parent) : QGraphicsEffect(parent) {}

    void setTransform(double scale, double rotationDegrees) {
        scale_ = scale;
        turn_ = std::cos(rotationDegrees * std::numbers::pi / 180);
        updateBoundingRect();
        update();
    }

    QRectF boundingRectFor(const QRectF& rect) const override {
        const double grow = std::max(0.0, scale_ - 1) / 2;
        return rect.adjusted(-rect.width() * grow, -rect.height() * grow, rect.width() * grow, rect.height() * grow);
    }

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (source.isNull()) return;
        const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
        const QPointF centre = bounds.center();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(centre);
        painter->scale(scale_ * turn_, scale_);
        painter->translate(-centre);
        painter->drawPixmap(offset, source);
        painter->restore();
    }

private:
    double scale_ = 1;
    double turn_ = 1;
};

NowPlayingArtworkSlot::NowPlayingArtworkSlot(MediaServiceProtocol* mediaService, double size, Actions actions,
                                             QWidget* parent)
    : QWidget(parent),
      artwork_(new AnimatedNowPlayingArtwork(
          mediaService, size, kCornerRadius, false, {}, [](QWidget* owner) { return new MusicNoteFallback(owner); },
          kCrossfadeSeconds, this)),
      effect_(new TurnEffect(this)),
      actions_(std::move(actions)) {
    setFixedSize(int(size), int(size));
    artwork_->setGeometry(0, 0, int(size), int(size));
    // The slot takes the presses, wherever on the cover they land.
    artwork_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setGraphicsEffect(effect_);
}

NowPlayingArtworkSlot::~NowPlayingArtworkSlot() = default;

void NowPlayingArtworkSlot::setTransform(double scale, double rotationDegrees) {
    if (scale == scale_ && rotation_ == rotationDegrees) return;
    scale_ = scale;
    rotation_ = rotationDegrees;
    effect_->setTransform(scale, rotationDegrees);
}

void NowPlayingArtworkSlot::setInteractive(bool interactive) {
    interactive_ = interactive;
    if (!interactive && pressed_) {
        pressed_ = false;
        if (actions_.pressChanged) actions_.pressChanged(false);
    }
}

void NowPlayingArtworkSlot::mousePressEvent(QMouseEvent* event) {
    if (!interactive_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    pressed_ = true;
    if (actions_.pressChanged) actions_.pressChanged(true);
}

void NowPlayingArtworkSlot::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    pressed_ = false;
    // Released anywhere, the press counts as a click.
    if (actions_.pressChanged) actions_.pressChanged(false);
    if (actions_.clicked) actions_.clicked();
}

}  // namespace varomint
