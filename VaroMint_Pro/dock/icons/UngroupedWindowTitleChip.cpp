#include "VaroMint_Pro/dock/icons/UngroupedWindowTitleChip.h"

#include "VaroMint_Pro/ui/DockAdornmentFontCache.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

double UngroupedWindowTitleChip::fontSize(double iconSize, double textSize) {
    return DockAdornmentFontCache::clampedSize(std::min(kIconSizeFraction * iconSize, textSize));
}

double UngroupedWindowTitleChip::maxWidth(double iconSize) { return std::max(iconSize - 4, 1.0); }

QRectF UngroupedWindowTitleChip::frameIn(const QRectF& tile, const QSizeF& chip, DockPosition position) {
    const double x = tile.center().x() - chip.width() / 2;
    const double y = position == DockPosition::top ? tile.top() + kEdgeInset
                                                   : tile.bottom() - kEdgeInset - chip.height();
    return {QPointF(x, y), chip};
}

UngroupedWindowTitleChip::UngroupedWindowTitleChip(QString title, double iconSize, double textSize, QWidget* parent)
    : QWidget(parent),
      title_(std::move(title)),
      iconSize_(iconSize),
      textSize_(textSize),
      font_(DockAdornmentFontCache::cachedFont(DockAdornmentFontWeight::medium, fontSize(iconSize, textSize))) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    const double room = std::max(maxWidth(iconSize) - 2 * kHorizontalInset, 0.0);
    const QString oneLine = QString(title_).replace(QLatin1Char('\n'), QLatin1Char(' '));
    shownText_ = font_.elidedText(oneLine, Qt::ElideRight, room);
    const double width = std::min(font_.horizontalAdvance(shownText_) + 2 * kHorizontalInset, maxWidth(iconSize));
    size_ = QSize(int(std::ceil(width)), int(std::ceil(font_.height() + 2 * kVerticalInset)));
    resize(size_);
}

void UngroupedWindowTitleChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath capsule;
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.fillPath(capsule, QColor(0, 0, 0, int(std::lround(255 * kBackgroundOpacity))));
    p.setPen(Qt::white);
    font_.drawText(p, r.adjusted(kHorizontalInset, 0, -kHorizontalInset, 0), Qt::AlignCenter, shownText_);
}

}  // namespace varomint
