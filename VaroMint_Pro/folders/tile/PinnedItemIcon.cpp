#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dock/interaction/PinnedItemActionsPanel.h"
#include "VaroMint_Pro/dock/interaction/RightClickPanelModifier.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/folders/FolderViewStyleChoice.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionFanOutView.h"
#include "VaroMint_Pro/folders/list/FolderFanOutView.h"
#include "VaroMint_Pro/folders/tile/PinnedFolderWatch.h"
#include "VaroMint_Pro/keyboard/CommandKey.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelAnchorForDock.h"
#include "VaroMint_Pro/panels/PanelAnchorProjection.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kDimmedOpacity = 0.65;
constexpr double kDimmedDarkening = 0.15;

bool isAlongEdge(DockPosition position) { return position == DockPosition::bottom || position == DockPosition::top; }

}  // namespace

QString PinnedItemIcon::panelID(const DockItem& item, std::optional<int> pinnedIndex) {
    return item.id() + QLatin1Char('-') + (pinnedIndex ? QString::number(*pinnedIndex) : item.id());
}

std::optional<QString> PinnedItemIcon::folderPath(const DockItem& item) {
    if (const auto* folder = item.as<DockItem::Folder>()) return folder->path;
    if (const auto* file = item.as<DockItem::File>()) return file->path;
    return std::nullopt;
}

double PinnedItemIcon::crossAxisClampInset(FolderViewStyle style, DockPosition position) {
    if (style != FolderViewStyle::accordion) return 0;
    return isAlongEdge(position) ? kAccordionClampInsetAlongEdge : kAccordionClampInsetSideEdge;
}

DockIconInputs PinnedItemIcon::inputs(const Fields& f, bool selected, FolderAccessState state,
                                      const std::optional<QList<DockItem>>& folderContents) {
    const bool custom = f.icon.customIconPath.has_value();
    const auto* file = f.item.as<DockItem::File>();
    const bool bareBundle = file && file->path.endsWith(QStringLiteral(".app")) && !custom;
    DockIconInputs in;
    in.id = panelID(f.item, f.pinnedIndex);
    in.name = f.item.displayName();
    in.state = selected ? DockIconState::selected : DockIconState::idle;
    in.pinnedIndex = f.pinnedIndex;
    in.keyboardIndex = f.keyboardIndex;
    in.navController = f.navController;
    in.insetIcon = !bareBundle;
    in.clipIcon = custom;
    in.flexAxis = false;
    in.appearance = f.appearance;
    in.magnificationCoordinator = f.magnificationCoordinator;
    in.iconInsetPadding = f.iconInsetPadding;
    in.iconScale = f.icon.customIconScale;
    in.hoverToActivate = f.hoverToActivate;
    in.hoverActivateDelay = f.hoverActivateDelay;
    in.hoverCommitDelay = 0;
    in.instantHoverWhenPanelOpen = false;
    in.longPressDelay = f.longPressDelay;
    in.enhancedRunningIndicators = true;
    in.showSingleWindowDot = false;
    in.focusedAppHandleBar = f.focusedAppHandleBar;
    in.dimMinimizedIcons = true;
    in.minimizedIconDimOpacity = 0.6;
    in.isSubdued = false;
    in.isDraggable = false;
    in.showNotificationBadge = false;
    in.notificationCount = varomint::itemCountBadgeValue(f.showsItemCountBadge, f.item.is<DockItem::Folder>(), state,
                                                         folderContents);
    in.windowCount = 0;
    in.allMinimized = false;
    in.showsTooltip = true;
    in.tooltipAnimationStyle = TooltipAnimationStyle::dockEdge;
    in.enableHoverHaptic = f.enableHoverHaptic;
    in.enableBounceAnimation = false;
    in.cardBackgroundOpacity = f.cardBackgroundOpacity;
    in.collapseLabelWhenMagnified = false;
    return in;
}

