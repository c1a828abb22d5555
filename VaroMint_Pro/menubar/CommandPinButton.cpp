#include "VaroMint_Pro/menubar/CommandPinButton.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/previews/cards/CardColors.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>

namespace varomint {

CommandPinButton::CommandPinButton(bool isPinned, std::function<void()> onToggle, QWidget* parent)
    : QAbstractButton(parent), isPinned_(isPinned) {
    setFixedSize(kSide, kSide);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
    updateToolTip();
    connect(this, &QAbstractButton::clicked, this, [onToggle = std::move(onToggle)] {
        if (onToggle) onToggle();
    });
}

void CommandPinButton::setPinned(bool pinned) {
    if (pinned == isPinned_) return;
    isPinned_ = pinned;
    updateToolTip();
    update();
}

void CommandPinButton::updateToolTip() {
    const QString tip = isPinned_ ? localizedText(u"Unpin Command", u"Tooltip for unpinning a menu command")
                                  : localizedText(u"Pin Command", u"Tooltip for pinning a menu command");
    setToolTip(tip);
    setAccessibleName(tip);
}

QString CommandPinButton::symbolName() const { return isPinned_ ? QStringLiteral("pin.fill") : QStringLiteral("pin"); }

QColor CommandPinButton::symbolColor() const {
    if (isPinned_) return resolvedAccentColor();
    const ColorScheme scheme = panelColorScheme();
    return isHovered_ ? primaryColor(scheme) : secondaryColor(scheme);
}

void CommandPinButton::setHovered(bool hovered) {
    if (hovered == isHovered_) return;
    isHovered_ = hovered;
    springTo(hoverAnimation_, SpringCurve(kHoverResponse, kHoverDamping), hoverProgress_, hovered ? 1 : 0,
             [this] { update(); }, {}, 1.0);
    update();
}

void CommandPinButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void CommandPinButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

void CommandPinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (hoverProgress_ > 0) {
        QColor circle = card_colors::quaternary(panelColorScheme());
        circle.setAlphaF(float(circle.alphaF() * std::min(hoverProgress_, 1.0)));
        p.setPen(Qt::NoPen);
        p.setBrush(circle);
        p.drawEllipse(QRectF(rect()));
    }
    const double size = systemFontSize(SystemTextStyle::caption1);
    const QImage image = platform::Platform::current().symbols().image(
        symbolName(), {.pointSize = size, .color = symbolColor(), .scale = devicePixelRatioF()});
    p.drawImage(QRectF((width() - size) / 2, (height() - size) / 2, size, size), image);
}

}  // namespace varomint
