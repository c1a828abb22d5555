#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QRegion>

class QWidget;

namespace platform {

class Queue;

// Whether what lies behind our windows shows through their translucent pixels, and the shape
// a window is cut to. On X11 translucency needs a compositing manager; without one a window's
// clear pixels show as black, so our windows are then drawn opaque and cut to their outline.
class Compositing {
public:
    virtual ~Compositing() = default;

    // Whether translucency shows now. Thread-safe.
    virtual bool isTranslucencyAvailable() const = 0;
    // `callback` runs on `queue` with the new answer after each change. Thread-safe.
    virtual Subscription onTranslucencyChanged(Queue& queue, Cb<bool> callback) = 0;

    // Cuts the window to `shape`, in its own coordinates; an empty region leaves it whole. The
    // shape is kept when the native window is made again. [main]
    virtual void setShape(QWidget* window, const QRegion& shape);
    // The shape last set; empty when the window is whole. [main]
    virtual QRegion shape(const QWidget* window) const;
};

}  // namespace platform
