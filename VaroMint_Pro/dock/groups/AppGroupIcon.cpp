#include "VaroMint_Pro/dock/groups/AppGroupIcon.h"

#include "VaroMint_Pro/panels/PanelAnchorForDock.h"

#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/groups/AppGroupActionsPanelView.h"
#include "VaroMint_Pro/dock/groups/AppGroupMiniIcon.h"
#include "VaroMint_Pro/dock/groups/AppGroupPendingDropOverlay.h"
#include "VaroMint_Pro/dock/icons/AppGroupBadgeReader.h"
#include "VaroMint_Pro/dock/icons/FrontmostAppReader.h"
#include "VaroMint_Pro/dock/interaction/RightClickPanelModifier.h"
#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/keyboard/CommandKey.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace varomint {

QString AppGroupIcon::tileID(const DockItem& group, std::optional<int> pinnedIndex) {
    return group.id() + QLatin1Char('-') + (pinnedIndex ? QString::number(*pinnedIndex) : group.id());
}

QList<DockItem> AppGroupIcon::displayOrder(const Fields& fields) {
    return reorderDockItems(fields.items, fields.runtime.openMemberIDs);
}

QStringList AppGroupIcon::memberBundleIdentifiers(const QList<DockItem>& members) {
    QStringList ids;
    for (const DockItem& member : members)
        if (const auto* app = member.as<DockItem::App>(); app && !app->bundleIdentifier.isEmpty())
            ids << app->bundleIdentifier;
    return ids;
}

DockIconInputs AppGroupIcon::inputs(const Fields& f, bool selected, bool focused, const GroupBadgeSnapshot& badge) {
    const bool custom = f.icon.customIconPath.has_value();
    DockIconInputs in;
    in.id = tileID(f.item, f.pinnedIndex);
    in.name = f.item.displayName();
    in.state = AppGroupTileState::of(selected, focused, f.runtime).drawnState;
    // The mini icons show the first members: other members are another picture.
    if (!custom) {
        QStringList shown;
        for (const DockItem& member : displayOrder(f).mid(0, AppGroupMiniIcon::kSlots)) shown << member.id();
        in.iconContentID = shown;
    }
    in.pinnedIndex = f.pinnedIndex;
    in.keyboardIndex = f.keyboardIndex;
    in.insetIcon = custom;
    in.clipIcon = custom;
    in.flexAxis = false;
    in.appearance = f.appearance;
    in.appearance.indicatorStyle = RunningAppIndicatorStyle::card;
    in.magnificationCoordinator = f.magnificationCoordinator;
    in.hoverCommitDelay = 0;
    in.iconInsetPadding = custom ? f.iconInsetPadding : 0;
    in.iconScale = f.icon.customIconScale;
    in.hoverToActivate = f.hoverToActivate;
    in.hoverActivateDelay = f.hoverActivateDelay;
    in.instantHoverWhenPanelOpen = f.instantHoverWhenPanelOpen;
    in.longPressDelay = f.longPressDelay;
    in.enhancedRunningIndicators = f.enhancedRunningIndicators;
    in.showSingleWindowDot = f.showSingleWindowDot;
    in.focusedAppHandleBar = f.focusedAppHandleBar;
    in.isSubdued = false;
    in.isDraggable = false;
    in.allMinimized = false;
    in.showNotificationBadge = badge.hasBadge;
    in.notificationCount = badge.notificationCount ? std::optional<int>(int(*badge.notificationCount)) : std::nullopt;
    in.windowCount = f.runtime.runningCount;
    in.showsTooltip = f.showsTooltip;
    in.enableHoverHaptic = f.enableHoverHaptic;
    in.enableBounceAnimation = false;
    in.cardBackgroundOpacity = custom ? 0 : f.cardBackgroundOpacity;
    return in;
}

