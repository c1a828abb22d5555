#pragma once

#include "VaroMint_Pro/ui/FloatingWindow.h"

#include <QImage>
#include <QSizeF>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class WindowDragPreviewView;

// The small borderless window that carries a dragged card's snapshot: above everything, on
// every space, click-through, never key.
class WindowDragPreviewPanel : public FloatingWindow {
    Q_OBJECT

public:
    // `size` is raised to at least 1 x 1 point.
    WindowDragPreviewPanel(platform::Platform& platform, std::optional<QImage> image, QSizeF size, double cornerRadius);
    ~WindowDragPreviewPanel() override;

    WindowDragPreviewView& view() const { return *view_; }
    QSizeF panelSize() const { return size_; }
    // The panel's top-left corner at `point` (screen coordinates, origin bottom left).
    void placeTopLeft(QPointF point);

private:
    platform::Platform& platform_;
    QSizeF size_;
    WindowDragPreviewView* view_;
};

}  // namespace varomint
