#include "VaroMint_Pro/previews/cards/PreviewCardEffect.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varomint {

namespace {

// The near shadow: tight and dark; the far shadow grows and deepens with the highlight.
constexpr double kNearOpacity = 0.25;
constexpr double kNearRadius = 1;
constexpr double kFarRestingOpacity = 0.12;
constexpr double kFarHighlightOpacity = 0.2;
constexpr double kFarRestingRadius = 6;
constexpr double kFarHighlightRadius = 12;
constexpr double kFarRestingOffset = 3;
constexpr double kFarHighlightOffset = 6;
// Room around the card for the largest shadow.
constexpr double kMargin = kFarHighlightRadius * 1.5 + kFarHighlightOffset;

double mix(double a, double b, double t) { return a + (b - a) * t; }

// Three box blurs of the alpha channel come close to a Gaussian of the shadow's radius.
void blurAlpha(QImage& image, int halfWidth) {
    if (halfWidth < 1) return;
    const int w = image.width(), h = image.height();
    std::vector<int> line(std::size_t(std::max(w, h)));
    const auto pass = [&](bool horizontal) {
        const int count = horizontal ? h : w;
        const int length = horizontal ? w : h;
        for (int i = 0; i < count; ++i) {
            const auto at = [&](int j) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(i))[j]
                                  : reinterpret_cast<QRgb*>(image.scanLine(j))[i];
            };
            for (int j = 0; j < length; ++j) line[std::size_t(j)] = qAlpha(at(j));
            int sum = 0;
            for (int j = -halfWidth; j <= halfWidth; ++j) sum += line[std::size_t(std::clamp(j, 0, length - 1))];
            const int span = 2 * halfWidth + 1;
            for (int j = 0; j < length; ++j) {
                const int a = sum / span;
                at(j) = qRgba(0, 0, 0, a);
                sum += line[std::size_t(std::min(j + halfWidth + 1, length - 1))];
                sum -= line[std::size_t(std::max(j - halfWidth, 0))];
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

}  // namespace

PreviewCardEffect::PreviewCardEffect(QObject* parent) : QGraphicsEffect(parent) {}

PreviewCardEffect::~PreviewCardEffect() = default;

void PreviewCardEffect::setCornerRadius(double radius) {
    if (radius == radius_) return;
    radius_ = radius;
    update();
}

void PreviewCardEffect::setHighlight(double highlight) {
    if (highlight == highlight_) return;
    highlight_ = highlight;
    update();
}

void PreviewCardEffect::setLayerOpacity(double opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    update();
}

QRectF PreviewCardEffect::boundingRectFor(const QRectF& rect) const {
    return rect.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

const QImage& PreviewCardEffect::shadowFor(Shadow& cache, QSizeF size, double blur) const {
    if (size == cache.size && blur == cache.blur && radius_ == cache.radius) return cache.image;
    const double pad = std::ceil(blur * 1.5) + 1;
    QImage image(QSizeF(size.width() + 2 * pad, size.height() + 2 * pad).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(pad, pad, size.width(), size.height()), radius_, radius_);
        p.fillPath(shape, Qt::black);
    }
    blurAlpha(image, int(std::lround(blur / 2)));
    cache = Shadow{std::move(image), size, blur, radius_};
    return cache.image;
}

void PreviewCardEffect::draw(QPainter* painter) {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    const QRectF card = sourceBoundingRect(Qt::DeviceCoordinates);

    painter->save();
    painter->setWorldTransform(QTransform());
    painter->setOpacity(painter->opacity() * opacity_);
    const QPointF centre = card.center();
    painter->translate(centre);
    painter->scale(scale(), scale());
    painter->translate(-centre);

    const auto drawShadow = [&](Shadow& cache, double blur, double opacity, double dy) {
        const QImage& shadow = shadowFor(cache, card.size(), blur);
        const double pad = std::ceil(blur * 1.5) + 1;
        painter->save();
        painter->setOpacity(painter->opacity() * opacity);
        painter->drawImage(QPointF(card.left() - pad, card.top() - pad + dy), shadow);
        painter->restore();
    };
    drawShadow(far_, mix(kFarRestingRadius, kFarHighlightRadius, highlight_),
               mix(kFarRestingOpacity, kFarHighlightOpacity, highlight_),
               mix(kFarRestingOffset, kFarHighlightOffset, highlight_));
    drawShadow(near_, kNearRadius, kNearOpacity, 0);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, scale() != 1);
    painter->drawPixmap(offset, source);
    painter->restore();
}

}  // namespace varomint
