#include "VaroMint_Pro/previews/cards/CardShadow.h"

#include "VaroMint_Pro/previews/cards/BandedPainting.h"
#include "VaroMint_Pro/ui/ColorMixing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace varomint {

namespace {

constexpr double kNearOpacity = 0.25;
constexpr double kNearBlur = 1;
constexpr double kFarRestingOpacity = 0.12;
constexpr double kFarHighlightOpacity = 0.2;
constexpr double kFarRestingBlur = 6;
constexpr double kFarHighlightBlur = 12;
constexpr double kFarRestingOffset = 3;
constexpr double kFarHighlightOffset = 6;

// The alpha of an image, one byte a pixel, row after row.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<quint8> alpha;

    quint8* row(int y) { return alpha.data() + std::size_t(y) * std::size_t(width); }
    const quint8* row(int y) const { return alpha.data() + std::size_t(y) * std::size_t(width); }
};

// Three box blurs of each direction come close to a Gaussian of twice the half width.
void blur(Plane& plane, int half) {
    if (half < 1) return;
    std::vector<int> line(std::size_t(std::max(plane.width, plane.height)));
    const int span = 2 * half + 1;
    const auto pass = [&](quint8* first, int length, std::ptrdiff_t step) {
        for (int j = 0; j < length; ++j) line[std::size_t(j)] = first[j * step];
        int sum = 0;
        for (int j = -half; j <= half; ++j) sum += line[std::size_t(std::clamp(j, 0, length - 1))];
        for (int j = 0; j < length; ++j) {
            first[j * step] = quint8(sum / span);
            sum += line[std::size_t(std::min(j + half + 1, length - 1))];
            sum -= line[std::size_t(std::max(j - half, 0))];
        }
    };
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < plane.height; ++y) pass(plane.row(y), plane.width, 1);
        for (int x = 0; x < plane.width; ++x) pass(plane.alpha.data() + x, plane.height, plane.width);
    }
}

// One blurred card: the shape drawn in black with `pad` pixels around it, then blurred.
Plane blurredCard(QSize card, double radius, int half, int pad) {
    QImage shape(card + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(pad, pad, card.width(), card.height()), radius, radius);
    paintInBands(shape, [&rounded](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(rounded, Qt::black);
    });
    Plane plane{shape.width(), shape.height(), std::vector<quint8>(std::size_t(shape.width()) * std::size_t(shape.height()))};
    const uchar* bits = shape.constBits();
    const qsizetype stride = shape.bytesPerLine();
    for (int y = 0; y < plane.height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(bits + y * stride);
        quint8* target = plane.row(y);
        for (int x = 0; x < plane.width; ++x) target[x] = quint8(qAlpha(source[x]));
    }
    blur(plane, half);
    return plane;
}

// A blurred card of any size read from a small blurred one: away from the corners every row (and
// every column) of a blurred rounded rectangle is the same, so the template only needs to be as
// large as what the corners and the blur reach.
class StretchedCard {
public:
    StretchedCard(QSize card, double radius, int half) : card_(card), pad_(3 * half + 2) {
        const int reach = int(std::ceil(radius)) + 3 * half + 1;
        const QSize smallest(2 * reach + 1, 2 * reach + 1);
        template_ = card.boundedTo(smallest);
        reachX_ = std::min(reach, template_.width());
        reachY_ = std::min(reach, template_.height());
        plane_ = blurredCard(template_, radius, half, pad_);
    }

    int pad() const { return pad_; }
    // Rows and columns of the full card's image, card plus pad on each side.
    int mapX(int u) const { return map(u, pad_ + reachX_, card_.width() - template_.width()); }
    int mapY(int v) const { return map(v, pad_ + reachY_, card_.height() - template_.height()); }
    const quint8* row(int mappedY) const { return plane_.row(mappedY); }

private:
    // A full-size coordinate in the template: the near edge as it is, the middle band on its one
    // line, the far edge shifted by what the card is larger.
    static int map(int u, int middle, int extra) {
        if (u <= middle) return u;
        if (u >= middle + extra) return u - extra;
        return middle;
    }

    QSize card_;
    QSize template_;
    int pad_;
    int reachX_ = 0;
    int reachY_ = 0;
    Plane plane_;
};

