#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/icons/DockHoverTooltipAnchor.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverCardBackground.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverIndicator.h"
#include "VaroMint_Pro/ui/background/CardGlimmerEnvironment.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationNearestSignal.h"
#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionStore.h"
#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionCapture.h"
#include "VaroMint_Pro/dock/view/DockContentScaler.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceServiceProtocol.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeControllerScroll.h"
#include "VaroMint_Pro/ui/EdgeAccessoryLayout.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/background/WidgetCardCustomBackground.h"
#include "VaroMint_Pro/weather/WeatherPrefetch.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetCatalogue.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetDefinition.h"
#include "VaroMint_Pro/widgets/content/WidgetContent.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/panels/WidgetPanelPresenter.h"
#include "VaroMint_Pro/widgets/stack/WidgetAutoReturnTimer.h"
#include "VaroMint_Pro/widgets/stack/EdgePressArea.h"
#include "VaroMint_Pro/widgets/stack/WidgetClickActions.h"
#include "VaroMint_Pro/widgets/stack/WidgetContentScaleView.h"
#include "VaroMint_Pro/widgets/stack/WidgetPageAnimator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackGeometry.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackIndicatorValues.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackInteraction.h"
#include "VaroMint_Pro/widgets/stack/MagnificationAwareCountdownIndicator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackDotsPageIndicator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackPageIndicator.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackTooltip.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kPressedScale = 0.92;
constexpr SpringCurve kPressSpring{0.15, 0.6};
constexpr double kBadgeSize = 6;
constexpr double kIndicatorGap = 4;
constexpr double kLongPressSlop = 6;  // points a press may move and stay a long press
constexpr double kEdgePressExtent = 20;  // points beyond the tile towards the screen edge that take presses

QSize ceilSize(QSizeF size) { return {int(std::ceil(size.width())), int(std::ceil(size.height()))}; }

// The filled accent dot of a plug-in widget with an update.
class UpdateBadge : public QWidget {
public:
    explicit UpdateBadge(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        resize(int(kBadgeSize), int(kBadgeSize));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QColor accent = resolvedAccentColor();
        accent.setAlphaF(1);
        p.setBrush(accent);
        p.drawEllipse(QRectF(rect()));
    }
};

}  // namespace

