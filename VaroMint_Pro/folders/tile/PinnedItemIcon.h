#pragma once

#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/interaction/AppTileActionsPanel.h"
#include "VaroMint_Pro/dock/interaction/PinnedItemActionsPanel.h"
#include "VaroMint_Pro/dock/view/sections/PinnedItemTileFields.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include "Platform/screens/Screen.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockItemIconMemo;
class Defaults;
class DirectoryMonitor;
class DockProfileManager;
class DockFrameRegistry;
class FrameCapture;
class PanelCoordinator;
class PinnedFolderWatch;

// The dock tile of a pinned folder, file or web link. It draws the item's icon with its count
// and status badges, opens the item on a click, or, for a folder, shows the folder's contents
// in the shared panel in the folder's style; a right click shows its actions (the bulk panel
// while several items are selected with it). A folder tile keeps its scan current while it
// lives. The behaviour lives here, a child of the generic tile it drives. [main]
class PinnedItemIcon : public QObject {
    Q_OBJECT

public:
    using Fields = PinnedItemTileFields;

    // Watches `path`; `changed` runs after each scan the watch applies.
    using FolderWatchFactory =
        std::function<std::unique_ptr<PinnedFolderWatch>(const QString& path, std::function<void()> changed)>;

    // The accordion's clamp inset across the dock: the arc's label allowance.
    static constexpr double kAccordionClampInsetAlongEdge = 180;
    static constexpr double kAccordionClampInsetSideEdge = 36;
    static constexpr int kExpandedItems = 3;

    struct Services {
        Defaults& defaults;
        DockIconEnvironment environment;
        FolderWatchFactory folderWatch;  // none: the tile never scans
        // The folder views follow the folder through it while they show; none: they keep the
        // items they were given.
        DirectoryMonitor* monitor = nullptr;
        PanelCoordinator* panels = nullptr;
        DockFrameRegistry* frameRegistry = nullptr;
        std::optional<platform::Screen> panelScreen;
        std::optional<AppTileActionsPanel::Services> actions;  // the bulk panel's
        // Whose custom icon version the folder views' icons follow.
        const DockProfileManager* profiles = nullptr;
        // Where the folder views keep their icons while shown.
        DockItemIconMemo* iconMemo = nullptr;
    };

    // "<item id>-<pinned index>", the item id again without an index.
    static QString panelID(const DockItem& item, std::optional<int> pinnedIndex);
    static QString anchorKey(const QString& panelID) { return panelID + QStringLiteral("-panelAnchor"); }
    static QString expandedItemID(const QString& panelID, const DockItem& child) {
        return panelID + QStringLiteral("-exp-") + child.id();
    }
    // The folder's path for a folder or file item.
    static std::optional<QString> folderPath(const DockItem& item);
    // 0 for the list and grid styles, which keep to the tile's frame.
    static double crossAxisClampInset(FolderViewStyle style, DockPosition position);
    // The generic tile's value (its actions left out).
    static DockIconInputs inputs(const Fields& fields, bool selected, FolderAccessState state,
                                 const std::optional<QList<DockItem>>& folderContents);

    // The generic tile with its pinned-item behaviour.
    static DockIcon* create(Fields fields, Services services, QWidget* parent = nullptr);

    PinnedItemIcon(Fields fields, Services services, DockIcon& tile);
    ~PinnedItemIcon() override;

    const Fields& fields() const { return fields_; }
    QString panelID() const { return panelID(fields_.item, fields_.pinnedIndex); }
    // A new value; another item id starts a fresh folder watch.
    void setFields(Fields fields);
    // The widget whose frame anchors the folder panel and whose hover keeps it open: the tile
    // by default, the whole slot when the folder shows its items inline.
    void setAnchorWidget(QWidget& widget);

    const std::optional<QList<DockItem>>& folderContents() const;
    FolderAccessState folderAccessState() const;
    std::optional<int> itemCountBadgeValue() const;
    bool isHovered() const { return *hovered_; }
    // The folder status badge's way in and out: 0 gone, 1 shown, and the scale it is drawn at.
    double statusBadgePresence() const { return statusPresence_.value(); }
    double statusBadgeScale() const;

    void handleTap();
    void toggleFolderPanel();
    void showFolderPanel();
    std::unique_ptr<QWidget> folderPanelContent(bool accordion);
    std::unique_ptr<QWidget> actionsPanelContent(std::function<void()> dismiss);
    // The item's own actions panel, without a multiple selection.
    PinnedItemActionsPanel actionsPanel(std::function<void()> dismiss);
    void showActions();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A scan changed the contents or the access state.
    void folderChanged();

private:
    bool opensFolderPanel() const;
    void captureAnchor();
    void startWatch();
    void refresh();
    void paintIcon(QPainter& painter, const QRectF& rect) const;
    void paintStatus(QPainter& painter, const QRectF& core) const;
    void followStatus();

    Fields fields_;
    Services services_;
    DockIcon& tile_;
    QPointer<QWidget> anchorWidget_;
    std::unique_ptr<PinnedFolderWatch> watch_;
    QPointer<FrameCapture> anchor_;
    std::shared_ptr<bool> hovered_ = std::make_shared<bool>(false);
    // The state whose badge is drawn: the last unreadable one while its badge leaves.
    FolderAccessState drawnStatus_ = FolderAccessState::accessible;
    std::optional<bool> statusShown_;
    AnimatedValue statusPresence_{0, [this](double) { tile_.update(); }};
};

}  // namespace varomint
