#pragma once

#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/dock/groups/AppGroupFanOutView.h"
#include "VaroMint_Pro/dock/groups/AppGroupTileState.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/GroupBadgeSnapshot.h"
#include "VaroMint_Pro/dockmodel/AppGroupRuntime.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include "Platform/screens/Screen.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace varomint {

class DockItemIconMemo;
class Defaults;
class DockExpansionController;
class DockFrameRegistry;
class DockSelectionState;
class MenuBarCommands;

// An app group in the dock: one tile whose icon is its first four members (or its own icon), on
// its card. A click or a long press opens or closes its fan-out; a Command-click toggles it in
// the selection; a right click opens its actions panel (the bulk panel while several items are
// selected with it). While a dragged application would drop into it, it shows the drop
// overlay. The tile's behaviour lives here, a child of the generic tile it drives. [main]
class AppGroupIcon : public QObject {
    Q_OBJECT

public:
    static constexpr SpringCurve kOverlaySpring{0.14, 0.85};
    static constexpr double kOverlayStartScale = 0.92;

    struct Fields {
        DockItem item;          // the group
        QList<DockItem> items;  // members in stored order
        DockItemIconPresentation icon;
        AppGroupRuntime runtime;
        DockTileAppearance appearance;  // its indicatorStyle: the members'
        std::optional<int> keyboardIndex;
        std::optional<int> pinnedIndex;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        double iconInsetPadding = 0;
        bool hoverToActivate = false;
        double hoverActivateDelay = 0.3;
        bool instantHoverWhenPanelOpen = false;
        bool keepMagnificationWithPanels = false;
        double longPressDelay = 0.3;
        bool enableHoverHaptic = false;
        bool enhancedRunningIndicators = true;
        bool showSingleWindowDot = false;
        bool focusedAppHandleBar = true;
        double cardBackgroundOpacity = 1;
        double cardCornerRadiusExtra = 0;
        double iconSpacing = 4;
        QPointer<DockSelectionState> dockSelectionState;
        QString profileId;
        DockConfiguration dockConfig;
        bool isPendingGroupDrop = false;
        bool enableNotificationBadges = true;
        IconGestureAction middleClickAction = IconGestureAction::none;
        bool showsTooltip = true;
        std::function<void()> onRemove;
    };

    struct Services {
        quellarix::Quellarix& facade;
        platform::Queue& main;
        DockProfileManager& profiles;
        const Defaults& defaults;
        DockIconEnvironment environment;
        PanelCoordinator* panels = nullptr;
        const DockFrameRegistry* frameRegistry = nullptr;
        std::optional<platform::Screen> panelScreen;
        QPointer<DockExpansionController> expansionController;
        IconGestureActionPerformer* performer = nullptr;
        std::optional<AppTileActionsPanel::Services> actions;
        MenuBarCommands* menuBar = nullptr;  // the members read it ahead on hover
        // Where the fan-out keeps its members' icons once drawn.
        DockItemIconMemo* iconMemo = nullptr;
    };

    // "<group item id>-<pinned index>", the item id again without an index.
    static QString tileID(const DockItem& group, std::optional<int> pinnedIndex);
    // The members in the order the dock shows them: the open ones first.
    static QList<DockItem> displayOrder(const Fields& fields);
    // The generic tile's value; `selected` and `focused` as the selection and the readers say.
    static DockIconInputs inputs(const Fields& fields, bool selected, bool focused, const GroupBadgeSnapshot& badge);
    // Bundle identifiers of the application members in stored order, empty ones left out.
    static QStringList memberBundleIdentifiers(const QList<DockItem>& members);

    // The generic tile with its group behaviour.
    static DockIcon* create(Fields fields, Services services, QWidget* parent = nullptr);

    AppGroupIcon(Fields fields, Services services, DockIcon& tile);
    ~AppGroupIcon() override;

    const Fields& fields() const { return fields_; }
    double overlayProgress() const { return overlay_.value(); }
    QString tileID() const { return tileID(fields_.item, fields_.pinnedIndex); }
    // A new value of the same group; the tile's state carries over.
    void setFields(Fields fields);

    void handleTap();
    void handleLongPress();
    void showFanOut();
    void showActions();
    std::unique_ptr<QWidget> actionsPanelContent(std::function<void()> dismiss);
    std::unique_ptr<QWidget> makeFanOutView();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool panelShowsTile() const;
    void hidePanel(bool animated) const;
    void refresh();
    void paintOverlay(QPainter& painter, const QRectF& core) const;

    Fields fields_;
    Services services_;
    DockIcon& tile_;
    GroupBadgeSnapshot badge_;
    bool hasFocusedMember_ = false;
    std::shared_ptr<bool> hovered_ = std::make_shared<bool>(false);
    QObject* readers_ = nullptr;
    QPointer<AppGroupFanOutView> fanOut_;  // the one shown last, while it lives
    // 0 to 1 as the drop overlay enters; it leaves the same way.
    AnimatedValue overlay_;
};

}  // namespace varomint