// One page of the tile at the layout size: the card behind the widget's content (card style) or
// the content alone (dot style), and the update badge over it.
// Paints nothing itself.
class WidgetStackView::Page : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
public:
    Page(WidgetStackView& tile, const WidgetStackContext& context, QWidget* parent) : QWidget(parent), tile_(tile) {
        setAttribute(Qt::WA_TranslucentBackground);
        const WidgetStackTileFields& f = tile.fields_;
        const WidgetStackSettings& s = f.settings;
        const QString typeId = context.activeTypeId();
        setObjectName(WidgetContent::identity(typeId, s.marketplaceGeneration));
        const double radius = WidgetStackGeometry::cardCornerRadius(f.iconSize, tile.services_.cardCornerRadiusExtra);
        card_ = s.stackStyle == WidgetStackStyle::card;
        if (card_) {
            if (s.cardBackgroundFill == WidgetCardBackgroundFill::standard) {
                background_ = new DockIconHoverCardBackground(tile.hoverState_,
                                                              {.useCardStyle = true,
                                                               .iconState = DockIconState::running,
                                                               .cardState = DockCardState::auxiliary,
                                                               .cornerRadius = radius,
                                                               .dockPosition = f.dockPosition,
                                                               .opacityScale = s.cardBackgroundOpacity},
                                                              this);
            } else {
                auto* custom = new WidgetCardCustomBackground({.fill = s.cardBackgroundFill,
                                                               .color = s.cardBackgroundColor,
                                                               .imagePath = s.cardBackgroundImagePath,
                                                               .imageScale = s.cardBackgroundImageScale,
                                                               .opacity = s.cardCustomBackgroundOpacity,
                                                               .cornerRadius = radius},
                                                              tile.hoverState_->isHovered(), this);
                connect(tile.hoverState_, &DockIconHoverState::isHoveredChanged, custom,
                        &WidgetCardCustomBackground::setHovered);
                background_ = custom;
            }
            background_->setAttribute(Qt::WA_TransparentForMouseEvents);
            card_glimmer::setEnabled(*this, s.cardGlimmer);
        } else {
            // The dot style marks the tile as a running application with one window does.
            const DockIndicator dot{.style = DockIndicator::Style::windowIndicator,
                                    .isHovered = tile.hoverState_->isHovered(),
                                    .state = DockIconState::running,
                                    .windowCount = 1,
                                    .iconSize = std::max(f.iconSize, WidgetStackGeometry::kDesignExtent),
                                    .position = f.dockPosition,
                                    .focusedAppHandleBar = false};
            dot_ = new DockIconHoverIndicator(tile.hoverState_, dot, this);
            dot_->setAttribute(Qt::WA_TransparentForMouseEvents);
            edge_ = f.dockPosition;
            dotLength_ = dot.iconSize;
        }
        // Plug-ins and the weather draw to the card's edge; the rest keep off it.
        const bool flush = typeId == u"weather" || isPluginWidget(typeId, tile.marketplace_);
        padding_ = card_ && !flush ? WidgetStackGeometry::kCardPadding : 0;
        const QSizeF layout = tile.layoutSize();
        const QSizeF inner(layout.width() - 2 * padding_, layout.height() - 2 * padding_);
        content_ = WidgetContent::make(typeId, context.activeInstance, isVertical(f.dockPosition), inner,
                                       contentServices(tile), nullptr);
        contentName_ = content_->objectName();
        const double scale = context.activeInstance ? context.activeInstance->contentScale : 1.0;
        if (scale != 1 && scale > 0 && std::isfinite(scale)) {
            // Drawn smaller or larger about its centre; the frame keeps its size.
            shown_ = new WidgetContentScaleView(scale, content_, this);
        } else {
            content_->setParent(this);
            shown_ = content_;
        }
        // Only a live content that asks for the pointer gets it; presses it leaves go on to the tile.
        shown_->setAttribute(Qt::WA_TransparentForMouseEvents,
                             shown_ != content_ || !content_->property(kWidgetContentTakesPointerInput).toBool());
        if (shown_ == content_ && content_->property(kWidgetContentTakesPointerInput).toBool() &&
            content_->property(kWidgetContentSharesPresses).toBool())
            content_->installEventFilter(&tile);
        compact_ = WidgetStackGeometry::usesCompactQuickActions(typeId, s.actionButtonConfig);
        vertical_ = isVertical(f.dockPosition);
        if (context.activeWidgetId && s.widgetIdsWithUpdates.contains(*context.activeWidgetId)) badge_ = new UpdateBadge(this);
        resize(ceilSize(layout));
    }

    QWidget* content() const { return content_; }
    void drawSelf(QPainter&, const QRegion&) override {}

    // The tile's services with what the quick actions widget reads of the stack.
    static WidgetContentServices contentServices(WidgetStackView& tile) {
        WidgetContentServices services = tile.services_.content;
        const WidgetStackSettings& s = tile.fields_.settings;
        WidgetContentServices::QuickActions& q = services.quickActions;
        q.config = s.actionButtonConfig;
        q.showBackgrounds = s.showActionButtonBackgrounds;
        q.buttonSpacing = s.actionButtonSpacing;
        const QPointer<WidgetStackView> self(&tile);
        q.didParentLongPress = [self] { return self && self->interaction_ && self->interaction_->didLongPress(); };
        q.hoveredButtonName = {.get = [self] { return self ? self->controlPanelHoveredButton() : std::nullopt; },
                               .set = [self](const std::optional<QString>& name) {
                                   if (self) self->setControlPanelHoveredButton(name);
                               }};
        return services;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        const QRectF r = rect();
        if (background_) background_->setGeometry(rect());
        QRectF inner = r.adjusted(padding_, padding_, -padding_, -padding_);
        if (compact_ && shown_->sizeHint().isValid()) {
            // Only the extent across the dock is fixed; along it the buttons take what they need.
            const QSizeF hint = shown_->sizeHint();
            const QSizeF size = vertical_ ? QSizeF(inner.width(), std::min(hint.height(), inner.height()))
                                          : QSizeF(std::min(hint.width(), inner.width()), inner.height());
            QRectF centred(QPointF(), size);
            centred.moveCenter(inner.center());
            inner = centred;
        }
        if (shown_) shown_->setGeometry(inner.toAlignedRect());
        if (dot_) {
            // The strip lies along the page's side that faces the screen edge.
            const double t = DockIndicator::kThickness;
            QRectF strip;
            switch (edge_) {
            case DockPosition::bottom: strip = QRectF(r.center().x() - dotLength_ / 2, r.bottom() - t, dotLength_, t); break;
            case DockPosition::top: strip = QRectF(r.center().x() - dotLength_ / 2, r.top(), dotLength_, t); break;
            case DockPosition::left: strip = QRectF(r.left(), r.center().y() - dotLength_ / 2, t, dotLength_); break;
            case DockPosition::right: strip = QRectF(r.right() - t, r.center().y() - dotLength_ / 2, t, dotLength_); break;
            }
            dot_->setGeometry(strip.toAlignedRect());
            dot_->raise();
        }
        if (badge_) {
            // At the top-trailing corner, pushed (2, -2) outwards but kept on the page.
            QRectF b(r.right() - kBadgeSize + 2, r.top() - 2, kBadgeSize, kBadgeSize);
            b.moveRight(std::min(b.right(), r.right()));
            b.moveTop(std::max(b.top(), r.top()));
            badge_->setGeometry(b.toAlignedRect());
            badge_->raise();
        }
        QWidget::resizeEvent(event);
    }

