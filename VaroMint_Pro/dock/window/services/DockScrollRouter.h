#pragma once

#include "VaroMint_Pro/dock/window/services/ScrollInput.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// Routes the dock window's scroll input to an overlay while one owns it, before the dock
// scrolls. Main thread.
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

    // Clears both handlers, the owner and both flags, but only for the owner holding the
    // overlay: a late release must not take it from whoever took it over since.
    void releaseOverlay(const std::optional<QString>& owner);

signals:
    void overlayBlocksScrollChanged(bool blocks);
    void overlayAcceptsWheelFallbackChanged(bool accepts);

private:
    bool overlayBlocksScroll_ = false;
    bool overlayAcceptsWheelFallback_ = false;
};

}  // namespace varomint
