#include "VaroMint_Pro/dock/view/controls/PagedDockControl.h"

#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dock/icons/DockHoverActivation.h"
#include "VaroMint_Pro/dock/icons/DockHoverTooltipAnchor.h"
#include "VaroMint_Pro/dock/icons/DockPressEffect.h"
#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/scroll/IndicatorStrip.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollOverlay.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollPickerView.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"
#include "VaroMint_Pro/ui/HapticFeedback.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

PagedDockControl::PagedDockControl(Fields fields, Callbacks callbacks, Picker picker, Display display, Paging paging,
                                   QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), callbacks_(std::move(callbacks)), picker_(std::move(picker)),
      display_(std::move(display)), state_(std::make_shared<PagedScrollState>()),
      hoverState_(new DockIconHoverState(this)), tileProbe_(new QWidget(this)), pressEffect_(new DockPressEffect(this)),
      cardHover_(0, [this](double) { redraw(*this); }), indicatorPosition_(0, [this](double) { redraw(*this); }),
      cycleGeneration_(fields_.cycleGeneration) {
    setObjectName(fields_.iconId);
    tileProbe_->setAttribute(Qt::WA_TransparentForMouseEvents);
    state_->wrapsAround = true;
    pager_ = std::make_unique<PagedScrollOverlay>(state_, paging.owner, paging.pointsPerItem,
                                                  paging.usesPagingAxisFallback);
    connect(hoverState_, &DockIconHoverState::isHoveredChanged, this, [this] {
        // The card lights up and dims on the cards' hover spring.
        cardHover_.spring(hoverState_->isHovered() ? 1 : 0, DockCardBackground::kHoverSpring);
        redraw(*this);
        emit tooltipChanged();
    });
    connect(pressEffect_, &DockPressEffect::lookChanged, this, [this] { redraw(*this); });
    // The page indicator fits the dock's frame.
    if (fields_.dockFrameStore)
        connect(fields_.dockFrameStore, &DockFrameStore::frameChanged, this, [this] {
            if (drawsIndicator()) redraw(*this);
        });
    // The segment first stands on the item the tile first draws: the live index is the
    // creator's to answer, which a derived tile is not yet.
}

PagedDockControl::~PagedDockControl() {
    *alive_ = false;
    // A gesture still running commits, but this tile no longer draws or shows a picker.
    pager_->onStretch = nullptr;
    pager_->onPreviewIndex = nullptr;
    pager_->onCommit = callbacks_.onCommit;
    pager_->unregister();
}

const PagedScrollState& PagedDockControl::pagerState() const { return *state_; }

std::unique_ptr<QWidget> PagedDockControl::makePickerContent() const {
    return std::make_unique<PagedScrollPickerView>(fields_.items, state_);
}

void PagedDockControl::setScrollRouter(DockScrollRouter* router) {
    if (router != scrollRouter_) pager_->unregister();
    scrollRouter_ = router;
}

void PagedDockControl::setHoverSuppression(DockIconHoverSuppression& suppression) {
    delete hoverActivation_;
    hoverActivation_ = new DockHoverActivation(
        hoverState_, DockHoverActivation::Config::pagedDockControl(fields_.iconId), [this] { activateHover(); },
        [this] { deactivateHover(); }, suppression, this);
    hoverActivation_->attach(this);
}

void PagedDockControl::setItems(QList<PagedDockControlItem> items) {
    if (fields_.items == items) return;
    fields_.items = std::move(items);
    layoutCache_ = {};
    tileProbe_->setGeometry(tileRect().toAlignedRect());
    updateGeometry();
    liveItemChanged();
}

void PagedDockControl::setActive(bool active) {
    if (fields_.isActive == active) return;
    fields_.isActive = active;
    redraw(*this);
}

void PagedDockControl::setFrameRegistry(DockFrameRegistry* registry) {
    for (FrameCapture* old : tileProbe_->findChildren<FrameCapture*>(Qt::FindDirectChildrenOnly)) delete old;
    if (!registry) return;
    tileProbe_->setGeometry(tileRect().toAlignedRect());
    (new FrameCapture(tileProbe_, fields_.iconId, registry))->report();
}

std::optional<TooltipData> PagedDockControl::tooltip() const {
    const int index = liveIndex();
    const QString name = index < fields_.items.size() ? fields_.items[index].name : QString();
    const DockHoverTooltipAnchor anchor{.name = name, .iconSize = fields_.iconSize, .maxScale = 1,
                                        .isEnabled = true, .anchorId = {}, .isMagnified = [] { return false; }};
    const QWidget* w = window();
    return anchor.tooltip(hoverState_->isHovered(), tileRect().translated(QPointF(mapTo(w, QPoint(0, 0)))));
}

