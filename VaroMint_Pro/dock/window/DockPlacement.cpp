#include "VaroMint_Pro/dock/window/DockPlacement.h"

#include "VaroMint_Pro/panels/PanelGeometry.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <algorithm>
#include <cmath>

namespace varomint::placement {

namespace {

double lengthAlong(DockPosition edge, const QRectF& rect) { return isHorizontal(edge) ? rect.width() : rect.height(); }

}  // namespace

double effectivePinOffset(const DockSettings& settings, const DisplayKey& display, const platform::Screen& screen) {
    const DockPosition edge = settings.dockPositionForDisplay(display);
    const double offset = settings.pinOffsetForDisplay(display);
    const double half = std::max(0.0, lengthAlong(edge, screen.visibleFrame) / 2);
    return std::min(std::max(0.0, offset), half);
}

double availableRowLength(const DockSettings& settings, const DisplayKey& display, const platform::Screen& screen) {
    const DockPosition edge = settings.dockPositionForDisplay(display);
    if (settings.dockStyle == DockStyle::taskbar) {
        return lengthAlong(edge, ScreenFunctions::frameBelowMenuBar(screen)) - 2 * settings.edgePadding;
    }
    const double visible = lengthAlong(edge, screen.visibleFrame);
    if (settings.pinEnabled) {
        return std::max(0.0, visible - effectivePinOffset(settings, display, screen) - settings.edgePadding);
    }
    return visible - 2 * settings.screenMargin;
}

Qt::Alignment contentAlignment(DockPosition edge, DockStyle style, bool pinEnabled, DockPinEnd pinEnd) {
    if (style == DockStyle::taskbar || !pinEnabled) {
        switch (edge) {
        case DockPosition::bottom: return Qt::AlignBottom | Qt::AlignHCenter;
        case DockPosition::top: return Qt::AlignTop | Qt::AlignHCenter;
        case DockPosition::left: return Qt::AlignLeft | Qt::AlignVCenter;
        case DockPosition::right: return Qt::AlignRight | Qt::AlignVCenter;
        }
    }
    const bool header = pinEnd == DockPinEnd::header;
    switch (edge) {
    case DockPosition::bottom: return Qt::AlignBottom | (header ? Qt::AlignLeft : Qt::AlignRight);
    case DockPosition::top: return Qt::AlignTop | (header ? Qt::AlignLeft : Qt::AlignRight);
    case DockPosition::left: return Qt::AlignLeft | (header ? Qt::AlignTop : Qt::AlignBottom);
    case DockPosition::right: return Qt::AlignRight | (header ? Qt::AlignTop : Qt::AlignBottom);
    }
    return Qt::AlignCenter;
}

QMarginsF lateralPadding(DockPosition edge, bool isTaskbarMode, bool pinEnabled, DockPinEnd pinEnd, double pinOffset,
                         double screenMargin, double edgePadding) {
    double header = screenMargin;
    double footer = screenMargin;
    if (isTaskbarMode) {
        header = footer = edgePadding;
    } else if (pinEnabled) {
        header = pinEnd == DockPinEnd::header ? pinOffset : edgePadding;
        footer = pinEnd == DockPinEnd::footer ? pinOffset : edgePadding;
    }
    // The header end is the leading end of a horizontal dock and the top of a side dock.
    if (isHorizontal(edge)) return {header, 0, footer, 0};
    return {0, header, 0, footer};
}

QMarginsF edgeSideMargins(DockPosition edge, double amount) {
    switch (edge) {
    case DockPosition::bottom: return {0, 0, 0, amount};
    case DockPosition::top: return {0, amount, 0, 0};
    case DockPosition::left: return {amount, 0, 0, 0};
    case DockPosition::right: return {0, 0, amount, 0};
    }
    return {};
}

QMarginsF interiorSideMargins(DockPosition edge, double amount) {
    switch (edge) {
    case DockPosition::bottom: return {0, amount, 0, 0};
    case DockPosition::top: return {0, 0, 0, amount};
    case DockPosition::left: return {0, 0, amount, 0};
    case DockPosition::right: return {amount, 0, 0, 0};
    }
    return {};
}

double stripThickness(double effectiveIconSize, double iconSize) {
    return (effectiveIconSize > 0 ? effectiveIconSize : iconSize) + 10;
}

QRectF dockStripFrame(DockPosition edge, const QRectF& f, double p, double t) {
    switch (edge) {
    case DockPosition::bottom: return {f.left(), f.top() + p, f.width(), t};
    case DockPosition::left: return {f.left() + p, f.top(), t, f.height()};
    case DockPosition::right: return {f.left() + f.width() - p - t, f.top(), t, f.height()};
    case DockPosition::top: return {f.left(), f.top() + f.height() - p - t, f.width(), t};
    }
    return {};
}

QRectF backgroundScreenFrame(const QRectF& liveIconsFrame, const QRectF& windowFrame) {
    const QRectF b = liveIconsFrame.adjusted(-5, -5, 5, 5);
    const double flippedY = windowFrame.height() - b.top() - b.height();
    return {windowFrame.left() + b.left(), windowFrame.top() + flippedY, b.width(), b.height()};
}

QRectF pointerHoverRect(const QRectF& latestDockFrame, double edgePadding, double iconSize) {
    const double grow = std::max(edgePadding, iconSize / 3) + 4;
    return latestDockFrame.adjusted(-grow, -grow, grow, grow);
}

}  // namespace varomint::placement