private:
    WidgetStackView& tile_;
    bool card_ = false;
    bool compact_ = false;
    bool vertical_ = false;
    double padding_ = 0;
    QWidget* background_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* shown_ = nullptr;
    QWidget* badge_ = nullptr;
    QWidget* dot_ = nullptr;
    DockPosition edge_ = DockPosition::bottom;
    double dotLength_ = 0;
    QString contentName_;
};

WidgetStackView::WidgetStackView(WidgetStackTileFields fields, Services services, WidgetMarketplace& marketplace,
                                 QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), services_(std::move(services)), marketplace_(marketplace) {
    services_.content.marketplace = &marketplace_;
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setObjectName(tileID());
    hoverState_ = new DockIconHoverState(this);
    nearest_ = new MagnificationNearestSignal(this);
    platform::Queue& main = services_.main ? *services_.main : platform::Platform::current().executor().main();
    timer_ = new WidgetAutoReturnTimer(main, this);
    if (!services_.binding.get) {
        // A tile without a binding shows the stack it was built with.
        auto held = std::make_shared<WidgetStackConfig>(fields_.stack);
        services_.binding = {.get = [held] { return *held; }, .set = [held](const WidgetStackConfig& c) { *held = c; }};
    }
    pages_ = std::make_unique<WidgetStackPages>(
        services_.binding, isVertical(fields_.dockPosition), marketplace_,
        WidgetStackPages::Countdown{.start = [timer = timer_](double s) { if (timer) timer->start(s); },
                                    .cancel = [timer = timer_] { if (timer) timer->cancel(); }},
        [] { return currentAnimationSpeed(); });
    pages_->setAutoReturnDelay(fields_.settings.autoReturnDelay);
    pages_->setPageChanged([this](qint64, qint64, std::optional<SpringCurve> spring) { pageChanged(spring); });

    host_ = new QWidget(this);
    host_->setAttribute(Qt::WA_TranslucentBackground);
    buildAnimator();
    layoutChildren();

    pressArea_ = new EdgePressArea(this, [this] { return fields_.dockPosition; }, kEdgePressExtent);
    new FrameCapture(this, tileID(), services_.frameRegistry);
    dropExclusion_ = new DropReceiverExclusionCapture(this, services_.dropExclusionStore, fields_.stack.id);
    updateDropExclusion();

    panel_ = std::make_unique<WidgetPanelPresenter>(
        WidgetPanelPresenter::Tile{.stackId = fields_.stack.id,
                                   .dockPosition = fields_.dockPosition,
                                   .longPressDelay = fields_.settings.longPressDelay,
                                   .keepMagnificationWithPanels = fields_.keepMagnificationWithPanels,
                                   .stack = services_.binding.get,
                                   .setStack = services_.binding.set},
        WidgetPanelPresenter::Services{.panels = services_.panels,
                                       .frameRegistry = services_.frameRegistry,
                                       .panelScreen = services_.panelScreen,
                                       .tileScreen = services_.tileScreen,
                                       .expansionController = services_.content.expansionController,
                                       .magnificationCoordinator = fields_.magnificationCoordinator,
                                       .hoverState = hoverState_,
                                       .fileTrayState = services_.content.fileTrayState,
                                       .trashMonitor = services_.content.trashMonitor,
                                       .hasMediaService = bool(services_.content.mediaService),
                                       .hasMedia = [media = services_.content.mediaService] { return media && media->hasMedia(); },
                                       .builders = services_.builders,
                                       .marketplace = &marketplace_});
    auto clicks = std::make_shared<WidgetClickActions>(WidgetClickActions::Services{
        .marketplace = &marketplace_,
        .media = WidgetMediaAccess::of(services_.content.mediaService),
        .expansionController = services_.content.expansionController,
        .openPanel = [this] { panel_->openPanel(context().activeInstance); },
        .openCalendarApp = services_.openCalendarApp,
        .actionURL = [](const QString& typeId) -> std::optional<QUrl> {
            const std::optional<WidgetDefinition> definition = builtInWidgetDefinition(typeId);
            return definition ? definition->actionURL : std::nullopt;
        }});
    interaction_ = std::make_unique<WidgetStackInteraction>(
        WidgetStackInteraction::Tile{
            .stackId = fields_.stack.id,
            .displayableInstances = [this] { return context().instances; },
            .activeIndex = [this] { return int(context().activeIndex); },
            .setActiveIndex = [this](int index) { setActiveIndex(index, true); },
            .tooltipText = [this] { return tooltipText(); },
            .isBeingDragged = [this] { return services_.isBeingDragged && services_.isBeingDragged(); },
            .settings = [this] { return fields_.settings; }},
        WidgetStackInteraction::Services{
            .scrollRouter = services_.scrollRouter,
            .hoverState = hoverState_,
            .magnificationCoordinator = fields_.magnificationCoordinator,
            .volume = services_.content.volume ? std::make_shared<VolumeControllerScroll>(*services_.content.volume)
                                               : nullptr,
            .marketplace = &marketplace_,
            .hasPanel = [this](const QString& typeId) { return panel_->hasPanel(typeId); },
            .openPanel = [this] { panel_->openPanel(context().activeInstance); },
            .isTilePanelShown = [this] { return panel_->isTilePanelShown(); },
            .isAnyPanelShown = [this] { return panel_->isAnyPanelShown(); },
            .hidePanel = [this] { panel_->hideSharedPanel(); },
            .performClick = [clicks](const QString& typeId, const std::optional<WidgetInstance>& active) {
                clicks->perform(typeId, active);
            },
            .prefetchWeather = [service = services_.content.weatherService](const WidgetInstance& weather) {
                if (!service) return;
                const WeatherSettings* own = weather.builtInSettings ? weather.builtInSettings->as<WeatherSettings>() : nullptr;
                prefetchWeatherForecast(platform::Platform::current(), service, own ? *own : WeatherSettings{});
            }});
    connect(hoverState_, &DockIconHoverState::isHoveredChanged, this, [this] {
        contentChanged();
        emit tooltipChanged();
    });
    connect(nearest_, &MagnificationNearestSignal::valueChanged, this, &WidgetStackView::tooltipChanged);
    // While the volume is scrolled the tooltip shows it.
    if (VolumeController* volume = services_.content.volume)
        connect(volume, &VolumeController::changed, this, &WidgetStackView::tooltipMayHaveChanged);
    // A now-playing tile's tooltip shows the current track.
    if (MediaServiceProtocol* media = services_.content.mediaService.get())
        connect(media, &MediaServiceProtocol::currentMediaChanged, this, [this] {
            tooltipMayHaveChanged();
            if (context().activeTypeId() == u"nowPlaying") emit tooltipChanged();
        });
    // Installing or removing a plug-in changes what the stack can show.
    connect(&marketplace_, &WidgetMarketplace::loadedProvidersChanged, this, [this] {
        if (animator_) animator_->reloadPage();
        updateIndicator();
        contentChanged();
    });
    lastTooltip_ = tooltipText();
}

