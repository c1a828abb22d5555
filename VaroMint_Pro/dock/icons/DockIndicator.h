#pragma once

#include "VaroMint_Pro/dock/icons/DockIconState.h"
#include "VaroMint_Pro/dock/icons/WindowCountDots.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/effects/LaunchingIndicatorPulse.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/background/DockCardState.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <optional>

class QPainter;
class QRectF;

namespace varomint {

// The colours an indicator draws with, resolved for one colour scheme at drawing time.
struct DockIndicatorColors {
    QColor secondary;
    QColor accent;  // the dock accent colour
    QColor gray;    // the window dots of a card that is not accented

    // Read each time a tile draws: a change of the accent setting shows at the next redraw.
    static DockIndicatorColors current(ColorScheme scheme);
};

// The running indicator beside a tile of the dot style: window dots, or a bar while hovered or
// for the focused application. A pure function of its fields and the colours.
struct DockIndicator {
    enum class Style { windowIndicator, hoverHandle };

    static constexpr double kThickness = 6;     // the strip beside the icon
    static constexpr double kBarThickness = 3;
    static constexpr double kHoveredBarFactor = 0.55;
    static constexpr double kFocusedBarFactor = 0.42;

    // Everything the indicator shows, in the strip's coordinates.
    struct Layout {
        double opacity = 0;
        bool barShown = false;
        double barLength = 0;
        QColor color;
        std::optional<LaunchingIndicatorPulse> pulse;  // while launching, in place of the bar and dots
        QSizeF barSize;
        double barOpacity = 0;
        WindowCountDots dots;
        double dotsOpacity = 0;
        QPointF offset;  // towards the screen edge, or away from it while hovered
        QSizeF frame;    // the strip: icon size along the dock, 6 across
    };

    Style style = Style::windowIndicator;
    bool isHovered = false;
    DockIconState state = DockIconState::idle;
    qint64 windowCount = 0;  // 0: running without windows
    double iconSize = 48;
    DockPosition position = DockPosition::bottom;
    bool focusedAppHandleBar = true;

    // The indicator a tile of the dot style shows: a pinned tile's is a hover handle; without
    // enhanced indicators a running tile shows one filled dot whatever its window count.
    static DockIndicator forTile(bool pinned, bool isHovered, DockIconState state, qint64 windowCount,
                                 bool enhancedRunningIndicators, double iconSize, DockPosition position,
                                 bool focusedAppHandleBar);

    Layout layout(const DockIndicatorColors& colors) const;
    // The layout on the way between resting (0) and hovered (1) while the hover spring runs: the
    // bar grows out of the dot row as the dots fade. The launch pulse switches at the halfway point.
    Layout layout(const DockIndicatorColors& colors, double hoverProgress) const;
    // Draws the strip centred in `strip`; `pulseOpacity` is the launch pulse's current opacity;
    // without a hover progress, `isHovered` says where it stands.
    void paint(QPainter& painter, const QRectF& strip, const DockIndicatorColors& colors, double pulseOpacity = 1,
               std::optional<double> hoverProgress = std::nullopt) const;

    bool operator==(const DockIndicator&) const = default;
};

// The window dots a card carries with enhanced indicators, or none: in the accent colour on an
// accented card (launching, focused, pending selection, auxiliary), else gray.
std::optional<WindowCountDots> cardWindowCountDots(bool enhancedRunningIndicators, bool showSingleWindowDot,
                                                   qint64 windowCount, DockIconState state, DockPosition position,
                                                   DockCardState cardState, const DockIndicatorColors& colors);

}  // namespace varomint
