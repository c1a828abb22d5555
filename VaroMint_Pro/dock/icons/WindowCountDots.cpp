#include "VaroMint_Pro/dock/icons/WindowCountDots.h"

#include "VaroMint_Pro/dock/icons/PlusShape.h"
#include "VaroMint_Pro/dock/icons/SoftShadow.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace varomint {

using Kind = WindowCountDots::Mark::Kind;

std::vector<WindowCountDots::Mark> WindowCountDots::marks() const {
    std::vector<Kind> kinds;
    if (count <= kMostDots) {
        kinds.assign(std::size_t(std::max<qint64>(1, count)), isOutlined ? Kind::outlinedDot : Kind::filledDot);
    } else {
        // Outlining belongs to the one-to-three-dot form only.
        kinds.assign(kMostDots, Kind::filledDot);
        kinds.push_back(Kind::plus);
    }
    const bool alongX = isHorizontal(position);
    double cross = dotSize;
    for (const Kind kind : kinds)
        if (kind == Kind::plus) cross = std::max(cross, dotSize * kPlusScale);
    std::vector<Mark> result;
    double offset = 0;
    for (const Kind kind : kinds) {
        const double side = kind == Kind::plus ? dotSize * kPlusScale : dotSize;
        const double centred = (cross - side) / 2;
        const QRectF rect = alongX ? QRectF(offset, centred, side, side) : QRectF(centred, offset, side, side);
        result.push_back({kind, rect});
        offset += side + dotSpacing;
    }
    return result;
}

QSizeF WindowCountDots::size() const {
    QRectF bounds;
    for (const Mark& mark : marks()) bounds |= mark.rect;
    return bounds.size();
}

namespace {

void paintMark(QPainter& p, const WindowCountDots& dots, const WindowCountDots::Mark& mark) {
    const QColor outline = WindowCountDots::cardOutlineColor();
    switch (mark.kind) {
    case Kind::filledDot:
        p.setPen(Qt::NoPen);
        p.setBrush(dots.color);
        p.drawEllipse(mark.rect);
        if (dots.onCardBackground) {
            // An inner stroke: the pen runs half its width inside the edge.
            const double w = WindowCountDots::kCardOutlineWidth;
            p.setPen(QPen(outline, w));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(mark.rect.adjusted(w / 2, w / 2, -w / 2, -w / 2));
        }
        break;
    case Kind::outlinedDot: {
        const double w = WindowCountDots::kRingWidth;
        p.setPen(QPen(dots.color, w));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mark.rect.adjusted(w / 2, w / 2, -w / 2, -w / 2));
        break;
    }
    case Kind::plus: {
        const QPainterPath plus = PlusShape{WindowCountDots::kCardPlusThickness}.path(mark.rect);
        p.setPen(Qt::NoPen);
        p.fillPath(plus, dots.color);
        if (dots.onCardBackground) p.strokePath(plus, QPen(outline, WindowCountDots::kCardOutlineWidth));
        break;
    }
    }
}

}  // namespace

void WindowCountDots::paint(QPainter& p, const QPointF& center) const {
    const auto all = marks();
    const QSizeF extent = size();
    const QPointF origin = center - QPointF(extent.width() / 2, extent.height() / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (onCardBackground) {
        const QRectF bounds(origin, extent);
        const QString shape = QStringLiteral("dots:%1:%2:%3:%4")
                                  .arg(all.size())
                                  .arg(all.back().kind == Kind::plus)
                                  .arg(isHorizontal(position))
                                  .arg(dotSize)
                                  + QStringLiteral(":%1").arg(dotSpacing);
        SoftShadow{cardShadowColor(), kShadowRadius, {0, kShadowOffsetY}}.paint(p, bounds, shape, [&](double by) {
            QPainterPath silhouette;
            for (const Mark& mark : all) {
                const QRectF r = mark.rect.translated(origin).adjusted(-by, -by, by, by);
                if (mark.kind != Kind::plus) {
                    silhouette.addEllipse(r);
                    continue;
                }
                // The arms grow by the same amount as the outline.
                const double arm = kCardPlusThickness * mark.rect.width() / 2 + by;
                silhouette.addPath(PlusShape{2 * arm / r.width()}.path(r));
            }
            return silhouette;
        });
    }
    p.translate(origin);
    for (const Mark& mark : all) paintMark(p, *this, mark);
    p.restore();
}

}  // namespace varomint