WidgetStackView::~WidgetStackView() {
    repaint_.stop();
    press_.stop();
    cancelLongPress();
    // The interaction's claims and panels go before the objects they point at.
    interaction_.reset();
}

QString WidgetStackView::tileID(QStringView stackId) { return QStringLiteral("widgetStack-") + stackId.toString(); }
QString WidgetStackView::scrollOwnerID(QStringView stackId) { return QStringLiteral("widgetStackScroll-") + stackId.toString(); }
QString WidgetStackView::tileID() const { return tileID(fields_.stack.id); }
QString WidgetStackView::scrollOwnerID() const { return scrollOwnerID(fields_.stack.id); }

DockIconHoverState& WidgetStackView::hoverState() const { return *hoverState_; }
WidgetAutoReturnTimer& WidgetStackView::autoReturnTimer() const { return *timer_; }
WidgetStackInteraction* WidgetStackView::interaction() const { return interaction_.get(); }
const WidgetPanelPresenter& WidgetStackView::panelPresenter() const { return *panel_; }
WidgetPageAnimator* WidgetStackView::pageAnimator() const { return animator_; }
WidgetStackPageIndicator* WidgetStackView::pageIndicator() const { return indicator_; }

QWidget* WidgetStackView::pageContentWidget() const {
    auto* page = animator_ ? dynamic_cast<Page*>(animator_->page()) : nullptr;
    return page ? page->content() : nullptr;
}