QString cacheKey(QSize card, double scale, double radius, int farHalf, int nearHalf, int dy, int farOpacity,
                 int nearOpacity) {
    return QStringLiteral("varomint.cardShadow:%1x%2@%9:%3:%4:%5:%6:%7:%8")
        .arg(card.width())
        .arg(card.height())
        .arg(radius)
        .arg(farHalf)
        .arg(nearHalf)
        .arg(dy)
        .arg(farOpacity)
        .arg(nearOpacity)
        .arg(scale);
}

}  // namespace

CardShadow::Image CardShadow::image() const {
    const double scale = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const double t = std::clamp(highlight, 0.0, 1.0);
    // What the drawing can tell apart: whole blur widths and offsets, opacities in 256 steps.
    const int farHalf = int(std::lround(mix(kFarRestingBlur, kFarHighlightBlur, t) * scale / 2));
    const int nearHalf = int(std::lround(kNearBlur * scale / 2));
    const int dy = int(std::lround(mix(kFarRestingOffset, kFarHighlightOffset, t) * scale));
    const int farOpacity = int(std::lround(mix(kFarRestingOpacity, kFarHighlightOpacity, t) * 256));
    const int nearOpacity = int(std::lround(kNearOpacity * 256));
    const double deviceRadius = radius * scale;
    const int margin = std::max(3 * farHalf + 2, 3 * nearHalf + 2);
    const QPointF origin(-margin / scale, -margin / scale);
    if (cardSize.isEmpty()) return {};

    const QString key = cacheKey(cardSize, scale, deviceRadius, farHalf, nearHalf, dy, farOpacity, nearOpacity);
    if (QPixmap found; QPixmapCache::find(key, &found)) return {found, origin};

    const StretchedCard far(cardSize, deviceRadius, farHalf);
    const StretchedCard near(cardSize, deviceRadius, nearHalf);
    QImage out(cardSize.width() + 2 * margin, cardSize.height() + 2 * margin + dy, QImage::Format_ARGB32_Premultiplied);
    uchar* bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    const int fullWidth = cardSize.width() + 2 * far.pad();
    const int fullHeight = cardSize.height() + 2 * far.pad();
    const int nearWidth = cardSize.width() + 2 * near.pad();
    const int nearHeight = cardSize.height() + 2 * near.pad();
    // Where each column reads each shadow's template, -1 outside it; the same for every row.
    std::vector<int> farColumns(std::size_t(out.width()));
    std::vector<int> nearColumns(std::size_t(out.width()));
    for (int x = 0; x < out.width(); ++x) {
        const int farU = x - margin + far.pad();
        const int nearU = x - margin + near.pad();
        farColumns[std::size_t(x)] = farU >= 0 && farU < fullWidth ? far.mapX(farU) : -1;
        nearColumns[std::size_t(x)] = nearU >= 0 && nearU < nearWidth ? near.mapX(nearU) : -1;
    }
    std::pair<int, int> previous{-2, -2};
    for (int y = 0; y < out.height(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(bits + y * stride);
        // The row's place in each shadow's own image; the far one hangs `dy` lower.
        const int farV = y - margin - dy + far.pad();
        const int nearV = y - margin + near.pad();
        const std::pair<int, int> rows{farV >= 0 && farV < fullHeight ? far.mapY(farV) : -1,
                                       nearV >= 0 && nearV < nearHeight ? near.mapY(nearV) : -1};
        // Across the card's middle every row reads the same template rows: copy the one above.
        if (rows == previous) {
            std::copy_n(reinterpret_cast<const QRgb*>(bits + (y - 1) * stride), out.width(), target);
            continue;
        }
        previous = rows;
        const quint8* farRow = rows.first >= 0 ? far.row(rows.first) : nullptr;
        const quint8* nearRow = rows.second >= 0 ? near.row(rows.second) : nullptr;
        for (int x = 0; x < out.width(); ++x) {
            const int farColumn = farColumns[std::size_t(x)];
            const int nearColumn = nearColumns[std::size_t(x)];
            const int a = farRow && farColumn >= 0 ? farRow[farColumn] * farOpacity >> 8 : 0;
            const int b = nearRow && nearColumn >= 0 ? nearRow[nearColumn] * nearOpacity >> 8 : 0;
            // The near shadow drawn over the far one.
            const int alpha = a + (b * (255 - a) + 127) / 255;
            target[x] = qRgba(0, 0, 0, alpha);
        }
    }
    out.setDevicePixelRatio(scale);
    const QPixmap pixmap = QPixmap::fromImage(std::move(out));
    QPixmapCache::insert(key, pixmap);
    return {pixmap, origin};
}

}  // namespace varomint
