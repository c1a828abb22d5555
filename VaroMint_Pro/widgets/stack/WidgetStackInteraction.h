#pragma once

#include "VaroMint_Pro/dock/icons/DockHoverScheduledWork.h"
#include "VaroMint_Pro/dock/icons/DockHoverSessionGate.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollInput.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/dockmodel/WidgetStackSettings.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockHoverStatusState;
class DockIconHoverState;
class DockScrollRouter;
class MagnificationCoordinator;
class WidgetMarketplace;
class WidgetProvider;
class WidgetScrollHandling;
class WidgetVolumeScroll;

// What one widget stack tile does with input: press and long press, clicks, right clicks, the
// pointer resting on it (a hover session with enter and exit delays, the hover status label,
// opening the widget's panel by hovering) and scrolls, which it claims on the dock's scroll
// router for paging, the volume or a plug-in's own scrolling. Everything acts on the stack's
// active widget at the time of the input. [main]
class WidgetStackInteraction {
public:
    static constexpr double kPixelsPerItem = 35;
    static constexpr double kHoverIntentEnterDelay = 0.16;
    static constexpr double kHoverExitDelay = 0.06;
    static constexpr double kLongPressMaxDistance = 6;  // points

    // The tile as the interaction reads it at each input.
    struct Tile {
        QString stackId;
        // The widgets the stack can show now, in order.
        std::function<QList<WidgetInstance>()> displayableInstances;
        std::function<int()> activeIndex;
        // Pages to `index`, animated.
        std::function<void(int index)> setActiveIndex;
        std::function<QString()> tooltipText;
        // The tile is being dragged to another place.
        std::function<bool()> isBeingDragged;
        std::function<WidgetStackSettings()> settings;
    };
    // What the tile has; any may be missing.
    struct Services {
        QPointer<DockScrollRouter> scrollRouter;
        QPointer<DockIconHoverState> hoverState;
        QPointer<DockHoverStatusState> hoverStatusState;
        QPointer<MagnificationCoordinator> hoverIntentCoordinator;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        std::shared_ptr<WidgetVolumeScroll> volume;
        WidgetMarketplace* marketplace = nullptr;  // none: no plug-in widget is loaded
        // Whether a widget of the type has a panel; opens the active widget's panel.
        std::function<bool(const QString& typeId)> hasPanel;
        std::function<void()> openPanel;
        // The shared panel shows this tile's panel / any panel; hides it, animated.
        std::function<bool()> isTilePanelShown;
        std::function<bool()> isAnyPanelShown;
        std::function<void()> hidePanel;
        // The click action of a type for the active instance.
        std::function<void(const QString& typeId, const std::optional<WidgetInstance>& active)> performClick;
        // Fetches the forecast of a weather widget under the pointer; nothing when unset.
        std::function<void(const WidgetInstance& weather)> prefetchWeather;
    };

    WidgetStackInteraction(Tile tile, Services services);
    ~WidgetStackInteraction();
    WidgetStackInteraction(const WidgetStackInteraction&) = delete;
    WidgetStackInteraction& operator=(const WidgetStackInteraction&) = delete;

    // "widgetStack-" and "widgetStackScroll-" followed by the stack id.
    QString tileID() const;
    QString scrollOwnerID() const;

    // ---- Gestures
    void handlePressing(bool pressing);
    void handleLongPress();
    void handleTap();
    void handleRightClick();
    void handleHover(bool inside);
    void tooltipTextChanged(const QString& text);
    void handleDisappear();

    // ---- Rules
    std::optional<WidgetInstance> activeInstance() const;
    // "trash" for the trash widget, "widgets" for any other and for none.
    static QString hoverCategory(const std::optional<QString>& typeId);

    // ---- Scroll handlers, as claimed on the router
    void handleVolumeScroll(const ScrollInput& input);
    bool handlePluginScroll(const ScrollInput& input);
    bool handlePagingScroll(const ScrollInput& input, int count);

    // ---- State
    bool isPressed() const { return isPressed_; }
    bool didLongPress() const { return didLongPress_; }
    bool hoverActivated() const { return hoverActivated_; }
    bool hasPendingHoverPanel() const { return hoverWorkItem_.isPending(); }
    const DockHoverSessionGate& hoverSession() const { return hoverSession_; }
    const PagedScrollState& scrollState() const { return scrollState_; }
    bool hasPluginScrollHandler() const { return scrollHandlingProvider_ != nullptr; }

private:
    void togglePanel();
    void applyHoverDecision(const DockHoverSessionGate::Transition& decision);
    void activateHover();
    void deactivateHover();
    void commitHoverExit(quint64 generation);
    void scheduleHoverPanel();
    void openPanelFromHover();
    void cancelHoverWork();
    void cancelHoverPanel();
    void prefetchWeather();
    void routeScroll();
    std::shared_ptr<WidgetProvider> pluginScrollHandler() const;
    void releasePluginScrollHandler();
    void claim(std::function<void(const ScrollInput&)> handler, std::function<bool(const ScrollInput&)> selective);
    void claimVolumeScroll();
    void claimPluginScroll(std::shared_ptr<WidgetProvider> provider);
    void claimPagingScroll(int count);
    void endScrollRouting();
    void takeScrollInput();
    // The loaded plug-in of `typeId`; none without a marketplace.
    std::shared_ptr<WidgetProvider> loadedPlugin(const QString& typeId) const;

    Tile tile_;
    Services services_;
    bool isPressed_ = false;
    bool didLongPress_ = false;
    bool hoverActivated_ = false;
    DockHoverSessionGate hoverSession_;
    DockHoverScheduledWork hoverEntryWork_;
    DockHoverScheduledWork hoverDeactivateWork_;
    DockHoverScheduledWork hoverWorkItem_;
    DockHoverScheduledWork longPressReset_;
    PagedScrollState scrollState_;
    // The provider whose scroll handling the tile routes to; held so it outlives its unloading.
    std::shared_ptr<WidgetProvider> scrollHandlingProvider_;
    // Handlers on the router hold this weakly.
    std::shared_ptr<WidgetStackInteraction*> self_ = std::make_shared<WidgetStackInteraction*>(this);
};

}  // namespace varomint
