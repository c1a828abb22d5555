#include "VaroMint_Pro/dock/icons/DockIndicator.h"

#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kDotSize = 4;
constexpr double kHollowDotSize = 5;
constexpr double kDotSpacing = 3;
constexpr double kRestingOffset = 0.5;
constexpr double kHoveredOffset = 1;

bool isLive(DockIconState state) {
    return state == DockIconState::launching || state == DockIconState::running || state == DockIconState::focused;
}

bool isAccented(DockCardState state) {
    switch (state) {
    case DockCardState::launching:
    case DockCardState::focused:
    case DockCardState::pendingSelection:
    case DockCardState::auxiliary: return true;
    case DockCardState::idle:
    case DockCardState::openMinimized:
    case DockCardState::running: return false;
    }
    return false;
}

// A shift towards the screen edge (positive) or away from it (negative), as a vector.
QPointF towardsEdge(DockPosition position, double amount) {
    switch (position) {
    case DockPosition::bottom: return {0, amount};
    case DockPosition::top: return {0, -amount};
    case DockPosition::left: return {-amount, 0};
    case DockPosition::right: return {amount, 0};
    }
    return {};
}

}  // namespace

DockIndicatorColors DockIndicatorColors::current(ColorScheme scheme) {
    return {.secondary = secondaryColor(scheme), .accent = resolvedAccentColor(), .gray = systemGrayColor(scheme)};
}

DockIndicator DockIndicator::forTile(bool pinned, bool isHovered, DockIconState state, qint64 windowCount,
                                     bool enhancedRunningIndicators, double iconSize, DockPosition position,
                                     bool focusedAppHandleBar) {
    return {.style = pinned ? Style::hoverHandle : Style::windowIndicator,
            .isHovered = isHovered,
            .state = state,
            .windowCount = enhancedRunningIndicators ? windowCount : 1,
            .iconSize = iconSize,
            .position = position,
            .focusedAppHandleBar = focusedAppHandleBar};
}

DockIndicator::Layout DockIndicator::layout(const DockIndicatorColors& colors) const {
    Layout l;
    l.opacity = (style == Style::hoverHandle && isHovered) || isLive(state) ? 1 : 0;
    l.barShown = isHovered || (focusedAppHandleBar && state == DockIconState::focused);
    if (l.barShown) {
        l.barLength = iconSize * (isHovered ? kHoveredBarFactor : kFocusedBarFactor);
    } else {
        // The hidden bar is as long as the dot row, so that it grows out of the dots.
        const qint64 n = isLive(state) ? std::clamp<qint64>(windowCount, 1, 4) : 1;
        l.barLength = double(n) * kDotSize + double(n - 1) * kDotSpacing;
    }
    switch (state) {
    case DockIconState::idle:
        l.color = style == Style::hoverHandle ? colors.secondary : QColor(Qt::transparent);
        break;
    case DockIconState::running: l.color = colors.secondary; break;
    case DockIconState::launching:
    case DockIconState::focused:
    case DockIconState::selected: l.color = colors.accent; break;
    }
    const bool horizontal = isHorizontal(position);
    if (state == DockIconState::launching) {
        l.pulse = LaunchingIndicatorPulse{.color = colors.accent,
                                          .dotCount = l.barShown ? 0 : int(std::max<qint64>(windowCount, 1)),
                                          .barLength = l.barLength,
                                          .thickness = kBarThickness,
                                          .dotSize = 4,
                                          .dotSpacing = 3,
                                          .isHorizontal = horizontal};
    } else {
        l.barSize = horizontal ? QSizeF(l.barLength, kBarThickness) : QSizeF(kBarThickness, l.barLength);
        l.barOpacity = l.barShown ? 1 : 0;
        const bool running = state == DockIconState::running || state == DockIconState::focused;
        l.dots = WindowCountDots{.count = running ? std::max<qint64>(windowCount, 1) : 0,
                                 .color = l.color,
                                 .position = position,
                                 .dotSize = windowCount == 0 ? kHollowDotSize : kDotSize,
                                 .dotSpacing = kDotSpacing,
                                 .isOutlined = windowCount == 0,
                                 .onCardBackground = false};
        l.dotsOpacity = l.barShown ? 0 : 1;
    }
    l.offset = towardsEdge(position, isHovered ? -kHoveredOffset : kRestingOffset);
    l.frame = horizontal ? QSizeF(iconSize, kThickness) : QSizeF(kThickness, iconSize);
    return l;
}

