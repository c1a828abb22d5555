#include "Quellarix/spaces/CapturedWindowSpaces.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/windowserver/ScreenCoordinates.h"

namespace quellarix {

namespace {
platform::Screens& screens() { return platform::Platform::current().screens(); }
}  // namespace

QList<quint64> CapturedWindowSpaces::spaceIDs(const CapturedWindow& window) {
    return WindowSpaces::spacesForWindow(window.id);
}

std::expected<void, WindowSpaceError> CapturedWindowSpaces::moveToSpace(const CapturedWindow& window, quint64 spaceID) {
    return WindowSpaces::moveWindow(window.id, spaceID);
}

std::expected<void, WindowSpaceError> CapturedWindowSpaces::moveToCurrentSpace(const CapturedWindow& window) {
    return WindowSpaces::moveWindowToCurrentSpace(window.id);
}

platform::Task<std::expected<void, WindowSpaceMoveError>> CapturedWindowSpaces::moveToSpaceOnScreen(
    CapturedWindow window, quint64 spaceID, platform::Screen screen) {
    using Result = std::expected<void, WindowSpaceMoveError>;
    const auto moved = WindowSpaces::moveWindows({window.id}, spaceID);
    if (!moved) co_return Result(std::unexpect, moved.error());

    const auto display = WindowSpaces::displayID(screen);
    if (!display) co_return Result();
    if (screens().displayBounds(*display).intersects(window.bounds)) co_return Result();

    const QRectF target = ScreenCoordinates::flipRect(screen.visibleFrame);
    const QPointF origin = WindowSpaces::mappedOrigin(window.bounds, displayBounds(window), target);
    const auto positioned = co_await window.setPosition(origin);
    if (!positioned) co_return Result(std::unexpect, positioned.error());
    co_return Result();
}

std::optional<QRectF> CapturedWindowSpaces::displayBounds(const CapturedWindow& window) {
    if (window.owningDisplayID) return screens().displayBounds(*window.owningDisplayID);
    std::optional<QRectF> best;
    double bestArea = -1;
    for (const platform::Screen& screen : screens().screens()) {
        const auto number = WindowSpaces::displayID(screen);
        if (!number) continue;
        const QRectF bounds = screens().displayBounds(*number);
        if (!bounds.intersects(window.bounds)) continue;
        const QRectF overlap = bounds.intersected(window.bounds);
        const double area = overlap.width() * overlap.height();
        // Strictly larger: on equal areas the earlier screen stays.
        if (area > bestArea) {
            best = bounds;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace quellarix