void PagedDockControl::followLiveIndex() {
    const int target = liveIndex();
    if (indicatorTarget_ == target) return;
    if (indicatorTarget_) indicatorPosition_.spring(target, kIndicatorSpring);
    else indicatorPosition_.set(target);
    indicatorTarget_ = target;
}

double PagedDockControl::indicatorAvailableLength() const {
    const std::optional<QRectF> room = indicatorRect();
    if (!room) return 0;
    const bool horizontal = isHorizontal(fields_.dockPosition);
    const IndicatorStrip strip{.count = int(fields_.items.size()), .isVerticalDock = !horizontal};
    const QWidget* w = window();
    const QPointF centre = room->center() + (w ? QPointF(mapTo(w, QPoint(0, 0))) : QPointF());
    const QRectF dock = fields_.dockFrameStore ? fields_.dockFrameStore->frame() : QRectF();
    return strip.availableLength(IndicatorStrip::magnificationAware(magnification_, fields_.iconSize),
                                 horizontal ? room->height() : room->width(), fields_.sizeBarsInsideDockContainer, dock,
                                 centre, fields_.dockBackgroundRadius);
}

// The segment's offset moves with the sliding position: between the first item's offset and the
// last one's, as the strip places a whole index.
std::optional<IndicatorStrip::Layout> PagedDockControl::indicatorLayout() const {
    if (!indicatorRect()) return std::nullopt;
    const int count = int(fields_.items.size());
    const double available = indicatorAvailableLength();
    IndicatorStrip::Layout layout =
        IndicatorStrip{.count = count, .activeIndex = 0, .isVerticalDock = !isHorizontal(fields_.dockPosition)}.layOut(
            available);
    if (count >= 2) {
        const double last = IndicatorStrip{.count = count, .activeIndex = count - 1}.layOut(available).segmentOffset;
        const double position = std::clamp(indicatorPosition_.value(), 0.0, double(count - 1));
        layout.segmentOffset += (last - layout.segmentOffset) * position / (count - 1);
    }
    return layout;
}

void PagedDockControl::liveItemChanged() {
    followLiveIndex();
    layoutCache_ = {};
    syncApplicationIcon();
    redraw(*this);
    if (hoverState_->isHovered()) emit tooltipChanged();
}

void PagedDockControl::currentIndexChanged() {
    if (indicatorTarget_ != liveIndex()) liveItemChanged();
}

void PagedDockControl::setMagnificationState(const DockMagnificationState* state) {
    if (magnification_) disconnect(magnification_, nullptr, this, nullptr);
    magnification_ = state;
    // The page indicator's length follows the magnification.
    if (magnification_)
        connect(magnification_, &DockMagnificationState::changed, this, [this] {
            if (drawsIndicator()) redraw(*this);
        });
    redraw(*this);
}

int PagedDockControl::liveIndex() const {
    const int raw = !fields_.showsPanel && state_->isActive() ? state_->currentIndex()
                    : callbacks_.liveCurrentIndex       ? callbacks_.liveCurrentIndex()
                                                        : 0;
    return fields_.items.isEmpty() ? 0 : std::clamp(raw, 0, int(fields_.items.size()) - 1);
}

PagedDockControlIcon::Inputs PagedDockControl::iconInputs() const {
    return {fields_.items,   liveIndex(), fields_.iconSize, fields_.dockPosition, fields_.compact,
            fields_.profileButtonIconStyling, fields_.customIconScales, fields_.loadImage};
}

bool PagedDockControl::showsStyledCustomIcon() const {
    return fields_.profileButtonIconStyling &&
           PagedDockControlIcon::choose(iconInputs()).kind == PagedDockControlIcon::Kind::applicationIcon;
}

bool PagedDockControl::drawsIndicator() const { return fields_.showsIndicator && fields_.items.size() >= 2; }

QSizeF PagedDockControl::tileSize() const { return PagedDockControlIcon::tileSize(iconInputs()); }

QSizeF PagedDockControl::drawnScale() const {
    const double press = pressEffect_->look().scale;
    return isHorizontal(fields_.dockPosition) ? QSizeF(press, press * scrollStretch_)
                                              : QSizeF(press * scrollStretch_, press);
}

