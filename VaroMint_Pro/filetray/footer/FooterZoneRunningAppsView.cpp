#include "VaroMint_Pro/filetray/footer/FooterZoneRunningAppsView.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dock/view/observers/DockStateObservers.h"
#include "VaroMint_Pro/filetray/footer/FooterRunningAppsList.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneEmptyHint.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollableStrip.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

namespace varomint {

namespace {

FooterZoneScrollConfiguration stripConfiguration(const FooterZoneRunningAppsView::Inputs& inputs) {
    const FooterRunningAppsAlignment alignment = Defaults::standard().get(SettingsKeys::footerRunningAppsAlignment());
    return {.dockPosition = inputs.appearance.dockPosition,
            .iconSize = inputs.appearance.iconSize,
            .itemSpacing = 2,
            .contentPadding = 4,
            .featherScale = 1.2,
            .showsBackground = inputs.showBackgrounds,
            .fixesCrossAxis = true,
            .leadingSlackFraction = FooterRunningAppsList::leadingSlackFraction(alignment),
            .visibleSlotCount = std::nullopt,
            .slotExtentOverride = std::nullopt};
}

QString emptyMessage() {
    return platform::Platform::current().localizer().localized(QStringLiteral("No running apps"),
                                                               QStringLiteral("Running apps footer page empty state hint"));
}

}  // namespace

FooterZoneRunningAppsView::FooterZoneRunningAppsView(Inputs inputs, Services services, QWidget* parent)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      services_(std::move(services)),
      strip_(new FooterZoneScrollableStrip(stripConfiguration(inputs_), this)) {
    const bool vertical = isVertical(inputs_.appearance.dockPosition);
    setSizePolicy(vertical ? QSizePolicy::Preferred : QSizePolicy::Expanding,
                  vertical ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    if (services_.facade && services_.main)
        observer_ = new TrackedAppsObserver(*services_.facade, *services_.main, [this] { reloadApps(); }, this);
    const Defaults& defaults = Defaults::standard();
    settingWatches_.push_back(defaults.observe(SettingsKeys::runningAppSortOrder(), {.initial = false},
                                               [this](const auto&) { reloadApps(); }));
    // Applied when the page is drawn: at once.
    settingWatches_.push_back(defaults.observe(SettingsKeys::hidePinnedAppsInOpenApps(), {.initial = false},
                                               [this](const auto&) { rebuildTiles(); }));
    settingWatches_.push_back(defaults.observe(SettingsKeys::footerRunningAppsAlignment(), {.initial = false},
                                               [this](const auto&) { strip_->setConfiguration(stripConfiguration(inputs_)); }));
    updateHint();
}

FooterZoneRunningAppsView::~FooterZoneRunningAppsView() {
    for (platform::Subscription& watch : settingWatches_) watch.cancel();
}

void FooterZoneRunningAppsView::setInputs(Inputs inputs) {
    inputs_ = std::move(inputs);
    const bool vertical = isVertical(inputs_.appearance.dockPosition);
    setSizePolicy(vertical ? QSizePolicy::Preferred : QSizePolicy::Expanding,
                  vertical ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    // The hint follows the dock's axis, size and symbol.
    delete hint_;
    hint_ = nullptr;
    strip_->setConfiguration(stripConfiguration(inputs_));
    rebuildTiles();
}

void FooterZoneRunningAppsView::reloadApps() {
    if (!services_.facade) return;
    const Defaults& defaults = Defaults::standard();
    const FooterRunningAppsList::Filter filter{.order = defaults.get(SettingsKeys::runningAppSortOrder()),
                                               .hiddenRunningApps = defaults.get(SettingsKeys::hiddenRunningApps()),
                                               .showWindowlessRunningApps = inputs_.showWindowlessRunningApps,
                                               .tintIconCards = inputs_.tintIconCards,
                                               .iconMetrics = inputs_.iconMetrics};
    quellarix::Quellarix& facade = *services_.facade;
    QList<FooterRunningApp> next = FooterRunningAppsList::runningApps(
        facade.trackedApplications(), filter,
        [&facade](const platform::RunningApplication& app) { return facade.appWindowState(app)->hasWindows(); });
    if (next == apps_) return;
    apps_ = std::move(next);
    ++listChanges_;
    rebuildTiles(true);
}

QList<FooterRunningApp> FooterZoneRunningAppsView::visibleApps() const {
    return FooterRunningAppsList::visibleApps(apps_, Defaults::standard().get(SettingsKeys::hidePinnedAppsInOpenApps()),
                                              inputs_.dockConfig);
}

AppStateIconFields FooterZoneRunningAppsView::appTileFields(const FooterRunningApp& app) const {
    const Defaults& defaults = Defaults::standard();
    DockTileAppearance appearance = inputs_.appearance;
    appearance.enableMagnification = false;
    appearance.magnificationScale = 1;
    return {.state = app.state,
            .appearance = appearance,
            .cardRadius = inputs_.cardRadius,
            .keyboardIndex = -1,
            .pinnedIndex = std::nullopt,
            .navController = inputs_.navController,
            .middleClickAction = IconGestureAction::none,
            .enableWindowPreviews = defaults.get(SettingsKeys::enableWindowPreviews()),
            .showWindowTitleLabels = false,
            .dockPreviewHideOnIconClick = defaults.get(SettingsKeys::dockPreviewHideOnIconClick()),
            .hoverToActivate = false,
            .hoverActivateDelay = defaults.get(SettingsKeys::hoverActivateDelay()),
            .instantHoverWhenPanelOpen = false,
            .keepMagnificationWithPanels = inputs_.keepMagnificationWithPanels,
            .longPressDelay = defaults.get(SettingsKeys::longPressDelay()),
            .magnificationCoordinator = nullptr,
            .iconInsetPadding = inputs_.iconInsetPadding,
            .enhancedRunningIndicators = inputs_.enhancedRunningIndicators,
            .showSingleWindowDot = inputs_.showSingleWindowDot,
            .focusedAppHandleBar = inputs_.focusedAppHandleBar,
            .dimMinimizedIcons = true,
            .minimizedIconDimOpacity = 0.6,
            .enableNotificationBadges = true,
            .dockClickAction = DockClickAction::minimize,
            .singleWindowFallback = SingleWindowFallback::doNothing,
            .enableHoverHaptic = false,
            .enableBounceAnimation = false,
            .cardBackgroundOpacity = inputs_.showBackgrounds ? inputs_.cardBackgroundOpacity : 0,
            .enableIconGestures = false,
            .dockSelectionState = nullptr,
            .idScope = kIdScope};
}

void FooterZoneRunningAppsView::handleHover(const FooterRunningApp& app, bool hovering) {
    if (!inputs_.hoverState) return;
    if (hovering)
        inputs_.hoverState->show(app.state.id, app.state.name);
    else
        inputs_.hoverState->clear(app.state.id, false);
}

void FooterZoneRunningAppsView::clearHoverStatus() {
    DockHoverStatusState* state = inputs_.hoverState;
    if (!state) return;
    // Whatever it shows now goes at once, a pending clear with it.
    if (const std::optional<QString> id = state->itemID()) state->clear(*id, true);
}

AppStateIconView* FooterZoneRunningAppsView::tile(const QString& appId) const { return tiles_.value(appId); }

void FooterZoneRunningAppsView::enter(AppStateIconView& tile) {
    // Scales up from 0.92 about its centre as it fades in, on the reload's spring at the
    // animation speed; at once where the speed allows no animation.
    QPointer<DockIcon> icon(&tile.dockIcon());
    auto progress = std::make_shared<AnimatedValue>(0, [icon](double p) {
        if (icon)
            DockTileLookEffect::of(*icon).setLayer(DockTileLookEffect::Layer::rowTransition,
                                                   {.scale = kEnteringScale + (1 - kEnteringScale) * p, .opacity = p});
    });
    DockTileLookEffect::of(*icon).setLayer(DockTileLookEffect::Layer::rowTransition,
                                           {.scale = kEnteringScale, .opacity = 0});
    progress->spring(1, kReloadSpring);
    entering_.insert(tile.fields().state.id, std::move(progress));
}

QList<AppStateIconView*> FooterZoneRunningAppsView::leavingTiles() const {
    QList<AppStateIconView*> out;
    for (const auto& leaving : leaving_)
        if (leaving->tile) out.append(leaving->tile);
    return out;
}

void FooterZoneRunningAppsView::leave(AppStateIconView& tile) {
    // Shrinks to 0.92 about its centre as it fades out, from wherever its entrance had got to;
    // meanwhile clicks and drops go past it.
    tile.setAttribute(Qt::WA_TransparentForMouseEvents);
    auto leaving = std::make_unique<Leaving>();
    leaving->tile = &tile;
    leaving->animation = std::make_unique<Animation>();
    if (const auto entering = entering_.value(tile.fields().state.id)) leaving->progress = entering->value();
    entering_.remove(tile.fields().state.id);
    Leaving* raw = leaving.get();
    QPointer<DockIcon> icon(&tile.dockIcon());
    const auto look = [raw, icon] {
        if (icon)
            DockTileLookEffect::of(*icon).setLayer(DockTileLookEffect::Layer::rowTransition,
                                                   {.scale = kEnteringScale + (1 - kEnteringScale) * raw->progress,
                                                    .opacity = raw->progress});
    };
    look();
    leaving_.push_back(std::move(leaving));
    springTo(*raw->animation, kReloadSpring, raw->progress, 0, look, [this, raw] {
        strip_->removeLeavingTile(raw->tile);
        std::erase_if(leaving_, [raw](const auto& l) { return l.get() == raw; });
    });
}

void FooterZoneRunningAppsView::rebuildTiles(bool reloaded) {
    QList<QWidget*> ordered;
    QHash<QString, QPointer<AppStateIconView>> kept;
    if (services_.facade && services_.main) {
        for (const FooterRunningApp& app : visibleApps()) {
            AppStateIconFields fields = appTileFields(app);
            AppStateIconView* view = tiles_.value(app.id());
            if (view) {
                view->setFields(std::move(fields));
            } else {
                AppStateIconUnits units = services_.appUnits ? services_.appUnits(fields) : AppStateIconUnits{};
                // The footer's hover status follows the tile as well as the tile's own hover units.
                units.hoverChanged = [this, inner = std::move(units.hoverChanged)](AppStateIconView& tile,
                                                                                   bool hovering) {
                    if (inner) inner(tile, hovering);
                    handleHover(FooterRunningApp{tile.fields().state}, hovering);
                };
                view = new AppStateIconView(std::move(fields), std::move(units), *services_.facade, *services_.main,
                                            services_.environment, strip_);
                view->dockIcon().setFrameRegistry(services_.frameRegistry);
                if (reloaded) enter(*view);
            }
            kept.insert(app.id(), view);
            ordered.append(view);
        }
    }
    // Only a reload's changes animate, and only where the speed allows animation.
    QList<QWidget*> leaving;
    const bool animates = reloaded && scaledSpring(kReloadSpring, currentAnimationSpeed());
    for (auto it = tiles_.cbegin(); it != tiles_.cend(); ++it)
        if (it.value() && kept.value(it.key()) != it.value() && animates) leaving.append(it.value());
    tiles_ = std::move(kept);
    for (QWidget* tile : leaving) leave(*static_cast<AppStateIconView*>(tile));
    for (auto it = entering_.begin(); it != entering_.end();) it = tiles_.contains(it.key()) ? std::next(it) : entering_.erase(it);
    strip_->setTiles(ordered, leaving);
    updateHint();
}

void FooterZoneRunningAppsView::updateHint() {
    const bool empty = tiles_.isEmpty();
    if (empty && !hint_) {
        hint_ = new FooterZoneEmptyHint(inputs_.pageSymbol, emptyMessage(), inputs_.appearance.iconSize,
                                        inputs_.appearance.dockPosition, this);
        hint_->setGeometry(rect());
        hint_->show();
        hint_->raise();
    } else if (!empty && hint_) {
        delete hint_;
        hint_ = nullptr;
    }
}

QSize FooterZoneRunningAppsView::sizeHint() const { return strip_->sizeHint(); }

void FooterZoneRunningAppsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        reloadApps();
    }
}

void FooterZoneRunningAppsView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (shown_ && !isVisible()) {
        shown_ = false;
        clearHoverStatus();
    }
}

void FooterZoneRunningAppsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    strip_->setGeometry(rect());
    if (hint_) hint_->setGeometry(rect());
}

}  // namespace varomint