DockIcon* AppGroupIcon::create(Fields fields, Services services, QWidget* parent) {
    const DockIconInputs first = inputs(fields, false, false, {});
    // The icon reads the tile's fields, which the controller below keeps.
    auto controller = std::make_shared<QPointer<AppGroupIcon>>();
    auto icon = [controller](QPainter& painter, const QRectF& rect, double) {
        const AppGroupIcon* self = *controller;
        if (!self) return;
        const Fields& f = self->fields();
        const QColor secondary = secondaryColor(systemColorScheme());
        if (f.icon.customIconPath) {
            DockItemIcon::paintContent(painter, f.icon, rect, secondary);
            return;
        }
        QList<DockItemIconPresentation> members;
        const QList<DockItem> shown = displayOrder(f);
        for (qsizetype i = 0; i < shown.size() && i < AppGroupMiniIcon::kSlots; ++i)
            members << DockItemIconPresentation::forItem(shown[i], DockItemIconMetrics::current());
        AppGroupMiniIcon::paint(painter, rect, f.appearance.iconSize, members, secondary);
    };
    auto overlay = [controller](QPainter& painter, const QRectF& core) {
        if (const AppGroupIcon* self = *controller) self->paintOverlay(painter, core);
    };
    auto* tile = new DockIcon(first, std::move(icon), {}, services.environment, parent);
    // The drop's "+" stands where the notification badge does and must read above it.
    tile->setTopOverlay(std::move(overlay));
    *controller = new AppGroupIcon(std::move(fields), std::move(services), *tile);
    return tile;
}

AppGroupIcon::AppGroupIcon(Fields fields, Services services, DockIcon& tile)
    : QObject(&tile),
      fields_(std::move(fields)),
      services_(std::move(services)),
      tile_(tile),
      overlay_(fields_.isPendingGroupDrop ? 1 : 0, [this](double) { tile_.update(); }) {
    tile_.installEventFilter(this);
    if (fields_.dockSelectionState)
        connect(fields_.dockSelectionState, &DockSelectionState::selectionChanged, this, &AppGroupIcon::refresh);
    setFields(fields_);
}

AppGroupIcon::~AppGroupIcon() = default;

void AppGroupIcon::setFields(Fields fields) {
    if (fields.isPendingGroupDrop != fields_.isPendingGroupDrop)
        overlay_.spring(fields.isPendingGroupDrop ? 1 : 0, kOverlaySpring);
    fields_ = std::move(fields);
    // An open fan-out shows the members as they are now.
    if (fanOut_) fanOut_->setItems(displayOrder(fields_));
    // The readers follow the members' badges and processes of this value.
    delete readers_;
    readers_ = new QObject(this);
    new AppGroupBadgeReader(services_.facade, memberBundleIdentifiers(fields_.items), fields_.enableNotificationBadges,
                            [this](const GroupBadgeSnapshot& snapshot) {
                                badge_ = snapshot;
                                refresh();
                            },
                            readers_);
    new FrontmostAppReader(services_.facade, std::nullopt, fields_.runtime.memberPIDs,
                           [this](const bool& focused) {
                               hasFocusedMember_ = focused;
                               refresh();
                           },
                           readers_);
    refresh();
}

void AppGroupIcon::refresh() {
    const bool selected =
        fields_.dockSelectionState && fields_.dockSelectionState->selectedIds().contains(fields_.item.id());
    DockIconInputs in = inputs(fields_, selected, hasFocusedMember_, badge_);
    const QPointer<AppGroupIcon> self(this);
    in.onTap = [self] { if (self) self->handleTap(); };
    in.onLongPress = [self] { if (self) self->handleLongPress(); };
    in.onRightClick = [self] { if (self) self->showActions(); };
    tile_.setInputs(std::move(in));
    tile_.update();
}

bool AppGroupIcon::panelShowsTile() const {
    return services_.panels && services_.panels->currentlyDisplayedID() == tileID();
}

void AppGroupIcon::hidePanel(bool animated) const {
    if (services_.panels) services_.panels->hide(animated);
}

void AppGroupIcon::handleTap() {
    if (isCommandKeyHeld()) {
        if (fields_.dockSelectionState) fields_.dockSelectionState->toggleItem(fields_.item.id(), fields_.item);
        return;
    }
    if (fields_.dockSelectionState) fields_.dockSelectionState->clear();
    handleLongPress();
}

void AppGroupIcon::handleLongPress() {
    if (panelShowsTile())
        hidePanel(true);
    else
        showFanOut();
}

