#include "VaroMint_Pro/nowplaying/panel/MediaSourceIcon.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/MediaSource.h"
#include "VaroMint_Pro/ui/MediaButtonStyle.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

constexpr double kIconRadius = 5;
constexpr double kHoverRadius = 10;
constexpr double kHoverFill = 0.1;
constexpr double kMarkOpacity = 0.7;

}  // namespace

MediaSourceIcon::MediaSourceIcon(MediaServiceProtocol* mediaService, std::function<void()> openSource, QWidget* parent)
    : QAbstractButton(parent), mediaService_(mediaService), openSource_(std::move(openSource)) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(int(kSide), int(kSide));
    style_ = new MediaButtonStyle(*this, {.isHovering = {.get = [this] { return isHovering_; },
                                                .set =
                                                    [this](const bool& v) {
                                                        isHovering_ = v;
                                                        update();
                                                    }},
                                 .isPressed = Binding<bool>{.get = [this] { return isPressed_; },
                                                            .set = [this](const bool& v) { isPressed_ = v; }},
                                 .hoverSize = kSide,
                                 .showBackground = false});
    connect(this, &QAbstractButton::clicked, this, &MediaSourceIcon::activate);
    if (mediaService_) connect(mediaService_, &MediaServiceProtocol::currentMediaChanged, this, &MediaSourceIcon::refresh);
    refresh();
}

MediaSourceIcon::~MediaSourceIcon() = default;

void MediaSourceIcon::refresh() {
    std::optional<QImage> icon;
    if (mediaService_) icon = MediaSource::appIcon(mediaService_->currentMedia());
    icon_ = icon.value_or(QImage());
    // Without an icon there is nothing to click.
    setAttribute(Qt::WA_TransparentForMouseEvents, icon_.isNull());
    if (icon_.isNull()) isHovering_ = false;
    update();
}

QSize MediaSourceIcon::sizeHint() const { return {int(kSide), int(kSide)}; }

void MediaSourceIcon::activate() {
    if (icon_.isNull()) return;
    // Under the mouse the icon is a close button.
    if (isHovering_) {
        if (mediaService_) mediaService_->clearMediaSource();
        return;
    }
    if (openSource_) openSource_();
}

void MediaSourceIcon::paintEvent(QPaintEvent*) {
    if (icon_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF label((width() - kSide) / 2, (height() - kSide) / 2, kSide, kSide);
    style_->applyScale(painter, label);
    const QColor primary = palette().color(QPalette::WindowText);
    if (isHovering_) {
        QColor fill = primary;
        fill.setAlphaF(float(kHoverFill));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(label, kHoverRadius, kHoverRadius);
        QColor mark = primary;
        mark.setAlphaF(float(kMarkOpacity));
        const double side = systemFontSize(SystemTextStyle::title3);
        const QImage symbol = platform::Platform::current().symbols().image(
            QStringLiteral("xmark"), {.pointSize = side, .color = mark, .scale = devicePixelRatioF()});
        painter.drawImage(QRectF(label.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), symbol);
        return;
    }
    const QRectF iconRect(label.center() - QPointF(kIconSide / 2, kIconSide / 2), QSizeF(kIconSide, kIconSide));
    QPainterPath clip;
    clip.addRoundedRect(iconRect, kIconRadius, kIconRadius);
    painter.setClipPath(clip);
    // Fitted: the icon keeps its proportions inside the square.
    const QSizeF fitted = QSizeF(icon_.size()).scaled(iconRect.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(iconRect.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), icon_);
}

}  // namespace varomint
