#include "VaroMint_Pro/panels/WidgetIconButton.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace varomint {

WidgetIconButton::WidgetIconButton(QString systemName, Size size, bool isActive, bool isDisabled, QWidget* parent)
    : QAbstractButton(parent), systemName_(std::move(systemName)), size_(size), active_(isActive) {
    setAttribute(Qt::WA_Hover);
    setEnabled(!isDisabled);
    setFocusPolicy(Qt::NoFocus);
    const int side = int(std::ceil(diameter(size_)));
    setFixedSize(side, side);
}

double WidgetIconButton::diameter(Size size) {
    switch (size) {
    case Size::small: return 22;
    case Size::medium: return 28;
    case Size::large: return 36;
    }
    return 28;
}

double WidgetIconButton::symbolSize(Size size) {
    switch (size) {
    case Size::small: return 11;
    case Size::medium: return 13;
    case Size::large: return 16;
    }
    return 13;
}

void WidgetIconButton::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    update();
}

void WidgetIconButton::setSystemName(QString systemName) {
    systemName_ = std::move(systemName);
    update();
}

QSize WidgetIconButton::sizeHint() const {
    const int side = int(std::ceil(diameter(size_)));
    return {side, side};
}

void WidgetIconButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    hovered_ = true;
    update();
}

void WidgetIconButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    hovered_ = false;
    update();
}

void WidgetIconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled()) p.setOpacity(kDisabledOpacity);
    const ColorScheme scheme = panelColorScheme();
    const QColor accent = resolvedAccentColor();
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addEllipse(circle);
    if (active_) {
        QColor fill = accent;
        fill.setAlphaF(isDown() ? 0.32 : hovered_ ? 0.26 : 0.2);
        p.fillPath(path, fill);
    } else if (isEnabled() && (hovered_ || isDown())) {
        QColor fill = primaryColor(scheme);
        fill.setAlphaF(isDown() ? 0.16 : 0.09);
        p.fillPath(path, fill);
    }
    const double side = symbolSize(size_);
    const QColor color = active_ ? accent : hovered_ ? primaryColor(scheme) : secondaryColor(scheme);
    const QImage image = platform::Platform::current().symbols().image(
        systemName_, {.pointSize = side, .color = color, .scale = devicePixelRatioF()});
    p.drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), image);
}

}  // namespace varomint