// The indicator sits before the tile: leading in a horizontal dock, on top in a vertical one.
EdgeAccessoryLayout PagedDockControl::indicatorLayout(DockPosition position) {
    return {.edge = isHorizontal(position) ? EdgeAccessoryLayout::Edge::leading : EdgeAccessoryLayout::Edge::top,
            .gap = kIndicatorGap,
            .reservesAccessorySpace = true};
}

double PagedDockControl::indicatorLead(bool drawsIndicator) {
    return drawsIndicator ? indicatorLayout(DockPosition::bottom).lane(IndicatorStrip::kPageThickness) : 0;
}

// The tile at its size and, when drawn, the indicator: a strip an icon long.
QList<EdgeAccessoryLayout::Subview> PagedDockControl::layoutSubviews() const {
    const QSizeF tile = tileSize();
    QList<EdgeAccessoryLayout::Subview> subviews{[tile](const EdgeAccessoryLayout::Proposal&) { return tile; }};
    if (drawsIndicator()) {
        const QSizeF strip = isHorizontal(fields_.dockPosition)
                                 ? QSizeF(IndicatorStrip::kPageThickness, fields_.iconSize)
                                 : QSizeF(fields_.iconSize, IndicatorStrip::kPageThickness);
        subviews.append([strip](const EdgeAccessoryLayout::Proposal&) { return strip; });
    }
    return subviews;
}

QSizeF PagedDockControl::layoutSize() const {
    return indicatorLayout(fields_.dockPosition).sizeThatFits({}, layoutSubviews(), layoutCache_);
}

// The tile and indicator centred in the widget: a widget given only their size (as the dock row
// does) shows both in full, one given the hit margin too keeps it around them.
EdgeAccessoryLayout::Placement PagedDockControl::placement() const {
    QRectF bounds(QPointF(), layoutSize());
    bounds.moveCenter(QRectF(rect()).center());
    return indicatorLayout(fields_.dockPosition).place(bounds, layoutSubviews());
}

QRectF PagedDockControl::tileRect() const { return placement().content->frame; }

std::optional<QRectF> PagedDockControl::indicatorRect() const {
    const EdgeAccessoryLayout::Placement placed = placement();
    return placed.accessory ? std::optional(placed.accessory->frame) : std::nullopt;
}

QSize PagedDockControl::sizeHint() const {
    const QSizeF room = layoutSize();
    return QSize(int(std::ceil(room.width() + 2 * kHitMargin)), int(std::ceil(room.height() + 2 * kHitMargin)));
}

void PagedDockControl::resizeEvent(QResizeEvent*) {
    tileProbe_->setGeometry(tileRect().toAlignedRect());
    syncApplicationIcon();
}

DockIcon* PagedDockControl::applicationIcon() const { return appIcon_; }

void PagedDockControl::syncApplicationIcon() {
    const PagedDockControlIcon icon = PagedDockControlIcon::choose(iconInputs());
    if (icon.kind != PagedDockControlIcon::Kind::applicationIcon || !icon.image) {
        delete appIcon_.data();
        appIconKey_.clear();
        return;
    }
    const int index = liveIndex();
    const QString name = index >= 0 && index < fields_.items.size() ? fields_.items[index].name : QString();
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(icon.imagePath.value_or(QString()), name)
                            .arg(icon.scale)
                            .arg(fields_.iconSize);
    if (!appIcon_ || key != appIconKey_) {
        delete appIcon_.data();
        appIconKey_ = key;
        const Fields::ApplicationIconLook& look = fields_.applicationIcon;
        UtilityDockIcon::Fields f;
        f.id = fields_.iconId + QStringLiteral("-appIcon");
        f.name = name;
        f.insetIcon = true;
        f.clipIcon = true;
        f.showsTooltip = false;  // the control shows the item's name
        f.appearance = look.appearance.placed(fields_.iconSize, fields_.dockPosition);
        f.hoverIntentCoordinator = look.hoverIntentCoordinator;
        f.iconInsetPadding = look.iconInsetPadding;
        f.iconScale = icon.scale;
        f.hoverActivateDelay = 0;
        f.hoverCommitDelay = 0;
        f.longPressDelay = look.longPressDelay;
        f.onTap = [this] {
            if (callbacks_.onPrimaryAction) callbacks_.onPrimaryAction();
        };
        // The image fills the icon's square.
        auto draw = [image = *icon.image](QPainter& p, const QRectF& rect, double) {
            QSizeF size = image.size();
            size.scale(rect.size(), Qt::KeepAspectRatioByExpanding);
            QRectF target(QPointF(), size);
            target.moveCenter(rect.center());
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setClipRect(rect, Qt::IntersectClip);
            p.drawImage(target, image);
            p.restore();
        };
        appIcon_ = UtilityDockIcon::create(std::move(f), std::move(draw), {}, {}, this);
        // Under whatever the control lays over its tile.
        appIcon_->lower();
        appIcon_->show();
        // A host drawing this control as a picture draws it anew.
        redraw(*this);
    }
    appIcon_->setGeometry(tileRect().toAlignedRect());
}