QSizeF WidgetStackView::tileSize() const {
    return WidgetStackGeometry::tileSize(fields_.stack.slotSize, fields_.dockPosition, fields_.iconSize);
}

QSizeF WidgetStackView::layoutSize() const {
    return WidgetStackGeometry::layoutSize(fields_.stack.slotSize, fields_.dockPosition, fields_.iconSize);
}

QString WidgetStackView::contentIdentity() const {
    return WidgetContent::identity(context().activeTypeId(), fields_.settings.marketplaceGeneration);
}

namespace {

// The volume the tooltip shows while it is being scrolled.
std::optional<WidgetStackTooltip::VolumeScroll> volumeScrollTooltip(const VolumeController* volume) {
    if (!volume || !volume->isScrollActive()) return std::nullopt;
    return WidgetStackTooltip::VolumeScroll{volume->symbolName(), volume->volume()};
}

}  // namespace

QString WidgetStackView::tooltipText() const {
    const WidgetContentServices& content = services_.content;
    WidgetStackTooltip::Sources sources{
        .volumeScroll = volumeScrollTooltip(content.volume),
        .mediaHasTrack = content.mediaService && content.mediaService->hasMedia(),
        .controlPanelHoveredButton = controlPanelHoveredButton_,
        .hasAudioService = bool(content.audioService),
        .definitionName = [this](const QString& typeId) -> std::optional<QString> {
            const std::optional<WidgetDefinition> definition = widgetDefinition(typeId, marketplace_);
            return definition ? std::optional(definition->name) : std::nullopt;
        }};
    if (content.audioService)
        if (const std::optional<AudioDevice> output = content.audioService->defaultOutputDevice())
            sources.defaultOutputDeviceName = output->name;
    if (content.fileTrayState) sources.fileTrayStoredFiles = content.fileTrayState->storage().storedFiles().size();
    return WidgetStackTooltip::text(context(), sources);
}

MagnificationNearestSignal& WidgetStackView::nearestSignal() const { return *nearest_; }

