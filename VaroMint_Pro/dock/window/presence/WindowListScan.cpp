#include "VaroMint_Pro/dock/window/presence/WindowListScan.h"

#include "Platform/core/Value.h"
#include "Platform/windowserver/Constants.h"

#include <cmath>
#include <optional>
#include <utility>

namespace varomint {

namespace {

constexpr qint64 kNormalWindowLayer = 0;
const QString kDockOwnerName = QStringLiteral("Dock");

// An integer of the list that fits `Int`; a real counts only when it is whole.
template <typename Int>
std::optional<Int> integerIn(const platform::Value& value) {
    if (!value.isNumber() || value.isBool()) return std::nullopt;
    std::optional<qint64> whole = value.toInteger();
    if (!whole) {
        const std::optional<double> real = value.toDouble();
        if (!real || !std::isfinite(*real) || std::trunc(*real) != *real) return std::nullopt;
        if (*real < -9.2e18 || *real > 9.2e18) return std::nullopt;
        whole = qint64(*real);
    }
    if (!std::in_range<Int>(*whole)) return std::nullopt;
    return Int(*whole);
}

std::optional<double> finiteNumber(const platform::Value& value) {
    if (!value.isNumber() || value.isBool()) return std::nullopt;
    const std::optional<double> number = value.toDouble();
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

std::optional<QRectF> boundsOf(const platform::Value& bounds) {
    if (!bounds.isMap()) return std::nullopt;
    const auto x = finiteNumber(bounds[platform::kCGWindowBoundsX]);
    const auto y = finiteNumber(bounds[platform::kCGWindowBoundsY]);
    const auto width = finiteNumber(bounds[platform::kCGWindowBoundsWidth]);
    const auto height = finiteNumber(bounds[platform::kCGWindowBoundsHeight]);
    if (!x || !y || !width || !height) return std::nullopt;
    return QRectF(*x, *y, *width, *height);
}

double intersectionArea(const QRectF& a, const QRectF& b) {
    const QRectF overlap = a.intersected(b);
    return overlap.isEmpty() ? 0.0 : overlap.width() * overlap.height();
}

// Less than half of the window lies on the displays.
bool isOffscreen(const QRectF& bounds, const QList<QRectF>& displays) {
    double onDisplays = 0;
    for (const QRectF& display : displays) onDisplays += intersectionArea(bounds, display);
    return onDisplays < 0.5 * bounds.width() * bounds.height();
}

bool isDisplaySized(const QRectF& bounds, const QList<QRectF>& displays) {
    for (const QRectF& display : displays)
        if (display.width() == bounds.width() && display.height() == bounds.height()) return true;
    return false;
}

}  // namespace

WindowListScan WindowListScan::fromWindowList(const platform::Value& list, qint64 ownPid, qint32 dockWindowLevel,
                                              const QList<QRectF>& displays) {
    WindowListScan scan;
    if (!list.isList()) return scan;
    for (const platform::Value& window : list.list())
        if (!window.isMap()) return {};

    qsizetype sizedWindows = 0;
    qsizetype offscreenWindows = 0;
    for (const platform::Value& window : list.list()) {
        const std::optional<QRectF> bounds = boundsOf(window[platform::kCGWindowBounds]);
        if (!bounds) continue;
        const std::optional<qint32> layer = integerIn<qint32>(window[platform::kCGWindowLayer]);
        if (!layer) continue;
        if (*layer == kNormalWindowLayer) {
            const std::optional<qint32> owner = integerIn<qint32>(window[platform::kCGWindowOwnerPID]);
            if (owner && *owner == ownPid) continue;
            const double alpha = finiteNumber(window[platform::kCGWindowAlpha]).value_or(1.0);
            scan.entries.append({*bounds, alpha});
            // Windows without an area (helpers of many applications) neither leave nor stay on
            // the displays, so they do not decide whether the desktop is being shown.
            if (bounds->width() > 0 && bounds->height() > 0) {
                ++sizedWindows;
                if (isOffscreen(*bounds, displays)) ++offscreenWindows;
            }
        } else if (*layer == dockWindowLevel && !scan.missionControlVisible) {
            if (window[platform::kCGWindowOwnerName].toString() == kDockOwnerName && isDisplaySized(*bounds, displays))
                scan.missionControlVisible = true;
        }
    }
    scan.allWindowsOffscreen = sizedWindows > 0 && offscreenWindows == sizedWindows;
    return scan;
}

}  // namespace varomint
