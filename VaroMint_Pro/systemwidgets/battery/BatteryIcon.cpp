#include "VaroMint_Pro/systemwidgets/battery/BatteryIcon.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

// The symbol is about twice as wide as it is high; the bolt reaches past its end, so the view
// leaves room on both sides to keep the symbol centred.
constexpr double kHeightFraction = 0.5;
constexpr double kSideRoom = 0.1;
// The battery's body is left of its end cap; the level is centred on the body.
constexpr double kLevelShift = -0.04;
constexpr double kBoltShift = 0.06;
// The bolt's size per point of `side`, drawn from a symbol at the body text's size; the gap
// it cuts is a little larger than the bolt.
constexpr double kBoltBase = 13;
// The bolt's own width at that size, before it is scaled about its centre.
constexpr double kBoltWidth = 8;
constexpr double kBoltScale = 0.035;
constexpr double kGapScale = 0.042;
constexpr double kLevelShadowRadius = 2;
constexpr double kBoltShadowRadius = 1.5;
constexpr double kShadowOpacity = 0.8;
constexpr double kShadowOffsetY = 0.5;
constexpr double kMinimumDensity = 2;

QImage layer(QSize pixels, double scale) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// `content` over its own black shadow, blurred by `radius` points and moved down.
void drawWithShadow(QPainter& p, const QImage& content, double radius, double scale) {
    const QImage shadow = DockTileLookEffect::shadowOf(content, radius * scale, kShadowOpacity);
    p.drawImage(QPointF(0, kShadowOffsetY), shadow);
    p.drawImage(QPointF(0, 0), content);
}

}  // namespace

BatteryIcon::BatteryIcon(const BatteryReading& reading, double side, QWidget* parent)
    : QWidget(parent), reading_(reading), side_(side) {
    setObjectName(QStringLiteral("batteryIcon"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(int(std::ceil(side * (1 + 2 * kSideRoom))), int(std::ceil(side * kHeightFraction)));
}

QString BatteryIcon::levelText() const { return safeLocalizedFormat(QStringLiteral("%lld"), {qint64(reading_.level)}); }

void BatteryIcon::paintEvent(QPaintEvent*) {
    // Drawn once, at least at double density so that a picture of the tile stays sharp, and
    // copied on every later paint.
    const double scale = std::max(devicePixelRatioF(), kMinimumDensity);
    if (drawn_.isNull() || drawn_.devicePixelRatio() != scale) drawn_ = drawn(scale);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), drawn_);
}

QImage BatteryIcon::drawn(double scale) const {
    const QSize pixels(int(std::ceil(width() * scale)), int(std::ceil(height() * scale)));
    const double left = kSideRoom * side_;
    const QRectF symbolBounds(left, 0, side_, height());
    const platform::Symbols& symbols = platform::Platform::current().symbols();

    // The whole icon is one group, so that the bolt's gap cuts the symbol and the level only.
    QImage group = layer(pixels, scale);
    QPainter p(&group);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage battery = symbols.image(reading_.symbolName(), {side_, reading_.levelColor(systemColorScheme()), scale});
    p.drawImage(QRectF(left, (height() - side_) / 2, side_, side_), battery);

    QImage level = layer(pixels, scale);
    {
        QPainter t(&level);
        t.setRenderHint(QPainter::TextAntialiasing);
        t.setFont(systemFont(SystemTextStyle::caption2, QFont::Bold));
        t.setPen(Qt::white);
        t.drawText(symbolBounds.translated(kLevelShift * side_, 0), Qt::AlignCenter | Qt::TextSingleLine, levelText());
    }
    drawWithShadow(p, level, kLevelShadowRadius, scale);

    if (reading_.isCharging) {
        const auto boltRect = [&](double factor) {
            const double boltSide = kBoltBase * factor * side_;
            const double centreX = symbolBounds.right() - kBoltWidth / 2 + kBoltShift * side_;
            return QRectF(centreX - boltSide / 2, (height() - boltSide) / 2, boltSide, boltSide);
        };
        const QRectF gap = boltRect(kGapScale);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.drawImage(gap, symbols.image(QStringLiteral("bolt.fill"), {gap.width(), Qt::black, scale}));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QRectF boltArea = boltRect(kBoltScale);
        QImage bolt = layer(pixels, scale);
        {
            QPainter b(&bolt);
            b.drawImage(boltArea, symbols.image(QStringLiteral("bolt.fill"), {boltArea.width(), Qt::white, scale}));
        }
        drawWithShadow(p, bolt, kBoltShadowRadius, scale);
    }
    return group;
}

}  // namespace varomint
