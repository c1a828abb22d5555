#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/windows/EventDisposition.h"
#include "Platform/windows/WindowAttributes.h"
#include "Platform/windows/WindowEvent.h"

#include <QList>
#include <QRectF>
#include <QRegion>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>

class QImage;
class QWidget;

namespace platform {

// Pictures the window system shows in turn over part of a window, by itself: the program does
// no work per frame. [main]
class FrameLayer {
public:
    // The frame to show at a moment, and the seconds until another may be due (0: never).
    struct Step {
        int frame = 0;
        double wait = 0;
    };
    // The step at a moment of uptime: asked for moments ahead, to queue their frames.
    using Schedule = std::function<Step(std::chrono::nanoseconds uptime)>;

    virtual ~FrameLayer() = default;
};

// The program's own top-level windows as the window system sees them: level, collection
// behaviour, activation and focus, frames in screen coordinates (origin at the bottom left of
// the primary display, y up) and ordering. Main thread only.
class OwnWindows {
public:
    using EventFilter = std::function<EventDisposition(const WindowEvent&)>;

    virtual ~OwnWindows() = default;

    // Before the window is first shown; a shown window is re-shown with its new attributes.
    virtual void apply(QWidget* window, const WindowAttributes& attributes) = 0;
    virtual WindowAttributes attributes(const QWidget* window) const = 0;

    // The only place our windows' frames are flipped between screen and window-system space.
    virtual void setFrame(QWidget* window, const QRectF& screenFrame) = 0;
    virtual QRectF frame(const QWidget* window) const = 0;

    // Order front regardless of the application's activation; never takes keyboard focus.
    virtual void orderFront(QWidget* window) = 0;
    virtual void orderOut(QWidget* window) = 0;
    // Directly below `relativeTo` (which must be visible).
    virtual void orderBelow(QWidget* window, QWidget* relativeTo) = 0;
    // Gives the window keyboard focus; only windows that can become key take it.
    virtual void makeKey(QWidget* window) = 0;
    virtual bool isKey(const QWidget* window) const = 0;
    virtual bool isVisible(const QWidget* window) const = 0;
    // The window-server number; 0 when the window has none.
    virtual quint32 windowNumber(QWidget* window) = 0;

    // Our visible windows as ordered here, front to back.
    virtual QList<QWidget*> orderedWindows() const = 0;

    // Every pointer event bound for `window` (moved, left/right/other down, up and dragged)
    // passes `filter` before any view of the window sees it; a relocated copy is delivered
    // instead of the event and does not pass the filter again. One filter per window: a new
    // one replaces the old, an empty one removes it.
    virtual void setEventFilter(QWidget* window, EventFilter filter) = 0;

    // The part of `window` that takes pointer input, in the window's own coordinates (origin
    // at the top left, y down); pointer events elsewhere go to whatever lies below. An empty
    // region makes the whole window take input again. Kept when the native window is made
    // again.
    virtual void setInputRegion(QWidget* window, const QRegion& region) = 0;
    // The region last set; empty when the whole window takes input.
    virtual QRegion inputRegion(const QWidget* window) const = 0;
    // The part of `window` that takes the pointer though it shows nothing there, in the window's
    // own coordinates, for a window cut to a shape that leaves that part out: such a window
    // takes the pointer only inside its shape where the window system shows it opaque. Empty:
    // none. Nothing where clear parts of a window take the pointer by themselves.
    virtual void setUndrawnInputRegion(QWidget* window, const QRegion& region) {
        Q_UNUSED(window);
        Q_UNUSED(region);
    }

    enum class ScreenEdge { left, right, top, bottom };
    // Keeps other windows' maximised frames off the screen from `edge` to the far side of
    // `strip` (screen coordinates), along the strip's length, while `window` is shown: a dock
    // that stays shown reserves its edge. An empty strip gives the edge back. Nothing where the
    // window system keeps no such reservations.
    virtual void reserveScreenEdge(QWidget* window, ScreenEdge edge, const QRectF& strip) {
        Q_UNUSED(window);
        Q_UNUSED(edge);
        Q_UNUSED(strip);
    }

    // Whether frame layers can be had here at all, asked before their frames are made.
    virtual bool hasFrameLayers() const { return false; }
    // Shows `frames` over `pixels` of `window` (its device pixels, which each frame covers exactly)
    // in place of what the window draws there, each when `schedule` says, the first at once: a
    // picture that loops then costs the window no drawing. Null where the window system cannot,
    // or the window is not shown; destroying the layer shows the window's own drawing again.
    virtual std::unique_ptr<FrameLayer> addFrameLayer(QWidget* window, const QRect& pixels,
                                                      const QList<QImage>& frames, FrameLayer::Schedule schedule) {
        Q_UNUSED(window);
        Q_UNUSED(pixels);
        Q_UNUSED(frames);
        Q_UNUSED(schedule);
        return nullptr;
    }

    // Calls `entered` when the pointer comes into `rect` of `view` (the view's coordinates,
    // origin at the top left) and `exited` when it leaves, whether or not the application is
    // active (kNSTrackingActiveAlways). The area lasts until the subscription is cancelled or
    // the view is destroyed; to follow a new rect, cancel it and add another.
    virtual Subscription addTrackingArea(QWidget* view, const QRectF& rect, quint64 options, Cb<> entered,
                                         Cb<> exited) = 0;
};

}  // namespace platform
