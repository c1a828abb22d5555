#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/previews/PreviewPanelRowLayoutItem.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

class WindowSwitcherPanelState;

// What the switcher's panel content reports back: a click, a hover, a request to close, the
// card grid it laid out and a card that became visible.
struct SwitcherPanelCallbacks {
    std::function<void(qint64 windowID)> onWindowSelected;
    std::function<void(qint64 windowID)> onWindowHovered;
    std::function<void()> onDismiss;
    std::function<void(const PreviewPanelRowLayout&)> onRowLayoutChange;
    std::function<void(qint64 windowID)> onCardAppeared;
};

// One presentation of the switcher in the shared panel. The content draws `state` with the
// session's preview options.
struct SwitcherPanelRequest {
    QString id;
    WindowSwitcherPanelState* state = nullptr;
    PreviewConfiguration configuration;
    SwitcherPanelCallbacks callbacks;
    platform::Screen screen;
    bool showsBackground = true;
    bool animated = false;
    // The panel's bottom-left origin for a content size, on the request's screen.
    std::function<QPointF(const platform::Screen&, QSizeF)> freePositioner;
    std::function<void()> onDismissed;
};

// The shared floating panel as the switcher uses it. A show for the id already displayed leaves
// the panel in place. A hide clears the displayed id first, then runs the dismissal callback of
// what it showed unless told to skip it. Main thread.
class SwitcherPanelHost {
public:
    virtual ~SwitcherPanelHost() = default;
    virtual std::optional<QString> currentlyDisplayedID() const = 0;
    virtual void show(SwitcherPanelRequest request) = 0;
    virtual void hide(bool animated, bool skipDismissal) = 0;
    // Screen coordinates; nothing while nothing is shown.
    virtual std::optional<QRectF> panelFrame() const = 0;
    virtual std::optional<QRectF> visibleChildPanelsFrame() const = 0;
    // Runs after each move or resize of the shared panel.
    virtual platform::Subscription observeFrameChanges(std::function<void()> changed) = 0;
};

}  // namespace varomint
