#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollInput.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// Arbitrates one dock window's scroll input between an overlay that claimed it (the last
// claimer wins), and the dock's own handling. A claimer writes one handler kind, its owner id
// and its two flags itself. Main thread.
class DockScrollRouter : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const ScrollInput&)>;
    // Answers whether it took the input.
    using SelectiveHandler = std::function<bool(const ScrollInput&)>;
    using QObject::QObject;

    // Set while an overlay owns all scroll input, or only the scrolls it selects.
    Handler overlayHandler;
    SelectiveHandler selectiveOverlayHandler;
    std::optional<QString> overlayOwner;

    bool overlayBlocksScroll() const { return overlayBlocksScroll_; }
    bool overlayAcceptsWheelFallback() const { return overlayAcceptsWheelFallback_; }
    void setOverlayBlocksScroll(bool blocks);
    void setOverlayAcceptsWheelFallback(bool accepts);

    // Hands one event, read for the dock edge `position`, to the overlay or to `dockHandler`;
    // true when somebody took it (or it was swallowed for the overlay).
    bool route(const ScrollEvent& event, DockPosition position, const Handler& dockHandler);

    // Clears both handlers, the owner and both flags; with an owner, only for that owner, so a
    // late release cannot take the router from whoever claimed it since. True when a handler
    // was set.
    bool releaseOverlay(const std::optional<QString>& owner);

signals:
    void overlayBlocksScrollChanged(bool blocks);
    void overlayAcceptsWheelFallbackChanged(bool accepts);

private:
    bool overlayBlocksScroll_ = false;
    bool overlayAcceptsWheelFallback_ = false;
};

}  // namespace varomint