// A hovered tile that moves carries its tooltip's anchor along.
void PagedDockControl::moveEvent(QMoveEvent*) {
    if (hoverState_->isHovered()) emit tooltipChanged();
}

void PagedDockControl::activateHover() {
    if (!callbacks_.liveItemCount || callbacks_.liveItemCount() < 2) return;
    pager_->itemCount = callbacks_.liveItemCount;
    pager_->currentIndex = callbacks_.liveCurrentIndex;
    pager_->onStretch = [this](double stretch) {
        scrollStretch_ = stretch;
        redraw(*this);
    };
    pager_->onActivate = fields_.showsPanel ? std::function<void()>([this] { showPicker(); }) : nullptr;
    pager_->onPreviewIndex = [this](int index) {
        if (fields_.showsPanel) {
            // The picker previews, the tile keeps its item.
            if (auto* view = qobject_cast<PagedScrollPickerView*>(shownPicker_.data())) view->refresh();
            return;
        }
        if (callbacks_.onPreview) callbacks_.onPreview(index);
        liveItemChanged();
    };
    pager_->onCommit = [this](int index) {
        if (callbacks_.onCommit) callbacks_.onCommit(index);
        if (fields_.showsPanel) hidePicker();
        liveItemChanged();
    };
    if (scrollRouter_) pager_->registerWith(*scrollRouter_, true, true);
}

void PagedDockControl::deactivateHover() {
    pager_->unregister();
    scrollStretch_ = 1;
    redraw(*this);
}

void PagedDockControl::press() {
    if (showsStyledCustomIcon()) return;  // the embedded application icon takes its own press
    isPressed_ = true;
    pressEffect_->setPressed(true);
}

void PagedDockControl::release() {
    isPressed_ = false;
    pressEffect_->setPressed(false);
    // The application-style icon is drawn here too, so its tap runs the same action.
    if (callbacks_.onPrimaryAction) callbacks_.onPrimaryAction();
}

void PagedDockControl::setCycleGeneration(int generation) {
    if (generation == cycleGeneration_) return;
    cycleGeneration_ = generation;
    cycle();
}

void PagedDockControl::cycle() {
    const std::optional<QRectF> screen = display_.screenFrame ? display_.screenFrame() : std::nullopt;
    if (!screen || !display_.pointer || !screen->contains(display_.pointer())) return;
    const int count = callbacks_.liveItemCount ? callbacks_.liveItemCount() : 0;
    if (count < 2) return;
    const int current = callbacks_.liveCurrentIndex ? callbacks_.liveCurrentIndex() : 0;
    const int next = ((current + 1) % count + count) % count;
    state_->beginPaging(next, count);
    if (callbacks_.onCommit) callbacks_.onCommit(next);
    if (callbacks_.haptic)
        callbacks_.haptic();
    else
        hapticIfLightOrAbove();
    if (fields_.showsPanel) showPicker();
    // Repeated cycles keep the picker until the delay after the last one.
    cycleDismiss_.cancel();
    cycleDismiss_ = scheduleOnMainAfter(kCycleDismissDelay, [this, alive = std::weak_ptr<bool>(alive_)] {
        const auto a = alive.lock();
        if (!a || !*a) return;
        state_->reset();
        if (fields_.showsPanel) hidePicker();
        liveItemChanged();
    });
    liveItemChanged();
}