std::optional<TooltipData> WidgetStackView::tooltip() const {
    // The dock asks every tile on each hover change: the text, which asks the audio, media and
    // tray services, is made only for the stack that shows it.
    if (!hoverState_->isHovered()) return std::nullopt;
    const MediaServiceProtocol* media = services_.content.mediaService.get();
    const MediaInfo* track = media ? &media->currentMedia() : nullptr;
    const DockHoverTooltipAnchor anchor{.name = tooltipText(),
                                        .iconSize = fields_.iconSize,
                                        .maxScale = fields_.tileScale,
                                        .mediaInfo = WidgetStackTooltip::mediaInfo(
                                            context(), {.volumeScroll = volumeScrollTooltip(services_.content.volume)},
                                            track),
                                        .isEnabled = true,
                                        .anchorId = tileID(),
                                        .isMagnified = [nearest = nearest_] { return nearest && nearest->value(); }};
    const QWidget* w = window();
    return anchor.tooltip(hoverState_->isHovered(), QRectF(QPointF(mapTo(w, QPoint(0, 0))), QSizeF(size())));
}

bool WidgetStackView::showsUpdateBadge() const {
    const WidgetStackContext c = context();
    return c.activeWidgetId && fields_.settings.widgetIdsWithUpdates.contains(*c.activeWidgetId);
}

void WidgetStackView::setControlPanelHoveredButton(std::optional<QString> title) {
    if (controlPanelHoveredButton_ == title) return;
    controlPanelHoveredButton_ = std::move(title);
    tooltipMayHaveChanged();
}

void WidgetStackView::setFields(WidgetStackTileFields fields) {
    const bool rebuilds = fields.settings != fields_.settings || fields.iconSize != fields_.iconSize ||
                          fields.stack.slotSize != fields_.stack.slotSize ||
                          fields.stack.widgetInstances != fields_.stack.widgetInstances;
    const bool relayout = fields.iconSize != fields_.iconSize || fields.stack.slotSize != fields_.stack.slotSize;
    fields_ = std::move(fields);
    pages_->setAutoReturnDelay(fields_.settings.autoReturnDelay);
    pages_->refresh();
    if (relayout) {
        layoutChildren();
        updateGeometry();
    }
    if (rebuilds) {
        // A new generation of plug-ins or another look: every page is made anew.
        buildAnimator();
        layoutChildren();
    }
    updateIndicator();
    updateDropExclusion();
    tooltipMayHaveChanged();
    contentChanged();
}

QWidget* WidgetStackView::pageContent(qint64 index, QWidget* parent) {
    return new Page(*this, makeContext(index), parent);
}

void WidgetStackView::buildAnimator() {
    delete animator_.data();
    const WidgetStackContext c = context();
    builtIdentity_ = contentIdentity();
    builtGeneration_ = fields_.settings.marketplaceGeneration;
    if (c.instances.isEmpty()) {
        // Nothing to show: the tile draws nothing at all.
        updateIndicator();
        return;
    }
    animator_ = new WidgetPageAnimator(
        c.activeIndex, [this](qint64 index, QWidget* parent) { return pageContent(index, parent); }, host_);
    animator_->show();
    updateIndicator();
}

void WidgetStackView::layoutChildren() {
    const QSizeF layout = layoutSize();
    const WidgetStackSlotSize slot = fields_.stack.slotSize;
    const DockPosition edge = fields_.dockPosition;
    const DockContentScaler scaler{
        .designExtent = WidgetStackGeometry::kDesignExtent,
        .effectiveExtent = fields_.iconSize,
        .frame = [slot, edge](double e) { return WidgetStackGeometry::tileSize(slot, edge, e); }};
    // Below the design size the pages are drawn scaled from their layout, the pointer handed on
    // to where they are drawn; at it or above they stand in the tile themselves.
    if (scaler.geometry().scale < 1) {
        if (!scaler_) {
            scaler_ = new DockContentScalerView(scaler, host_, this);
            scaler_->show();
        }
        scaler_->setScaler(scaler);
    } else if (scaler_) {
        scaler_->handContentTo(*this);
        delete scaler_.data();
        host_->show();
    }
    host_->resize(ceilSize(layout));
    if (animator_) animator_->setGeometry(0, 0, host_->width(), host_->height());
    QWidget* shown = scaler_ ? static_cast<QWidget*>(scaler_.data()) : host_.data();
    const QSize size = scaler_ ? scaler_->sizeHint() : host_->size();
    shown->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    updateIndicator();
}

