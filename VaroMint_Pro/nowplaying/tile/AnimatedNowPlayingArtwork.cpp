#include "VaroMint_Pro/nowplaying/tile/AnimatedNowPlayingArtwork.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/TimingCurve.h"

#include <QGraphicsBlurEffect>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr SpringCurve kBlurSpring{0.35, 1};
constexpr QChar kUnitSeparator{0x1f};

// The image scaled to cover `frame`, its aspect kept, centred.
QRectF coverRect(QSizeF image, const QRectF& frame) {
    if (image.isEmpty()) return frame;
    const double scale = std::max(frame.width() / image.width(), frame.height() / image.height());
    QRectF r(0, 0, image.width() * scale, image.height() * scale);
    r.moveCenter(frame.center());
    return r;
}

}  // namespace

// The two covers, clipped to the rounded rectangle; blurred as a whole.
class AnimatedNowPlayingArtwork::CoverLayer : public QWidget {
public:
    explicit CoverLayer(AnimatedNowPlayingArtwork* owner) : QWidget(owner), owner_(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    void setBlurRadius(double radius) {
        if (radius <= 0.01) {
            if (graphicsEffect()) setGraphicsEffect(nullptr);
            return;
        }
        auto* effect = qobject_cast<QGraphicsBlurEffect*>(graphicsEffect());
        if (!effect) {
            effect = new QGraphicsBlurEffect(this);
            effect->setBlurHints(QGraphicsBlurEffect::QualityHint);
            setGraphicsEffect(effect);
        }
        effect->setBlurRadius(radius);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto& previous = owner_->previousArtwork();
        const auto& displayed = owner_->displayedArtwork();
        if (!previous && !displayed) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = rect();
        p.setClipPath(geometry::continuousRoundedRect(frame, owner_->cornerRadius()));
        const double dpr = devicePixelRatioF();
        if (previous && !previous->isNull()) p.drawImage(frame, scaled(previousCache_, previous, dpr));
        if (displayed && !displayed->isNull()) {
            p.setOpacity(std::clamp(owner_->incomingOpacity(), 0.0, 1.0));
            p.drawImage(frame, scaled(displayedCache_, displayed, dpr));
        }
    }

private:
    // A cover scaled once to the layer's pixels: a fade repaints it every frame.
    struct Scaled {
        std::weak_ptr<const QImage> source;
        QSize pixels;
        QImage image;
    };

    const QImage& scaled(Scaled& cache, const std::shared_ptr<const QImage>& source, double dpr) const {
        const QSize pixels = (QSizeF(size()) * dpr).toSize();
        if (pixels.isEmpty() || (cache.source.lock() == source && cache.pixels == pixels)) return cache.image;
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(coverRect(source->size(), QRectF(QPointF(), QSizeF(pixels))), *source);
        p.end();
        image.setDevicePixelRatio(dpr);
        cache = {source, pixels, std::move(image)};
        return cache.image;
    }

    AnimatedNowPlayingArtwork* owner_;
    mutable Scaled previousCache_;
    mutable Scaled displayedCache_;
};

AnimatedNowPlayingArtwork::AnimatedNowPlayingArtwork(MediaServiceProtocol* mediaService, std::optional<double> size,
                                                     double cornerRadius, bool isBlurred,
                                                     DisplayedArtworkChange onDisplayedArtworkChange,
                                                     Fallback fallback, double crossfadeDuration, QWidget* parent)
    : QWidget(parent),
      service_(mediaService),
      size_(size),
      cornerRadius_(cornerRadius),
      isBlurred_(isBlurred),
      onDisplayedArtworkChange_(std::move(onDisplayedArtworkChange)),
      makeFallback_(std::move(fallback)),
      crossfadeDuration_(std::isfinite(crossfadeDuration) ? std::max(0.0, crossfadeDuration) : 0.0),
      incoming_(1, [this](double) {
          if (covers_) covers_->update();
      }),
      blur_(isBlurred ? kBlurRadius : 0, [this](double radius) {
          if (covers_) covers_->setBlurRadius(radius);
      }) {
    setAttribute(Qt::WA_TranslucentBackground);
    if (size_) setFixedSize(int(std::round(*size_)), int(std::round(*size_)));
    rebuildFallback();
    covers_ = new CoverLayer(this);
    covers_->setBlurRadius(blur_.value());
    layOutLayers();

    static const MediaInfo kNothing;
    const MediaInfo& media = service_ ? service_->currentMedia() : kNothing;
    lastTrackKey_ = trackKey(media);
    lastBundleIdentifier_ = media.appBundleIdentifier;
    lastArtwork_ = media.artwork;
    if (service_) {
        connect(service_, &MediaServiceProtocol::currentMediaChanged, this, &AnimatedNowPlayingArtwork::mediaChanged);
        connect(service_, &MediaServiceProtocol::artworkChanged, this, &AnimatedNowPlayingArtwork::mediaChanged);
    }
    // Appearing: the cover there is now, without a fade.
    transition(media.artwork, false);
}

AnimatedNowPlayingArtwork::~AnimatedNowPlayingArtwork() = default;

QString AnimatedNowPlayingArtwork::trackKey(const MediaInfo& media) {
    const QString source = media.appBundleIdentifier.value_or(media.appName.value_or(QString()));
    return source + kUnitSeparator + media.title.value_or(QString()) + kUnitSeparator +
           media.artist.value_or(QString());
}

void AnimatedNowPlayingArtwork::setCornerRadius(double radius) {
    if (radius == cornerRadius_) return;
    cornerRadius_ = radius;
    covers_->update();
}

void AnimatedNowPlayingArtwork::setBlurred(bool blurred) {
    if (blurred == isBlurred_) return;
    isBlurred_ = blurred;
    blur_.spring(blurred ? kBlurRadius : 0, kBlurSpring);
}

void AnimatedNowPlayingArtwork::rebuildFallback() {
    delete fallbackView_;
    fallbackView_ = makeFallback_ ? makeFallback_(this) : nullptr;
    if (!fallbackView_) return;
    fallbackView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    fallbackView_->lower();
    fallbackView_->show();
    layOutLayers();
}

QSize AnimatedNowPlayingArtwork::sizeHint() const {
    if (size_) return QSize(int(std::round(*size_)), int(std::round(*size_)));
    return QWidget::sizeHint();
}

void AnimatedNowPlayingArtwork::resizeEvent(QResizeEvent*) { layOutLayers(); }

void AnimatedNowPlayingArtwork::layOutLayers() {
    if (fallbackView_) {
        // The fallback keeps its own size, centred.
        QSize hint = fallbackView_->sizeHint();
        if (!hint.isValid() || hint.width() > width() || hint.height() > height()) hint = size();
        QRect r(QPoint(), hint);
        r.moveCenter(rect().center());
        fallbackView_->setGeometry(r);
    }
    if (covers_) covers_->setGeometry(rect());
}

void AnimatedNowPlayingArtwork::mediaChanged() {
    if (!service_) return;
    const MediaInfo& media = service_->currentMedia();
    const QString key = trackKey(media);
    const bool keyChanged = key != lastTrackKey_;
    const bool bundleChanged = media.appBundleIdentifier != lastBundleIdentifier_;
    const bool artworkChanged = media.artwork != lastArtwork_;
    lastTrackKey_ = key;
    lastBundleIdentifier_ = media.appBundleIdentifier;
    lastArtwork_ = media.artwork;
    // The reactions may call out; they read their values first.
    const std::shared_ptr<const QImage> artwork = media.artwork;
    const bool hasTitle = media.title.has_value();

    if (keyChanged) {
        if (hasTitle) {
            beginAwaitingArtwork();
        } else {
            transition(nullptr, false);
            awaitingArtwork_ = false;
        }
    }
    bool shownBySourceSwitch = false;
    if (bundleChanged) {
        awaitingArtwork_ = false;
        transition(artwork, true);
        shownBySourceSwitch = artwork != nullptr;
    }
    // A source switch that brought its cover along has faded to it already; showing the same
    // object again would cut that fade short.
    if (artworkChanged && artwork && !shownBySourceSwitch) {
        transition(artwork, true);
        awaitingArtwork_ = false;
    }
}

void AnimatedNowPlayingArtwork::transition(std::shared_ptr<const QImage> image, bool animated) {
    if (onDisplayedArtworkChange_) onDisplayedArtworkChange_(image);
    if (animated && image && image != displayed_) {
        previous_ = std::move(displayed_);
        displayed_ = std::move(image);
        incoming_.set(0);
        incoming_.animate(1, seconds(crossfadeDuration_), TimingCurve::easeInOut());
        const quint64 token = ++crossfadeToken_;
        scheduleOnMainAfter(crossfadeDuration_ + kCleanUpSlackSeconds, [self = QPointer(this), token] {
            if (!self || self->crossfadeToken_ != token) return;
            self->previous_.reset();
            self->covers_->update();
        });
    } else {
        previous_.reset();
        incoming_.set(1);
        displayed_ = std::move(image);
    }
    covers_->update();
}

void AnimatedNowPlayingArtwork::beginAwaitingArtwork() {
    awaitingArtwork_ = true;
    const quint64 token = ++waitToken_;
    scheduleOnMainAfter(kAwaitArtworkSeconds, [self = QPointer(this), token] {
        if (self) self->finishAwaitingArtwork(token);
    });
}

void AnimatedNowPlayingArtwork::finishAwaitingArtwork(quint64 waitToken) {
    if (!awaitingArtwork_ || waitToken != waitToken_) return;
    transition(service_ ? service_->currentMedia().artwork : nullptr, true);
    awaitingArtwork_ = false;
}

}  // namespace varomint