DockIcon* PinnedItemIcon::create(Fields fields, Services services, QWidget* parent) {
    const DockIconInputs first = inputs(fields, false, FolderAccessState::accessible, std::nullopt);
    // The painters read the tile's state, which the controller below keeps.
    auto controller = std::make_shared<QPointer<PinnedItemIcon>>();
    auto icon = [controller](QPainter& painter, const QRectF& rect, double) {
        if (const PinnedItemIcon* self = *controller) self->paintIcon(painter, rect);
    };
    auto overlay = [controller](QPainter& painter, const QRectF& core) {
        if (const PinnedItemIcon* self = *controller) self->paintStatus(painter, core);
    };
    auto* tile = new DockIcon(first, std::move(icon), std::move(overlay), services.environment, parent);
    *controller = new PinnedItemIcon(std::move(fields), std::move(services), *tile);
    return tile;
}

PinnedItemIcon::PinnedItemIcon(Fields fields, Services services, DockIcon& tile)
    : QObject(&tile), fields_(std::move(fields)), services_(std::move(services)), tile_(tile), anchorWidget_(&tile) {
    tile_.installEventFilter(this);
    tile_.setFrameRegistry(services_.frameRegistry);
    if (fields_.dockSelectionState)
        connect(fields_.dockSelectionState, &DockSelectionState::selectionChanged, this, &PinnedItemIcon::refresh);
    startWatch();
    setFields(fields_);
}

PinnedItemIcon::~PinnedItemIcon() = default;

void PinnedItemIcon::setFields(Fields fields) {
    const bool newItem = fields.item.id() != fields_.item.id();
    fields_ = std::move(fields);
    if (newItem) startWatch();
    // The tile's frame is the folder panel's anchor, under the id of this value.
    const QString key = anchorKey(panelID());
    if (!anchor_ || anchor_->objectName() != key) captureAnchor();
    refresh();
}

void PinnedItemIcon::setAnchorWidget(QWidget& widget) {
    if (anchorWidget_ == &widget) return;
    if (anchorWidget_) anchorWidget_->removeEventFilter(this);
    anchorWidget_ = &widget;
    widget.installEventFilter(this);
    captureAnchor();
}

void PinnedItemIcon::captureAnchor() {
    delete anchor_;
    if (!services_.frameRegistry || !anchorWidget_) return;
    const QString key = anchorKey(panelID());
    anchor_ = new FrameCapture(anchorWidget_, key, services_.frameRegistry);
    anchor_->setObjectName(key);
}

void PinnedItemIcon::startWatch() {
    watch_.reset();
    if (!fields_.item.is<DockItem::Folder>() || !services_.folderWatch) return;
    const QPointer<PinnedItemIcon> self(this);
    watch_ = services_.folderWatch(*folderPath(fields_.item), [self] {
        if (!self) return;
        self->refresh();
        emit self->folderChanged();
    });
}

const std::optional<QList<DockItem>>& PinnedItemIcon::folderContents() const {
    static const std::optional<QList<DockItem>> none;
    return watch_ ? watch_->folderContents() : none;
}

FolderAccessState PinnedItemIcon::folderAccessState() const {
    return watch_ ? watch_->folderAccessState() : FolderAccessState::accessible;
}

std::optional<int> PinnedItemIcon::itemCountBadgeValue() const {
    return varomint::itemCountBadgeValue(fields_.showsItemCountBadge, fields_.item.is<DockItem::Folder>(),
                                         folderAccessState(), folderContents());
}

bool PinnedItemIcon::opensFolderPanel() const {
    return fields_.item.is<DockItem::Folder>() && fields_.enableFolderFanOut && folderContents().has_value();
}

void PinnedItemIcon::refresh() {
    const bool selected =
        fields_.dockSelectionState && fields_.dockSelectionState->selectedIds().contains(fields_.item.id());
    DockIconInputs in = inputs(fields_, selected, folderAccessState(), folderContents());
    const QPointer<PinnedItemIcon> self(this);
    in.onTap = [self] { if (self) self->handleTap(); };
    if (opensFolderPanel()) in.onLongPress = [self] { if (self) self->toggleFolderPanel(); };
    in.onRightClick = [self] { if (self) self->showActions(); };
    tile_.setInputs(std::move(in));
    followStatus();
    tile_.update();
}

void PinnedItemIcon::followStatus() {
    const FolderAccessState state = folderAccessState();
    const bool shown = state != FolderAccessState::accessible;
    if (shown) drawnStatus_ = state;
    if (!statusShown_) {
        statusPresence_.set(shown ? 1 : 0);
    } else if (*statusShown_ != shown) {
        // The status badge comes and goes as the count badge does.
        statusPresence_.spring(shown ? 1 : 0, DockIconTransitions::kBadgeSpring);
    }
    statusShown_ = shown;
}

