#pragma once

#include "VaroMint_Pro/dock/groups/AppGroupFanOutLayout.h"
#include "VaroMint_Pro/dock/groups/AppGroupHoverTitle.h"
#include "VaroMint_Pro/dock/groups/AppGroupMemberDockIconCell.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

class DockItemIconMemo;
class DockHoverStatusLabel;
class DockHoverStatusState;
class DockProfileManager;
class MagnificationCoordinator;
class MenuBarCommands;
class PanelCoordinator;

// An open app group in the shared panel: the group's name with the member under the pointer
// (else the one in front) above a grid of its members, 8 across at most and square from 9 on,
// scrolling beyond 6 rows. A member opens on a click and closes the fan-out; "Remove from
// Group" takes it out of the group at once. [main]
class AppGroupFanOutView : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        DockItem groupItem;
        QList<DockItem> items;  // in display order
        // The dock's look; the members take its name size, edge and indicator at the cell's size.
        DockTileAppearance appearance;
        double iconSpacing = 4;
        QString profileId;
        DockConfiguration dockConfig;
        double iconInsetPadding = 0;
        bool enhancedRunningIndicators = true;
        bool showSingleWindowDot = false;
        bool focusedAppHandleBar = true;
        double cardBackgroundOpacity = 1;
        IconGestureAction middleClickAction = IconGestureAction::none;
        std::function<void()> onDismiss;
    };

    struct Services {
        quellarix::Quellarix& facade;
        platform::Queue& main;
        DockProfileManager& profiles;
        PanelCoordinator* panels = nullptr;
        DockIconEnvironment environment;
        IconGestureActionPerformer* performer = nullptr;
        std::optional<AppTileActionsPanel::Services> actions;
        MenuBarCommands* menuBar = nullptr;
        // Where the member cells keep their icons once drawn.
        DockItemIconMemo* iconMemo = nullptr;
        // Given to the member cells; the dock's group tile gives none, so names show at once.
        QPointer<MagnificationCoordinator> hoverIntentCoordinator;
        double cellSize = 40;       // "fanOutIconSize"
        double panelSpacing = 8;    // "panelSpacing"
    };

    AppGroupFanOutView(Fields fields, Services services, QWidget* parent = nullptr);
    ~AppGroupFanOutView() override;

    const AppGroupFanOutLayout& layout() const { return layout_; }
    const QList<DockItem>& shownMembers() const { return shown_; }
    const QList<QWidget*>& cells() const { return cells_; }
    DockHoverStatusState& hoverState() const { return *hoverState_; }
    DockHoverStatusLabel& title() const { return *title_; }

    // The members' list changed while the fan-out shows; applied in place.
    void setItems(const QList<DockItem>& items);

    void openMember(const DockItem& member);
    // Nothing for a member no longer shown; else the panel goes at once, then the profile changes.
    void removeFromGroup(const DockItem& member);

    // The running application of an app member: the one of lowest process id among `apps`.
    static platform::RunningApplicationRef runningApp(const DockItem& member,
                                                      const QList<platform::RunningApplicationRef>& apps);
    // `apps` by process id, lowest first.
    static QList<platform::RunningApplicationRef> byPID(QList<platform::RunningApplicationRef> apps);
    // The first app member whose application is the active one.
    static std::optional<DockItem> focusedMember(const QList<DockItem>& members,
                                                 const QList<platform::RunningApplicationRef>& apps);

private:
    void rebuild();
    QWidget* memberCell(const DockItem& member, const QList<platform::RunningApplicationRef>& apps, QWidget* parent);
    void updateTitle();
    // The member's dominant icon colours, worked out once per member and custom icon version.
    QList<QColor> valueColors(const DockItem& member);

    Fields fields_;
    Services services_;
    AppGroupFanOutLayout layout_;
    QList<DockItem> shown_;
    DockHoverStatusState* hoverState_ = nullptr;
    DockHoverStatusLabel* title_ = nullptr;
    QWidget* content_ = nullptr;
    QList<QWidget*> cells_;
    struct ColorCache {
        qint64 customIconVersion = -1;
        QHash<QString, QList<QColor>> colors;
    } colorCache_;
};

}  // namespace varomint
