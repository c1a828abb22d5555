#pragma once

#include <QRectF>

#include <optional>

namespace varomint {

// The frames one dock container reports for its display (screen space, bottom-left origin):
// the strip to the intellihide monitor always, the dock's screen frame to the preview service
// and the background frame to the panel coordinator. An absent frame is left as it was.
struct DockFramePublication {
    struct Inputs {
        QRectF strip;
        // Hidden by auto-hide or by hand, or parked over a full-screen space.
        bool hidden = false;
        bool superExpanded = false;
        // Auto-hide applies, the dock is hidden by hand, or a full-screen space is on the display.
        bool screenFrameWithheld = false;
        QRectF liveIconsFrame;  // window space
        std::optional<QRectF> windowFrame;  // the host window's frame in screen space
    };

    QRectF intellihideStrip;
    std::optional<QRectF> dockScreenFrame;
    std::optional<QRectF> dockBackgroundFrame;

    static DockFramePublication compute(const Inputs& inputs);

    bool operator==(const DockFramePublication&) const = default;
};

}  // namespace varomint