void WidgetStackView::updateIndicator() {
    const WidgetStackContext c = context();
    const WidgetStackConfig s = pages_->stack();
    const WidgetStackIndicatorValues v =
        WidgetStackIndicatorValues::make(c, s, fields_.settings.pageIndicatorStyle, isVertical(fields_.dockPosition));
    if (!v.isPlaced) {
        delete indicator_.data();
        return;
    }
    WidgetStackPageIndicator::Fields f{.style = v.style,
                                       .count = v.count,
                                       .activeIndex = v.activeIndex,
                                       .primaryIndex = v.primaryIndex,
                                       .isVerticalDock = v.isVerticalDock,
                                       .transitionDirection = pages_->pageTransitionDirection(),
                                       .autoReturnTimer = timer_,
                                       .dockBackgroundRadius = fields_.dockBackgroundRadius,
                                       .sizeBarsInsideDockContainer = fields_.sizeBarsInsideDockContainer,
                                       .dockFrameStore = services_.dockFrameStore,
                                       .iconSize = std::max(fields_.iconSize, WidgetStackGeometry::kDesignExtent),
                                       .magnificationCoordinator = fields_.magnificationCoordinator,
                                       .hoverState = hoverState_,
                                       .isEnabled = v.isEnabled};
    if (indicator_)
        indicator_->setFields(f);
    else
        indicator_ = new WidgetStackPageIndicator(f, host_);
    indicator_->setAttribute(Qt::WA_TransparentForMouseEvents);
    using Edge = EdgeAccessoryLayout::Edge;
    const bool vertical = isVertical(fields_.dockPosition);
    const EdgeAccessoryLayout layout{
        .edge = vertical ? (fields_.indicatorOnLeadingEdge ? Edge::top : Edge::bottom)
                         : (fields_.indicatorOnLeadingEdge ? Edge::leading : Edge::trailing),
        .gap = kIndicatorGap,
        .reservesAccessorySpace = false};
    const QRectF bounds(QPointF(), host_->size());
    const QSizeF hint = indicator_->sizeHint();
    const auto page = [bounds](const EdgeAccessoryLayout::Proposal&) { return bounds.size(); };
    const auto accessory = [hint](const EdgeAccessoryLayout::Proposal&) { return hint; };
    const EdgeAccessoryLayout::Placement placed = layout.place(bounds, {page, accessory});
    if (placed.accessory) {
        // Laid beside the page but kept on the tile, which draws nothing beyond its bounds.
        QRectF frame = placed.accessory->frame;
        frame.moveRight(std::min(frame.right(), bounds.right()));
        frame.moveBottom(std::min(frame.bottom(), bounds.bottom()));
        frame.moveLeft(std::max(frame.left(), bounds.left()));
        frame.moveTop(std::max(frame.top(), bounds.top()));
        indicator_->setGeometry(frame.toAlignedRect());
    }
    indicator_->show();
    indicator_->raise();
}

void WidgetStackView::updateDropExclusion() {
    dropExclusion_->setActive(WidgetDefinition::dropTargetWidgetIds().contains(context().activeTypeId()));
}

void WidgetStackView::pageChanged(std::optional<SpringCurve> spring) {
    if (contentIdentity() != builtIdentity_ && !animator_) buildAnimator();
    if (animator_) {
        if (spring) {
            animator_->setActiveIndex(context().activeIndex);
            repaintWhile(spring->settlingTime());
        } else {
            // At once: the page is made for the new index without a transition.
            buildAnimator();
            layoutChildren();
        }
    }
    builtIdentity_ = contentIdentity();
    updateIndicator();
    updateDropExclusion();
    tooltipMayHaveChanged();
    contentChanged();
}

void WidgetStackView::repaintWhile(double seconds) {
    // The scaled page is a picture of the pages: it is drawn anew on every frame of a change.
    repaint_.start(varomint::seconds(seconds), [](double linear) { return linear; },
                   [self = QPointer<WidgetStackView>(this)](double) {
                       if (self) self->contentChanged();
                   },
                   [self = QPointer<WidgetStackView>(this)] {
                       if (self) self->contentChanged();
                   });
}