void PagedDockControl::showPicker() {
    if (!picker_.hasPanelScreen || !picker_.hasPanelScreen() || !picker_.show) return;
    const std::optional<QRectF> anchor = picker_.anchorFrame ? picker_.anchorFrame(fields_.iconId) : std::nullopt;
    if (!anchor) return;
    std::unique_ptr<QWidget> content = makePickerContent();
    shownPicker_ = content.get();
    const auto alive = std::weak_ptr<bool>(alive_);
    // The panel stays while the pointer rests on the tile or paging goes on.
    auto holds = [this, alive] {
        const auto a = alive.lock();
        return a && *a && (hoverState_->isHovered() || state_->isActive());
    };
    picker_.show(pickerId(), fields_.iconId, *anchor, std::move(content), std::move(holds), [this, alive] {
        if (const auto a = alive.lock(); a && *a) state_->reset();
    });
}

void PagedDockControl::hidePicker() {
    // A panel shown by somebody else is left alone.
    if (picker_.displayedId && picker_.displayedId() == pickerId() && picker_.hide) picker_.hide();
}

void PagedDockControl::enterEvent(QEnterEvent*) {
    if (hoverActivation_) return;  // it follows the pointer itself
    hoverState_->setHovered(true);
    activateHover();
}

void PagedDockControl::leaveEvent(QEvent*) {
    if (hoverActivation_) return;
    hoverState_->setHovered(false);
    deactivateHover();
}

void PagedDockControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) press();
}

void PagedDockControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) release();
}

void PagedDockControl::paintEvent(QPaintEvent*) {
    const ColorScheme scheme = systemColorScheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF tile = tileRect();
    const bool horizontal = isHorizontal(fields_.dockPosition);

    followLiveIndex();
    if (const std::optional<IndicatorStrip::Layout> layout = indicatorLayout()) {
        const IndicatorStrip strip{.count = int(fields_.items.size()), .activeIndex = liveIndex(),
                                   .isVerticalDock = !horizontal};
        strip.paint(p, *indicatorRect(), indicatorAvailableLength(), layout->segmentOffset, primaryColor(scheme),
                    secondaryColor(scheme));
    }

    // Press and stretch scale the tile; the stretch grows it away from the screen edge.
    const QSizeF scale = drawnScale();
    QPointF anchor = tile.center();
    switch (fields_.dockPosition) {
        case DockPosition::bottom: anchor.setY(tile.bottom()); break;
        case DockPosition::top: anchor.setY(tile.top()); break;
        case DockPosition::left: anchor.setX(tile.left()); break;
        case DockPosition::right: anchor.setX(tile.right()); break;
    }
    p.translate(anchor);
    p.scale(scale.width(), scale.height());
    p.translate(-anchor);

    const PagedDockControlIcon icon = PagedDockControlIcon::choose(iconInputs());
    const bool hovered = hoverState_->isHovered();
    if (icon.kind != PagedDockControlIcon::Kind::applicationIcon && fields_.cardBackgroundRadius &&
        fields_.dockControlsCardBackground) {
        const double radius = std::min(*fields_.cardBackgroundRadius, std::min(tile.width(), tile.height()) / 2);
        DockCardBackground::paint(p, tile, DockCardState::auxiliary, cardHover_.value(), radius, 0, Qt::BottomEdge,
                                  fields_.cardBackgroundOpacity, {}, false, scheme);
    }
    QRectF target(QPointF(), icon.frame);
    target.moveCenter(tile.center());
    switch (icon.kind) {
        case PagedDockControlIcon::Kind::applicationIcon:
            if (appIcon_) break;  // the dock icon laid on the tile draws it
            [[fallthrough]];
        case PagedDockControlIcon::Kind::plainImage: {
            p.save();
            QPainterPath clip;
            const double radius = icon.kind == PagedDockControlIcon::Kind::plainImage
                                      ? icon.cornerRadius
                                      : PagedDockControlIcon::kImageCornerFraction * target.width();
            clip.addRoundedRect(target, radius, radius);
            p.setClipPath(clip);
            QRectF scaled(QPointF(), target.size() * icon.scale);
            scaled.moveCenter(target.center());
            p.drawImage(scaled, *icon.image);
            p.restore();
            break;
        }
        case PagedDockControlIcon::Kind::symbol: {
            QColor color = primaryColor(scheme);
            color.setAlphaF(0.8f);
            if (hovered || fields_.isActive) color = resolvedAccentColor();
            const double side = std::min(icon.frame.width(), icon.frame.height());
            const QImage glyph =
                platform::Platform::current().symbols().image(icon.symbol, {side, color, devicePixelRatioF()});
            QRectF glyphRect(QPointF(), QSizeF(side, side));
            glyphRect.moveCenter(tile.center());
            p.drawImage(glyphRect, glyph);
            break;
        }
    }
}

}  // namespace varomint
