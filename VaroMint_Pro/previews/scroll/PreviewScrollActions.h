#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/previews/PreviewScrollAction.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/scroll/ScrollWheelEvent.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

namespace platform {
class Platform;
}

namespace varomint {

class ScrollWheelTracker;
class WindowPreviewPanelContent;

// Scroll-to-act over a preview panel: a scroll up or down over a hovered card runs the action
// the configuration binds to that direction; one trackpad gesture fires at most once, and two
// firings are at least 0.3 s apart. The strip container wraps its content with apply().
class PreviewScrollActions : public QObject {
    Q_OBJECT

public:
    // The panel's single entry of window actions.
    using PerformAction = std::function<void(PreviewAction action, const WindowPreview& preview)>;

    static constexpr double kWheelStepThreshold = 0.1;
    static constexpr double kGestureThreshold = 50;
    static constexpr double kMinimumFireInterval = 0.3;

    // Installs the scroll actions behind `content` (as its child) when the panel's
    // configuration binds an action to either direction; else nothing, and returns null.
    // `content` is returned unchanged either way.
    static PreviewScrollActions* apply(WindowPreviewPanelContent& panel, QWidget* content, PerformAction perform);
    static bool isActive(const PreviewConfiguration& configuration);

    PreviewScrollActions(WindowPreviewPanelContent& panel, PerformAction perform, platform::Platform& platform,
                         QObject* parent = nullptr);
    ~PreviewScrollActions() override;

    // True: the event is consumed.
    bool handleScrollEvent(const ScrollWheelEvent& event);
    // The hovered preview (the key-hovered one first).
    std::optional<WindowPreview> scrollActionTarget() const;
    // `delta` is signed, positive meaning up.
    void fireScrollAction(double delta);

private:
    QPointer<WindowPreviewPanelContent> panel_;
    PerformAction perform_;
    platform::Platform& platform_;
};

}  // namespace varomint
