#include "VaroMint_Pro/panels/WidgetIconButton.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MediaButtonStyle.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace varomint {

WidgetIconButton::WidgetIconButton(QString systemName, Size size, bool isActive, bool isDisabled, QWidget* parent)
    : QAbstractButton(parent), systemName_(std::move(systemName)), size_(size), active_(isActive) {
    setEnabled(!isDisabled);
    setFocusPolicy(Qt::NoFocus);
    // The button fills its own square, so the style's hover square stays off.
    style_ = new MediaButtonStyle(*this, {.isHovering = {.get = [this] { return hovered_; },
                                                         .set = [this](const bool& v) {
                                                             hovered_ = v;
                                                             update();
                                                         }},
                                          .isPressed = std::nullopt,
                                          .hoverSize = side(size_),
                                          .showBackground = false});
    setFixedSize(sizeHint());
}

double WidgetIconButton::side(Size size) {
    switch (size) {
    case Size::small: return 30;
    case Size::medium: return 40;
    case Size::large: return 44;
    }
    return 40;
}

SystemTextStyle WidgetIconButton::symbolStyle(Size size) {
    switch (size) {
    case Size::small: return SystemTextStyle::subheadline;
    case Size::medium: return SystemTextStyle::title3;
    case Size::large: return SystemTextStyle::title2;
    }
    return SystemTextStyle::title3;
}

double WidgetIconButton::symbolSize(Size size) { return systemFontSize(symbolStyle(size)); }

void WidgetIconButton::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    update();
}

void WidgetIconButton::setSystemName(QString systemName) {
    systemName_ = std::move(systemName);
    update();
}

double WidgetIconButton::backgroundOpacity() const {
    if (active_) return kActiveOpacity;
    return kHoverOpacity * style_->hoverProgress();
}

QSize WidgetIconButton::sizeHint() const {
    const int s = int(std::ceil(side(size_)));
    return {s, s};
}

void WidgetIconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled()) p.setOpacity(kDisabledOpacity);
    const QColor primary = primaryColor(panelColorScheme());
    const QRectF square(rect());
    style_->applyScale(p, square);
    if (const double opacity = backgroundOpacity(); opacity > 0) {
        QPainterPath path;
        path.addRoundedRect(square, kCornerRadius, kCornerRadius);
        QColor fill = primary;
        fill.setAlphaF(float(fill.alphaF() * opacity));
        p.fillPath(path, fill);
    }
    const double symbol = symbolSize(size_);
    const QColor color = MediaButtonStyle::symbolColor(active_, hovered_, primary);
    const QImage image = platform::Platform::current().symbols().image(
        systemName_, {.pointSize = symbol, .color = color, .scale = devicePixelRatioF()});
    p.drawImage(QRectF((width() - symbol) / 2, (height() - symbol) / 2, symbol, symbol), image);
}

}  // namespace varomint
