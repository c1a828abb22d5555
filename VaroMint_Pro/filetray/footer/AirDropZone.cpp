#include "VaroMint_Pro/filetray/footer/AirDropZone.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/locale/Localizer.h"
#include "Platform/sharing/Sharing.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dock/motion/magnification/MainQueueFrameClock.h"
#include "VaroMint_Pro/filetray/ShareToDeviceTexts.h"
#include "VaroMint_Pro/filetray/footer/AirDropZoneLook.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/background/DockZoneBackground.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QPainterPath>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kSymbolSize = 16;
constexpr double kLabelSize = 9;
constexpr double kLabelMinimumScale = 0.7;
constexpr double kStackSpacing = 4;
constexpr double kHorizontalPadding = 4;
constexpr double kVerticalPadding = 4;  // keeps the drawing off the zone's outline
constexpr double kDimmedSymbolOpacity = 0.35;
// Why nothing can be sent: a smaller line or two under the name.
constexpr double kReasonSize = 8;
constexpr int kReasonLines = 2;
// One sweep of the symbol's highlight, in seconds.
constexpr double kSymbolHighlightPeriod = 1.0;

double symbolHighlightPhase(double seconds) { return std::fmod(seconds / kSymbolHighlightPeriod, 1.0); }

QPainterPath zoneShape(const QRectF& rect) {
    return geometry::continuousRoundedRect(rect, Defaults::standard().get(SettingsKeys::dockBackgroundRadius()));
}

// The label's font: shrunk down to 0.7 of its size to fit the width, then cut.
QFont labelFont(const QString& text, double width) {
    QFont font = systemFontOfSize(kLabelSize, QFont::DemiBold);
    for (double scale = 1; scale >= kLabelMinimumScale; scale -= 0.05) {
        font.setPointSizeF(kLabelSize * scale);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) break;
    }
    return font;
}

}  // namespace

AirDropZone::AirDropZone(QWidget* parent, platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      accentBlue_(0, 122, 255),
      frames_(std::make_unique<MainQueueFrameClock>([this] { update(); })) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    sharingChanges_ = platform_.sharing().onServicesChanged([self = QPointer<AirDropZone>(this)] {
        if (self) self->update();
    });
}

AirDropZone::~AirDropZone() = default;

bool AirDropZone::isRippling() const { return !frames_->isPaused(); }

std::optional<QString> AirDropZone::unavailableText() const {
    return shareUnavailableText(platform_.sharing().airDropUnavailability());
}

void AirDropZone::setTargeted(bool targeted) {
    if (isTargeted_ == targeted) return;
    isTargeted_ = targeted;
    if (targeted)
        frames_->start();
    else
        frames_->pause();
    update();
}

void AirDropZone::setShowBackground(bool show) {
    if (showBackground_ == show) return;
    showBackground_ = show;
    update();
}

void AirDropZone::setAccentBlue(const QColor& color) {
    accentBlue_ = color;
    update();
}

