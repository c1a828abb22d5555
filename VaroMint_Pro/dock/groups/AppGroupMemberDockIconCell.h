#pragma once

#include "VaroMint_Pro/dock/groups/AppGroupMemberCellState.h"
#include "VaroMint_Pro/dock/icons/DockHoverSessionGate.h"
#include "VaroMint_Pro/dock/icons/DockHoverWorks.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/WindowStateSnapshot.h"
#include "VaroMint_Pro/dock/interaction/AppTileActionsPanel.h"
#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class DockHoverStatusState;
class IconGestureActionPerformer;
class MagnificationCoordinator;
class MenuBarCommands;
class OptimisticLaunchGate;

// One member application in an open group's fan-out: drawn as the dock draws an application,
// without magnification or drag. It shows launching from the click on, names itself in the
// fan-out's status line while the pointer rests on it, and its actions panel offers "Remove
// from Group". What a click does is the fan-out's. [main]
class AppGroupMemberDockIconCell : public QWidget {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    static constexpr double kExitDelay = 0.06;
    // The entry delay with a hover-intent coordinator; without one the name shows at once.
    static constexpr double kHoverIntentEnterDelay = 0.16;
    static constexpr double kLongPressDelay = 0.45;
    static constexpr double kMinimizedDimOpacity = 0.6;

    struct Fields {
        DockItem item;
        QString groupID;
        DockAppState state;
        // Drawn without magnification whatever it says.
        DockTileAppearance appearance{.iconSize = 40};
        double cellWidth = 40;
        double cellHeight = 40;
        double iconInsetPadding = 0;
        bool enhancedRunningIndicators = true;
        bool showSingleWindowDot = false;
        bool focusedAppHandleBar = true;
        double cardBackgroundOpacity = 1;
        QPointer<DockHoverStatusState> hoverState;
        // Tells fast sweeps across tiles from a pointer that rests; with one the name waits.
        QPointer<MagnificationCoordinator> hoverIntentCoordinator;
        IconGestureAction middleClickAction = IconGestureAction::none;
        bool showsTooltip = true;
        bool allowsRemoveFromGroupAction = true;
        Action onAction;
        Action onRemoveFromGroup;
    };

    struct Services {
        quellarix::Quellarix& facade;
        platform::Queue& main;
        DockIconEnvironment environment;
        IconGestureActionPerformer* performer = nullptr;  // the middle click's
        // The application's actions panel, shown as a child panel of the fan-out; none: no panel.
        std::optional<AppTileActionsPanel::Services> actions;
        MenuBarCommands* menuBar = nullptr;  // read ahead on hover; none: nothing read
    };

    AppGroupMemberDockIconCell(Fields fields, Services services, QWidget* parent = nullptr);
    ~AppGroupMemberDockIconCell() override;

    // "group-member-<group id>-<member state id>".
    QString cellId() const { return AppGroupMemberCellState::cellId(fields_.groupID, fields_.state.id); }
    const Fields& fields() const { return fields_; }
    DockIconState iconState() const { return cellState().iconState(); }
    bool isHoverActive() const { return hoverActive_; }
    const DockHoverSessionGate& hoverSession() const { return hoverSession_; }
    DockIcon& dockIcon() const { return *icon_; }

    // The generic tile's value for these fields and what the readers saw.
    static DockIconInputs inputs(const Fields& fields, const AppGroupMemberCellState& state,
                                 const WindowStateSnapshot& windows);
    // The icon stands on the side of the cell away from the dock's edge.
    static QRectF iconFrame(const QSizeF& cell, const QSizeF& icon, DockPosition position);
    // The member's icon as the dock draws it.
    static DockIcon::Icon memberIcon(const DockItem& member);
    // The one extra entry of the member's actions panel, when removal is allowed.
    static QList<AppIconContextAction> extraActions(const Fields& fields);

    // The pointer entered (true) or left (false) the cell.
    void handleHover(bool inside);
    void handleTap();

    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppGroupMemberCellState cellState() const;
    void refresh();
    void activateHover();
    void deactivateHover();
    void resetHover();
    void showActionsPanel();

    Fields fields_;
    Services services_;
    DockIcon* icon_ = nullptr;
    OptimisticLaunchGate* launchGate_ = nullptr;
    bool isFocused_ = false;
    bool isLaunching_ = false;
    WindowStateSnapshot windows_;
    bool hoverActive_ = false;
    DockHoverSessionGate hoverSession_;
    DockHoverWorks hoverWorks_;
};

}  // namespace varomint
