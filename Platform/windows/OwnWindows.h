#pragma once

#include "Platform/windows/WindowAttributes.h"

#include <QList>
#include <QRectF>
#include <QtGlobal>

class QWidget;

namespace platform {

// The program's own top-level windows as the window system sees them: level, collection
// behaviour, activation and focus, frames in screen coordinates (origin at the bottom left of
// the primary display, y up) and ordering. Main thread only.
class OwnWindows {
public:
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
};

}  // namespace platform