void AirDropZone::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    // Rings, background and label share the tile's clip, so nothing draws outside it.
    painter.setClipPath(zoneShape(bounds));
    if (isTargeted_) RippleRings::paint(painter, bounds, accentBlue_, platform_.clock().absoluteTime());
    if (const std::optional<AirDropZoneLook> look = AirDropZoneLook::forState(isTargeted_, showBackground_, accentBlue_))
        DockZoneBackground::paint(painter, bounds, zoneShape, look->fill, look->stroke, look->strokeStyle);

    const QColor primary = primaryColor(systemColorScheme());
    const QString title = shareToDeviceName();
    const std::optional<QString> reason = unavailableText();
    const double textWidth = std::max(0.0, bounds.width() - 2 * kHorizontalPadding);
    const QFont font = labelFont(title, textWidth);
    const QFontMetricsF metrics(font);
    const QFont reasonFont = systemFontOfSize(kReasonSize, QFont::Normal);
    const QFontMetricsF reasonMetrics(reasonFont);
    // The reason takes the lines its text needs, as many as fit below the label within the
    // padding; a tile too low for all three drops the symbol first.
    const double room = std::max(0.0, bounds.height() - 2 * kVerticalPadding);
    const QRectF reasonBounds =
        reason ? reasonMetrics.boundingRect(QRectF(0, 0, textWidth, kReasonLines * reasonMetrics.lineSpacing()),
                                            Qt::AlignHCenter | Qt::TextWordWrap, *reason)
               : QRectF();
    const double lineSpacing = reasonMetrics.lineSpacing();
    const int neededLines = reason ? std::max(1, int(std::ceil(reasonBounds.height() / lineSpacing - 0.01))) : 0;
    const int fittingLines = int(std::floor((room - metrics.height() - kStackSpacing) / lineSpacing));
    const int reasonLines = std::clamp(std::min(neededLines, kReasonLines), 0, std::max(0, fittingLines));
    const double reasonHeight = reasonLines * lineSpacing;
    const bool showsReason = reasonLines > 0;
    const double symbolPart = kSymbolSize + kStackSpacing;
    const double textPart = metrics.height() + (showsReason ? kStackSpacing + reasonHeight : 0);
    const bool showsSymbol = !reason || symbolPart + textPart <= room;
    const double top = bounds.center().y() - ((showsSymbol ? symbolPart : 0) + textPart) / 2;

    const double scale = devicePixelRatioF();
    const QImage symbol = platform_.symbols().image(QStringLiteral("antenna.radiowaves.left.and.right"),
                                                    {.pointSize = kSymbolSize, .color = primary, .scale = scale});
    const QRectF symbolRect(bounds.center().x() - kSymbolSize / 2, top, kSymbolSize, kSymbolSize);
    if (showsSymbol) {
        if (isTargeted_) {
            // The variable colour effect, iterating: the waves light from the centre outwards in
            // turn over the dimmed symbol.
            const double phase = symbolHighlightPhase(platform_.clock().absoluteTime());
            painter.save();
            painter.setOpacity(kDimmedSymbolOpacity);
            painter.drawImage(symbolRect, symbol);
            painter.setOpacity(1);
            const double outer = kSymbolSize / 2 * std::sqrt(2.0) * phase;
            const double inner = std::max(0.0, outer - kSymbolSize / 3);
            QPainterPath band;
            band.addEllipse(symbolRect.center(), outer, outer);
            QPainterPath hole;
            hole.addEllipse(symbolRect.center(), inner, inner);
            painter.setClipPath(band.subtracted(hole), Qt::IntersectClip);
            painter.drawImage(symbolRect, symbol);
            painter.restore();
        } else {
            painter.save();
            if (reason) painter.setOpacity(kDimmedSymbolOpacity);
            painter.drawImage(symbolRect, symbol);
            painter.restore();
        }
    }

    painter.setFont(font);
    painter.setPen(primary);
    const QRectF textRect(bounds.left() + kHorizontalPadding, top + (showsSymbol ? symbolPart : 0), textWidth,
                          metrics.height());
    painter.drawText(textRect, Qt::AlignCenter, metrics.elidedText(title, Qt::ElideRight, textWidth));
    if (!showsReason) return;
    painter.setFont(reasonFont);
    painter.setPen(secondaryColor(systemColorScheme()));
    const QRectF reasonRect(textRect.left(), textRect.bottom() + kStackSpacing, textWidth, reasonHeight);
    // Whole lines only: a line beyond the ones that fit is cut, not drawn over the outline.
    painter.setClipRect(reasonRect, Qt::IntersectClip);
    painter.drawText(reasonRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, *reason);
}

RippleRings::RippleRings(QWidget* parent, platform::Platform* platform)
    : QWidget(parent),
      platform_(platform ? *platform : platform::Platform::current()),
      frames_(std::make_unique<MainQueueFrameClock>([this] { update(); })) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

RippleRings::~RippleRings() = default;

void RippleRings::setColor(const QColor& color) {
    color_ = color;
    update();
}

void RippleRings::showEvent(QShowEvent*) { frames_->start(); }
void RippleRings::hideEvent(QHideEvent*) { frames_->pause(); }

void RippleRings::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, rect(), color_, platform_.clock().absoluteTime());
}

void RippleRings::paint(QPainter& painter, const QRectF& bounds, const QColor& ringColor, double seconds) {
    const QPointF centre = bounds.center();
    for (const RippleRing& ring : rippleRings(bounds.size(), seconds)) {
        QColor color = ringColor;
        color.setAlphaF(float(ring.opacity));
        painter.setPen(QPen(color, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, ring.radius, ring.radius);
    }
}

}  // namespace varomint