void WidgetStackView::contentChanged() {
    if (scaler_) redraw(*scaler_);
}

void WidgetStackView::tooltipMayHaveChanged() {
    const QString text = tooltipText();
    if (text == lastTooltip_) return;
    lastTooltip_ = text;
    if (interaction_) interaction_->tooltipTextChanged(text);
    emit tooltipChanged();
}

void WidgetStackView::setPressed(bool pressed) {
    const double target = pressed ? 1.0 : 0.0;
    double& value = pressProgress_;
    springTo(press_, kPressSpring, value, target, [this] {
        pressScale_ = 1 - (1 - kPressedScale) * pressProgress_;
        // Drawn on the pages' host, not on the tile, which its magnification draws a picture of
        // (Qt draws a widget's effect inside another's picture unreliably); a scaled tile draws
        // its host inside the scaler's own effect, so there the tile takes it.
        QWidget& drawnOn = scaler_ ? static_cast<QWidget&>(*this) : *host_;
        DockTileLookEffect::of(drawnOn).setLayer(DockTileLookEffect::Layer::press, {.scale = pressScale_});
    });
}

QSize WidgetStackView::sizeHint() const { return ceilSize(tileSize()); }

QRectF WidgetStackView::pressArea() const { return pressArea_->area(); }

void WidgetStackView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (appeared_) return;
    appeared_ = true;
    pages_->handleAppear();
    timer_->setOnReturn([self = QPointer<WidgetStackView>(this)] {
        if (self) self->pages_->returnToPrimary();
    });
}

void WidgetStackView::hideEvent(QHideEvent* event) {
    if (interaction_) interaction_->handleDisappear();
    QWidget::hideEvent(event);
}

void WidgetStackView::paintEvent(QPaintEvent*) {}

void WidgetStackView::resizeEvent(QResizeEvent* event) {
    layoutChildren();
    QWidget::resizeEvent(event);
}

// A hovered tile that moves carries its tooltip's anchor along.
void WidgetStackView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (hoverState_->isHovered()) emit tooltipChanged();
}

void WidgetStackView::cancelLongPress() {
    longPress_.cancel();
    longPress_ = {};
}

void WidgetStackView::beginPress(QPointF at) {
    pressAt_ = at;
    setPressed(true);
    if (interaction_) interaction_->handlePressing(true);
    cancelLongPress();
    platform::Queue& main = services_.main ? *services_.main : platform::Platform::current().executor().main();
    longPress_ = main.postAfter(varomint::seconds(fields_.settings.longPressDelay),
                                [self = QPointer<WidgetStackView>(this)] {
                                    if (!self) return;
                                    self->longPress_ = {};
                                    if (self->interaction_) self->interaction_->handleLongPress();
                                });
}

void WidgetStackView::followPress(QPointF at) {
    if (longPress_.isValid() && QLineF(pressAt_, at).length() > kLongPressSlop) cancelLongPress();
}

void WidgetStackView::endPress() {
    cancelLongPress();
    setPressed(false);
    if (interaction_) interaction_->handlePressing(false);
}

// A content that takes its own clicks still lets the tile count a long press on it.
bool WidgetStackView::eventFilter(QObject* watched, QEvent* event) {
    auto* content = qobject_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    if (content && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mapFromGlobal(mouse->globalPosition());
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) beginPress(at);
        else if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) followPress(at);
        else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) endPress();
    }
    return QWidget::eventFilter(watched, event);
}

void WidgetStackView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (interaction_) interaction_->handleRightClick();
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    beginPress(event->position());
    event->accept();
}

void WidgetStackView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) followPress(event->position());
    QWidget::mouseMoveEvent(event);
}

void WidgetStackView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    endPress();
    const bool inside = pressArea().contains(event->position());
    if (interaction_ && inside) interaction_->handleTap();
    event->accept();
}

void WidgetStackView::enterEvent(QEnterEvent* event) {
    if (interaction_) interaction_->handleHover(true);
    QWidget::enterEvent(event);
}

void WidgetStackView::leaveEvent(QEvent* event) {
    if (interaction_) interaction_->handleHover(false);
    QWidget::leaveEvent(event);
}

}  // namespace varomint