DockIndicator::Layout DockIndicator::layout(const DockIndicatorColors& colors, double hoverProgress) const {
    const double t = std::clamp(hoverProgress, 0.0, 1.0);
    DockIndicator resting = *this;
    resting.isHovered = false;
    DockIndicator hovered = *this;
    hovered.isHovered = true;
    const Layout from = resting.layout(colors);
    const Layout to = hovered.layout(colors);
    if (t <= 0) return from;
    if (t >= 1) return to;
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    Layout l = t < 0.5 ? from : to;
    l.opacity = mix(from.opacity, to.opacity);
    l.barLength = mix(from.barLength, to.barLength);
    l.barSize = QSizeF(mix(from.barSize.width(), to.barSize.width()), mix(from.barSize.height(), to.barSize.height()));
    l.barOpacity = mix(from.barOpacity, to.barOpacity);
    l.dots = from.dots;
    l.dotsOpacity = mix(from.dotsOpacity, to.dotsOpacity);
    l.offset = from.offset + (to.offset - from.offset) * t;
    return l;
}

namespace {

void paintCapsule(QPainter& p, const QRectF& rect, const QColor& color) {
    const double radius = std::min(rect.width(), rect.height()) / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(rect, radius, radius);
    p.fillPath(capsule, color);
}

QRectF centredRect(const QPointF& center, const QSizeF& size) {
    return {center.x() - size.width() / 2, center.y() - size.height() / 2, size.width(), size.height()};
}

}  // namespace

void DockIndicator::paint(QPainter& p, const QRectF& strip, const DockIndicatorColors& colors, double pulseOpacity,
                          std::optional<double> hoverProgress) const {
    const Layout l = hoverProgress ? layout(colors, *hoverProgress) : layout(colors);
    if (l.opacity <= 0) return;
    const QPointF center = centredRect(strip.center(), l.frame).center() + l.offset;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(p.opacity() * l.opacity);
    if (l.pulse) {
        p.translate(center - QPointF(l.frame.width() / 2, l.frame.height() / 2));
        l.pulse->paint(p, l.frame, pulseOpacity);
    } else {
        const double opacity = p.opacity();
        if (l.dotsOpacity > 0) {
            p.setOpacity(opacity * l.dotsOpacity);
            l.dots.paint(p, center);
        }
        if (l.barOpacity > 0) {
            p.setOpacity(opacity * l.barOpacity);
            paintCapsule(p, centredRect(center, l.barSize), l.color);
        }
    }
    p.restore();
}

std::optional<WindowCountDots> cardWindowCountDots(bool enhancedRunningIndicators, bool showSingleWindowDot,
                                                   qint64 windowCount, DockIconState state, DockPosition position,
                                                   DockCardState cardState, const DockIndicatorColors& colors) {
    const bool running = state == DockIconState::running || state == DockIconState::focused;
    if (!enhancedRunningIndicators || !running || windowCount <= (showSingleWindowDot ? 0 : 1)) return std::nullopt;
    return WindowCountDots{.count = windowCount,
                           .color = isAccented(cardState) ? colors.accent : colors.gray,
                           .position = position,
                           .dotSize = kDotSize,
                           .dotSpacing = kDotSpacing,
                           .isOutlined = false,
                           .onCardBackground = true};
}

}  // namespace varomint