double PinnedItemIcon::statusBadgeScale() const {
    return std::max(DockIconTransitions::kBadgeHiddenScale, statusPresence_.value());
}

void PinnedItemIcon::handleTap() {
    if (isCommandKeyHeld()) {
        if (fields_.dockSelectionState) fields_.dockSelectionState->toggleItem(fields_.item.id(), fields_.item);
        return;
    }
    if (fields_.dockSelectionState) fields_.dockSelectionState->clear();
    if (fields_.folderClickShowsContents && opensFolderPanel()) {
        toggleFolderPanel();
        return;
    }
    if (fields_.onTap)
        fields_.onTap();
    else
        openDockItem(platform::Platform::current(), fields_.item);
}

void PinnedItemIcon::toggleFolderPanel() {
    if (services_.panels && services_.panels->currentlyDisplayedID() == panelID())
        services_.panels->hide(true);
    else
        showFolderPanel();
}

void PinnedItemIcon::showFolderPanel() {
    if (!services_.panelScreen || !services_.panels || !services_.frameRegistry) return;
    const std::optional<QRectF> frame = services_.frameRegistry->screenFrame(anchorKey(panelID()));
    if (!frame || !fields_.expansionController) return;
    const FolderViewStyle style =
        effectiveFolderViewStyle(folderPath(fields_.item), services_.defaults.get(SettingsKeys::folderViewStyleOverrides()),
                                 services_.defaults.get(SettingsKeys::folderViewStyle()));
    const bool accordion = style == FolderViewStyle::accordion;
    PanelCoordinator::DismissibleShow request;
    request.id = panelID();
    request.anchorPosition = panelAnchorFor(fields_.appearance.dockPosition);
    request.anchorRect = *frame;
    request.crossAxisClampInset = crossAxisClampInset(style, fields_.appearance.dockPosition);
    request.screen = *services_.panelScreen;
    request.expansionController = fields_.expansionController.data();
    request.magnificationCoordinator = fields_.magnificationCoordinator.data();
    request.followsMagnifiedAnchor = fields_.keepMagnificationWithPanels;
    request.isAnchorStillHovered = [hovered = hovered_] { return *hovered; };
    request.retainOriginalFrame = true;
    request.usesBackgroundWindow = !accordion;  // the accordion draws its own
    request.allowsScrolling = true;
    request.onDismiss = [] {};
    const QPointer<PinnedItemIcon> self(this);
    services_.panels->showDismissible(std::move(request), [self, accordion](std::optional<QRectF>) {
        return self ? self->folderPanelContent(accordion) : std::unique_ptr<QWidget>();
    });
}

std::unique_ptr<QWidget> PinnedItemIcon::folderPanelContent(bool accordion) {
    const QPointer<PanelCoordinator> panels = services_.panels;
    std::function<void()> dismiss = [panels] {
        if (panels) panels->hide(true);
    };
    QList<DockItem> items = folderContents().value_or(QList<DockItem>{});
    if (accordion) {
        FanOutArcStack::Environment environment{.panelScreen = services_.panelScreen};
        if (panels) environment.anchorProjection = &panels->anchorProjection();
        return std::make_unique<FolderAccordionFanOutView>(
            FolderAccordionFanOutView::Fields{.items = std::move(items),
                                              .folderPath = folderPath(fields_.item),
                                              .dockPosition = fields_.appearance.dockPosition,
                                              .longPressDelay = fields_.longPressDelay,
                                              .onDismiss = std::move(dismiss)},
            FolderAccordionFanOutView::Services{
                .defaults = services_.defaults,
                .monitor = services_.monitor,
                .environment = std::move(environment),
                .profiles = services_.profiles,
                .iconMemo = services_.iconMemo,
                .panels = panels});
    }
    return std::make_unique<FolderFanOutView>(std::move(items), folderPath(fields_.item), std::move(dismiss),
                                              FolderFanOutView::Context{.monitor = services_.monitor,
                                                                        .accessState = folderAccessState(),
                                                                        .panels = services_.panels,
                                                                        .profiles = services_.profiles,
                                                                        .iconMemo = services_.iconMemo});
}

