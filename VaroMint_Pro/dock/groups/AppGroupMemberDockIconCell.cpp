#include "VaroMint_Pro/dock/groups/AppGroupMemberDockIconCell.h"

#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dock/icons/FrontmostAppReader.h"
#include "VaroMint_Pro/dock/icons/LaunchingAppReader.h"
#include "VaroMint_Pro/dock/icons/OptimisticLaunchGate.h"
#include "VaroMint_Pro/dock/icons/WindowStateReader.h"
#include "VaroMint_Pro/dock/interaction/IconGestureActionPerformer.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"
#include "VaroMint_Pro/panels/ChildPanelLevel.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QCoreApplication>
#include <QPainter>

namespace varomint {

namespace {

QString localized(const char* text, const char* comment) {
    return QCoreApplication::translate("AppGroupMemberDockIconCell", text, comment);
}

}  // namespace

AppGroupMemberDockIconCell::AppGroupMemberDockIconCell(Fields fields, Services services, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), services_(std::move(services)) {
    launchGate_ = new OptimisticLaunchGate(services_.main, this);
    icon_ = new DockIcon(inputs(fields_, cellState(), windows_), memberIcon(fields_.item), {}, services_.environment,
                         this);
    // A launch the system reports, or the application running, ends the optimistic launch.
    new FrontmostAppReader(services_.facade, fields_.state.key,
                           fields_.state.pid ? QSet<qint32>{*fields_.state.pid} : QSet<qint32>{},
                           [this](const bool& focused) {
                               isFocused_ = focused;
                               refresh();
                           },
                           this);
    new LaunchingAppReader(services_.facade, fields_.state.key,
                           [this](const bool& launching) {
                               isLaunching_ = launching;
                               if (launching) launchGate_->cancel();
                               refresh();
                           },
                           this);
    new WindowStateReader(services_.facade,
                          {.pid = fields_.state.pid,
                           .bundleIdentifier = fields_.state.bundleIdentifier,
                           .enableNotificationBadges = true,
                           .tracksFrontWindow = false,
                           .boundWindowID = std::nullopt},
                          [this](const WindowStateSnapshot& snapshot) {
                              windows_ = snapshot;
                              refresh();
                          },
                          this);
    connect(launchGate_, &OptimisticLaunchGate::isLaunchingChanged, this, [this] { refresh(); });
    if (fields_.state.runningApp) launchGate_->cancel();
    setAttribute(Qt::WA_Hover);
    refresh();
}

AppGroupMemberDockIconCell::~AppGroupMemberDockIconCell() { resetHover(); }

AppGroupMemberCellState AppGroupMemberDockIconCell::cellState() const {
    return {.isFocused = isFocused_,
            .isRunning = bool(fields_.state.runningApp),
            .isLaunching = isLaunching_,
            .showsOptimisticLaunch = launchGate_ && launchGate_->isLaunching()};
}

DockIconInputs AppGroupMemberDockIconCell::inputs(const Fields& f, const AppGroupMemberCellState& state,
                                                  const WindowStateSnapshot& windows) {
    DockIconInputs in;
    in.id = AppGroupMemberCellState::cellId(f.groupID, f.state.id);
    in.name = f.state.name;
    in.state = state.iconState();
    const bool custom = f.state.iconPresentation.customIconPath.has_value();
    in.insetIcon = custom;
    in.clipIcon = custom;
    in.appearance = f.appearance;
    in.appearance.enableMagnification = false;
    in.appearance.magnificationScale = 1;
    in.iconInsetPadding = f.iconInsetPadding;
    in.iconScale = f.state.iconPresentation.customIconScale;
    in.hoverToActivate = false;
    in.hoverActivateDelay = 0;
    in.hoverIntentCoordinator = f.hoverIntentCoordinator;
    in.hoverCommitDelay = f.hoverIntentCoordinator ? kHoverIntentEnterDelay : 0;
    in.longPressDelay = kLongPressDelay;
    in.enhancedRunningIndicators = f.enhancedRunningIndicators;
    in.showSingleWindowDot = f.showSingleWindowDot;
    in.focusedAppHandleBar = f.focusedAppHandleBar;
    in.dimMinimizedIcons = true;
    in.minimizedIconDimOpacity = kMinimizedDimOpacity;
    in.showNotificationBadge = windows.hasNotificationBadge;
    in.notificationCount = windows.notificationCount ? std::optional<int>(int(*windows.notificationCount)) : std::nullopt;
    in.windowCount = windows.count;
    in.allMinimized = windows.allMinimized;
    in.hasRunningApp = bool(f.state.runningApp);
    in.showsTooltip = f.showsTooltip;
    in.enableHoverHaptic = false;
    in.enableBounceAnimation = false;
    in.collapseLabelWhenMagnified = false;
    in.cardBackgroundOpacity = f.cardBackgroundOpacity;
    in.cardTintColors = f.state.cardTintColors;
    return in;
}

QRectF AppGroupMemberDockIconCell::iconFrame(const QSizeF& cell, const QSizeF& icon, DockPosition position) {
    const double centredX = (cell.width() - icon.width()) / 2;
    const double centredY = (cell.height() - icon.height()) / 2;
    switch (position) {
        case DockPosition::bottom: return {QPointF(centredX, 0), icon};
        case DockPosition::top: return {QPointF(centredX, cell.height() - icon.height()), icon};
        case DockPosition::left: return {QPointF(cell.width() - icon.width(), centredY), icon};
        case DockPosition::right: return {QPointF(0, centredY), icon};
    }
    return {QPointF(centredX, centredY), icon};
}

DockIcon::Icon AppGroupMemberDockIconCell::memberIcon(const DockItem& member) {
    const DockItemIconPresentation presentation = DockItemIconPresentation::forItem(member, DockItemIconMetrics::current());
    return [presentation](QPainter& painter, const QRectF& rect, double) {
        painter.save();
        painter.translate(rect.topLeft());
        DockItemIcon::paint(painter, presentation, rect.width(), DockItemIcon::CustomIconRenderMode::dockSlot,
                            secondaryColor(systemColorScheme()));
        painter.restore();
    };
}

QList<AppIconContextAction> AppGroupMemberDockIconCell::extraActions(const Fields& fields) {
    if (!fields.allowsRemoveFromGroupAction) return {};
    return {{.id = QStringLiteral("removeFromGroup"),
             .iconName = QStringLiteral("minus.circle"),
             .title = localized("Remove from Group", "Action to remove item from app group"),
             .isDestructive = true,
             .perform = fields.onRemoveFromGroup}};
}

void AppGroupMemberDockIconCell::refresh() {
    if (!icon_) return;
    DockIconInputs in = inputs(fields_, cellState(), windows_);
    in.onTap = [this] { handleTap(); };
    if (fields_.middleClickAction != IconGestureAction::none && fields_.state.runningApp && services_.performer)
        in.onMiddleClick = [performer = services_.performer, app = fields_.state.runningApp,
                            action = fields_.middleClickAction] { performer->perform(app, action); };
    if (services_.actions && services_.actions->panels) in.onRightClick = [this] { showActionsPanel(); };
    icon_->setInputs(std::move(in));
}

void AppGroupMemberDockIconCell::handleTap() {
    if (!fields_.state.runningApp) launchGate_->begin();
    if (fields_.onAction) fields_.onAction();
}

void AppGroupMemberDockIconCell::showActionsPanel() {
    AppTileActionsPanel::Services actions = *services_.actions;
    actions.extraActions = extraActions(fields_);
    if (!actions.panels) return;
    // The panel is the first child panel beside the fan-out.
    const QRect frame(mapToGlobal(QPoint(0, 0)), size());
    showChildPanelLevel(*actions.panels, 0, frame.center().y(), [&](std::function<void()> dismiss, int childDepth) {
        return AppTileActionsPanel::appPanel(fields_.state, actions, std::move(dismiss), childDepth);
    });
}

void AppGroupMemberDockIconCell::handleHover(bool inside) {
    MagnificationCoordinator* coordinator = fields_.hoverIntentCoordinator.data();
    if (inside && !hoverSession_.isActive() && coordinator) coordinator->registerHoverEntry();
    const double enterDelay = coordinator ? kHoverIntentEnterDelay : 0;
    const QPointer<AppGroupMemberDockIconCell> self(this);
    hoverWorks_.apply(hoverSession_.transition(inside, enterDelay, kExitDelay),
                      {.entryFired = [self](quint64 generation) {
                           if (self && self->hoverSession_.commitEntry(generation)) self->activateHover();
                       },
                       .exitFired = [self](quint64 generation) {
                           if (self && self->hoverSession_.commitExit(generation) && self->hoverActive_)
                               self->deactivateHover();
                       },
                       .activateNow = [self] {
                           if (self) self->activateHover();
                       }});
}

void AppGroupMemberDockIconCell::activateHover() {
    hoverActive_ = true;
    if (fields_.hoverState) fields_.hoverState->show(fields_.item.id(), fields_.item.displayName());
    // The actions panel then opens on a menu bar already read.
    if (services_.menuBar) services_.menuBar->prefetchSnapshot(fields_.state.bundleIdentifier, fields_.state.pid);
}

void AppGroupMemberDockIconCell::deactivateHover() {
    hoverActive_ = false;
    if (fields_.hoverState) fields_.hoverState->clear(fields_.item.id(), false);
}

void AppGroupMemberDockIconCell::resetHover() {
    if (launchGate_) launchGate_->cancel();
    if (fields_.hoverState) fields_.hoverState->clear(fields_.item.id(), true);
    // Work already queued finds a new generation and does nothing.
    hoverSession_.reset();
    hoverWorks_.cancel();
    hoverActive_ = false;
}

QSize AppGroupMemberDockIconCell::sizeHint() const {
    return QSizeF(fields_.cellWidth, fields_.cellHeight).toSize();
}

void AppGroupMemberDockIconCell::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    handleHover(true);
}

void AppGroupMemberDockIconCell::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    handleHover(false);
}

void AppGroupMemberDockIconCell::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    resetHover();
}

void AppGroupMemberDockIconCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    icon_->setGeometry(iconFrame(size(), icon_->sizeHint(), fields_.appearance.dockPosition).toRect());
}

}  // namespace varomint