std::unique_ptr<QWidget> AppGroupIcon::makeFanOutView() {
    const QPointer<PanelCoordinator> panels = services_.panels;
    AppGroupFanOutView::Fields f{.groupItem = fields_.item,
                                 .items = displayOrder(fields_),
                                 .appearance = fields_.appearance,
                                 .iconSpacing = fields_.iconSpacing,
                                 .profileId = fields_.profileId,
                                 .dockConfig = fields_.dockConfig,
                                 .iconInsetPadding = fields_.iconInsetPadding,
                                 .enhancedRunningIndicators = fields_.enhancedRunningIndicators,
                                 .showSingleWindowDot = fields_.showSingleWindowDot,
                                 .focusedAppHandleBar = fields_.focusedAppHandleBar,
                                 .cardBackgroundOpacity = fields_.cardBackgroundOpacity,
                                 .middleClickAction = fields_.middleClickAction,
                                 .onDismiss = [panels] { if (panels) panels->hide(true); }};
    auto view = std::make_unique<AppGroupFanOutView>(
        std::move(f), AppGroupFanOutView::Services{.facade = services_.facade,
                                                   .main = services_.main,
                                                   .profiles = services_.profiles,
                                                   .panels = services_.panels,
                                                   .environment = services_.environment,
                                                   .performer = services_.performer,
                                                   .actions = services_.actions,
                                                   .menuBar = services_.menuBar,
                                                   .iconMemo = services_.iconMemo,
                                                   .cellSize = services_.defaults.get(SettingsKeys::fanOutIconSize()),
                                                   .panelSpacing = services_.defaults.get(SettingsKeys::panelSpacing())});
    fanOut_ = view.get();
    return view;
}

void AppGroupIcon::showFanOut() {
    if (!services_.panelScreen || !services_.panels || !services_.frameRegistry) return;
    const std::optional<QRectF> frame = services_.frameRegistry->screenFrame(tileID());
    if (!frame || !services_.expansionController) return;
    PanelCoordinator::DismissibleShow request;
    request.id = tileID();
    request.anchorFrameKey = tileID();
    request.anchorPosition = panelAnchorFor(fields_.appearance.dockPosition);
    request.anchorRect = *frame;
    request.screen = *services_.panelScreen;
    request.expansionController = services_.expansionController.data();
    request.magnificationCoordinator = fields_.magnificationCoordinator.data();
    request.followsMagnifiedAnchor = fields_.keepMagnificationWithPanels;
    request.isAnchorStillHovered = [hovered = hovered_] { return *hovered; };
    const QPointer<AppGroupIcon> self(this);
    services_.panels->showDismissible(std::move(request), [self](std::optional<QRectF>) -> std::unique_ptr<QWidget> {
        return self ? self->makeFanOutView() : nullptr;
    });
}

std::unique_ptr<QWidget> AppGroupIcon::actionsPanelContent(std::function<void()> dismiss) {
    const QPointer<DockSelectionState> selection = fields_.dockSelectionState;
    if (selection && selection->selectedIds().size() > 1 && selection->selectedIds().contains(fields_.item.id()) &&
        services_.actions)
        return AppTileActionsPanel::selectionPanel(selection->selectedAppStates(), selection, *services_.actions,
                                                   std::move(dismiss));
    if (selection) selection->clear();
    const QPointer<AppGroupIcon> self(this);
    auto panel = std::make_unique<AppGroupActionsPanel>(
        AppGroupActionsPanel::Fields{.item = fields_.item,
                                     .groupItems = fields_.items,
                                     .profileId = fields_.profileId,
                                     .onRemove = fields_.onRemove,
                                     .onDismiss = std::move(dismiss),
                                     .onShowContents = [self] { if (self) self->showFanOut(); }},
        services_.profiles, services_.defaults);
    return std::make_unique<AppGroupActionsPanelView>(std::move(panel));
}

void AppGroupIcon::showActions() {
    RightClickPanelModifier::presentPanel({.anchorId = tileID(),
                                           .dockPosition = fields_.appearance.dockPosition,
                                           .expansionController = services_.expansionController,
                                           .magnificationCoordinator = fields_.magnificationCoordinator,
                                           .keepsMagnificationLive = fields_.keepMagnificationWithPanels,
                                           .panelContent = RightClickPanelModifier::actionsPanelOf(*this),
                                           .anchorHovered = hovered_},  // followed while the panel shows
                                          {services_.panels, services_.frameRegistry, services_.panelScreen});
}

void AppGroupIcon::paintOverlay(QPainter& painter, const QRectF& core) const {
    const double progress = overlay_.value();
    if (progress <= 0) return;
    painter.save();
    painter.setOpacity(painter.opacity() * std::min(progress, 1.0));
    const double scale = kOverlayStartScale + (1 - kOverlayStartScale) * progress;
    painter.translate(core.center());
    painter.scale(scale, scale);
    painter.translate(-core.center());
    AppGroupPendingDropOverlay::paint(painter, core, fields_.appearance.iconSize, fields_.cardCornerRadiusExtra,
                                      resolvedAccentColor(), QRectF(tile_.rect()));
    painter.restore();
}

bool AppGroupIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &tile_) {
        if (event->type() == QEvent::Enter) *hovered_ = true;
        if (event->type() == QEvent::Leave) *hovered_ = false;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace varomint
