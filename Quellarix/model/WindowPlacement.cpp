// Placement of CapturedWindow: moving, resizing and filling screen areas. Frames given here
// are in screen coordinates (bottom left, y up); the accessibility position is top left, y
// down, so a frame's top-left corner is written at (minX, top − maxY), `top` being the maxY
// of the primary screen.
#include "Quellarix/model/CapturedWindow.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/screens/Screen.h"
#include "Platform/screens/Screens.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/model/ManipulationQueue.h"

namespace quellarix {

namespace {

using platform::AXElement;
using platform::AXError;
using platform::Screen;

WindowOperationResult<> succeeded() {
    return {};
}

std::unexpected<WindowOperationError> failure(WindowOperationError error) {
    return std::unexpected(std::move(error));
}

// Any error code of the write fails it: a window that refused its frame has not moved.
WindowOperationResult<> write(const AXElement& element, QLatin1StringView attribute, const platform::AXValue& value) {
    if (platform::Platform::current().ax().setAttributeValue(element, attribute, value) == AXError::success)
        return succeeded();
    return failure(AccessibilityError::operationFailed);
}

double maxY(const QRectF& r) {
    return r.y() + r.height();
}

double overlap(const QRectF& a, const QRectF& b) {
    const double width = std::min(a.x() + a.width(), b.x() + b.width()) - std::max(a.x(), b.x());
    const double height = std::min(maxY(a), maxY(b)) - std::max(a.y(), b.y());
    return std::max(0.0, width) * std::max(0.0, height);
}

// The screen that shows most of `frame`; of equal overlaps the earlier one.
std::optional<Screen> screenForFrame(const QRectF& frame) {
    const QList<Screen> screens = platform::Platform::current().screens().screens();
    if (screens.isEmpty()) return std::nullopt;
    const Screen* best = &screens.first();
    double bestOverlap = overlap(best->frame, frame);
    for (const Screen& screen : screens) {
        const double area = overlap(screen.frame, frame);
        if (area > bestOverlap) {
            best = &screen;
            bestOverlap = area;
        }
    }
    if (!best->frame.intersects(frame)) return std::nullopt;
    return *best;
}

// The window's frame in screen coordinates, read from the accessibility system.
std::optional<QRectF> currentFrame(const AXElement& window) {
    const AXRead<QPointF> origin = position(window);
    if (!origin || !*origin) return std::nullopt;
    const AXRead<QSizeF> extent = size(window);
    if (!extent || !*extent) return std::nullopt;
    platform::Screens& screens = platform::Platform::current().screens();
    const QList<Screen> listed = screens.screens();
    double top = 0;
    if (!listed.isEmpty())
        top = maxY(listed.first().frame);
    else if (const auto main = screens.mainScreen())
        top = maxY(main->frame);
    const QPointF p = **origin;
    const QSizeF s = **extent;
    return QRectF(p.x(), top - p.y() - s.height(), s.width(), s.height());
}

std::expected<Screen, WindowManipulationError> currentScreen(const AXElement& window) {
    const auto frame = currentFrame(window);
    if (!frame) return std::unexpected(WindowManipulationError::screenNotFound);
    if (auto screen = screenForFrame(*frame)) return *screen;
    if (auto main = platform::Platform::current().screens().mainScreen()) return *main;
    return std::unexpected(WindowManipulationError::screenNotFound);
}

// Writes position then size in one piece of work, so no other operation comes between them.
platform::Task<WindowOperationResult<>> applyFrame(AXElement window, Screen screen, QRectF frame) {
    platform::Platform& platform = platform::Platform::current();
    const QList<Screen> screens = platform.screens().screens();
    const double top = maxY(screens.isEmpty() ? screen.frame : screens.first().frame);
    const auto point = platform.ax().createPointValue(QPointF(frame.x(), top - maxY(frame)));
    if (!point) co_return failure(WindowManipulationError::invalidValue);
    const auto extent = platform.ax().createSizeValue(frame.size());
    if (!extent) co_return failure(WindowManipulationError::invalidValue);
    auto job = [window, point = *point, extent = *extent]() -> WindowOperationResult<> {
        if (auto moved = write(window, platform::kAXPositionAttribute, point); !moved) return moved;
        return write(window, platform::kAXSizeAttribute, extent);
    };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    co_return done;
}

}  // namespace

platform::Task<WindowOperationResult<>> CapturedWindow::setPosition(QPointF position) {
    const auto value = platform::Platform::current().ax().createPointValue(position);
    if (!value) co_return failure(WindowManipulationError::invalidValue);
    auto job = [element = axElement, value = *value] { return write(element, platform::kAXPositionAttribute, value); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    co_return done;
}

platform::Task<WindowOperationResult<>> CapturedWindow::setSize(QSizeF size) {
    const auto value = platform::Platform::current().ax().createSizeValue(size);
    if (!value) co_return failure(WindowManipulationError::invalidValue);
    auto job = [element = axElement, value = *value] { return write(element, platform::kAXSizeAttribute, value); };
    const WindowOperationResult<> done = co_await ManipulationQueue::offMain(job);
    co_return done;
}

platform::Task<WindowOperationResult<>> CapturedWindow::setPositionAndSize(QPointF position, QSizeF size) {
    const WindowOperationResult<> moved = co_await setPosition(position);
    if (!moved) co_return moved;
    const WindowOperationResult<> resized = co_await setSize(size);
    co_return resized;
}

platform::Task<WindowOperationResult<>> CapturedWindow::setFrame(QRectF frame) {
    std::optional<Screen> screen = screenForFrame(frame);
    if (!screen) {
        if (auto current = currentScreen(axElement)) screen = *current;
    }
    if (!screen) screen = platform::Platform::current().screens().mainScreen();
    if (!screen) co_return failure(WindowManipulationError::screenNotFound);
    const WindowOperationResult<> done = co_await applyFrame(axElement, *screen, frame);
    co_return done;
}

platform::Task<WindowOperationResult<>> CapturedWindow::fill(WindowFillArea area, std::optional<Screen> screen) {
    if (!screen) {
        auto current = currentScreen(axElement);
        if (!current) co_return failure(current.error());
        screen = *current;
    }
    const QRectF target = frame(area, screen->visibleFrame);
    const WindowOperationResult<> done = co_await applyFrame(axElement, *screen, target);
    co_return done;
}

}  // namespace quellarix