std::unique_ptr<QWidget> PinnedItemIcon::actionsPanelContent(std::function<void()> dismiss) {
    const QPointer<DockSelectionState> selection = fields_.dockSelectionState;
    if (selection && selection->selectedIds().size() > 1 && selection->selectedIds().contains(fields_.item.id()) &&
        !fields_.profileId.isEmpty() && services_.actions)
        return AppTileActionsPanel::selectionPanel(selection->selectedAppStates(), selection, *services_.actions,
                                                   std::move(dismiss));
    if (selection) selection->clear();
    return actionsPanel(std::move(dismiss)).body();
}

PinnedItemActionsPanel PinnedItemIcon::actionsPanel(std::function<void()> dismiss) {
    const QPointer<PinnedItemIcon> self(this);
    std::function<void()> showContents;
    if (fields_.enableFolderFanOut) showContents = [self] { if (self) self->showFolderPanel(); };
    return PinnedItemActionsPanel{.item = fields_.item,
                                  .folderContents = folderContents(),
                                  .folderAccessState = folderAccessState(),
                                  .onShowFolderContents = std::move(showContents),
                                  .onRemove = fields_.onRemove,
                                  .onDismiss = std::move(dismiss)};
}

void PinnedItemIcon::showActions() {
    RightClickPanelModifier::presentPanel({.anchorId = panelID(),
                                           .dockPosition = fields_.appearance.dockPosition,
                                           .expansionController = fields_.expansionController,
                                           .magnificationCoordinator = fields_.magnificationCoordinator,
                                           .keepsMagnificationLive = fields_.keepMagnificationWithPanels,
                                           .panelContent = RightClickPanelModifier::actionsPanelOf(*this),
                                           .anchorHovered = hovered_},
                                          {services_.panels, services_.frameRegistry, services_.panelScreen});
}

void PinnedItemIcon::paintIcon(QPainter& painter, const QRectF& rect) const {
    const QColor secondary = secondaryColor(systemColorScheme());
    if (folderAccessState() == FolderAccessState::accessible) {
        DockItemIcon::paintContent(painter, fields_.icon, rect, secondary);
        return;
    }
    // An unreadable folder's icon is darkened and faded.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage image((rect.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(painter.renderHints());
        DockItemIcon::paintContent(p, fields_.icon, QRectF(QPointF(0, 0), rect.size()), secondary);
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QColor shade(Qt::black);
        shade.setAlphaF(kDimmedDarkening);
        p.fillRect(QRectF(QPointF(0, 0), rect.size()), shade);
    }
    painter.save();
    painter.setOpacity(painter.opacity() * kDimmedOpacity);
    painter.drawImage(rect.topLeft(), image);
    painter.restore();
}

void PinnedItemIcon::paintStatus(QPainter& painter, const QRectF& core) const {
    const double presence = statusPresence_.value();
    if (presence <= 0) return;
    const FolderStatusBadge badge{drawnStatus_, fields_.appearance.iconSize, fields_.appearance.adornmentTextSize};
    const QString symbol = badge.symbolName();
    if (symbol.isEmpty()) return;
    const double d = badge.diameter();
    const QRectF circle(core.right() - d, core.bottom() - d, d, d);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * std::clamp(presence, 0.0, 1.0));
    const double scale = statusBadgeScale();
    painter.translate(circle.center());
    painter.scale(scale, scale);
    painter.translate(-circle.center());
    painter.setPen(Qt::NoPen);
    // The badge's shadow, one point down.
    painter.setBrush(QColor(0, 0, 0, int(0.35 * 255)));
    painter.drawEllipse(circle.translated(0, 1).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setBrush(QColor(0, 0, 0, int(0.6 * 255)));
    painter.drawEllipse(circle);
    const double side = badge.symbolSide();
    DockItemIcon::paintSymbol(painter, symbol, QRectF(circle.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                              Qt::white);
    painter.restore();
}

bool PinnedItemIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == anchorWidget_) {
        if (event->type() == QEvent::Enter) *hovered_ = true;
        if (event->type() == QEvent::Leave) *hovered_ = false;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace varomint
