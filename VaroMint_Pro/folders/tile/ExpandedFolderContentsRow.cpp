#include "VaroMint_Pro/folders/tile/ExpandedFolderContentsRow.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/folders/tile/MagnificationAwareCardBackground.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/folders/tile/SlotTileLayer.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>

#include <algorithm>

namespace varomint {

QList<DockItem> ExpandedFolderContentsRow::shownItems(const QList<DockItem>& contents) {
    return contents.mid(0, kMaxItems);
}

UtilityDockIcon::Fields ExpandedFolderContentsRow::itemFields(const Fields& fields, const DockItem& child) {
    const PinnedItemTileFields& t = fields.tile;
    UtilityDockIcon::Fields f;
    f.id = PinnedItemIcon::expandedItemID(fields.panelID, child);
    f.name = child.displayName();
    f.state = DockIconState::idle;
    f.insetIcon = true;
    f.clipIcon = false;
    f.isSubdued = false;
    f.isDraggable = false;
    f.hoverToActivate = false;
    f.showsTooltip = true;
    f.tooltipAnimationStyle = TooltipAnimationStyle::dockEdge;
    f.appearance = t.appearance;
    f.magnificationCoordinator = t.magnificationCoordinator;
    f.iconInsetPadding = 0;
    f.iconScale = DockItemIconMetrics::customIconScale(child, t.iconMetrics.customIconScales);
    f.hoverActivateDelay = t.hoverActivateDelay;
    f.hoverCommitDelay = 0;
    f.instantHoverWhenPanelOpen = t.instantHoverWhenPanelOpen;
    f.longPressDelay = t.longPressDelay;
    f.enhancedRunningIndicators = t.enhancedRunningIndicators;
    f.showSingleWindowDot = t.showSingleWindowDot;
    f.collapseLabelWhenMagnified = true;
    f.onTap = [child] { openDockItem(platform::Platform::current(), child); };
    f.onLongPress = fields.onLongPress;
    return f;
}

double ExpandedFolderContentsRow::length(qsizetype count, double iconSize) {
    return double(count) * iconSize + double(std::max<qsizetype>(count - 1, 0)) * kSpacing;
}

QList<QRectF> ExpandedFolderContentsRow::itemFrames(const QSizeF& size, qsizetype count, double iconSize,
                                                    DockPosition position) {
    const bool horizontal = position == DockPosition::bottom || position == DockPosition::top;
    const double along = horizontal ? size.width() : size.height();
    const double across = horizontal ? size.height() : size.width();
    double at = (along - length(count, iconSize)) / 2;
    const double side = (across - iconSize) / 2;
    QList<QRectF> out;
    for (qsizetype i = 0; i < count; ++i) {
        out.push_back(horizontal ? QRectF(at, side, iconSize, iconSize) : QRectF(side, at, iconSize, iconSize));
        at += iconSize + kSpacing;
    }
    return out;
}

ExpandedFolderContentsRow::ExpandedFolderContentsRow(Fields fields, Services services, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), services_(std::move(services)) {
    setAttribute(Qt::WA_TranslucentBackground);
    card_ = new MagnificationAwareCardBackground({}, services_.panels, this);
    card_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!services_.tileLayer) services_.tileLayer = new SlotTileLayer(*this);
    rebuild();
}

ExpandedFolderContentsRow::~ExpandedFolderContentsRow() { removeItems(); }

void ExpandedFolderContentsRow::removeItems() {
    for (const Item& item : std::as_const(items_)) {
        if (!item.shown) continue;
        if (services_.tileLayer) services_.tileLayer->remove(item.shown);
    }
    items_.clear();
}

void ExpandedFolderContentsRow::setFields(Fields fields) {
    QStringList before, after;
    for (const DockItem& item : shownItems(fields_.items)) before << item.id();
    for (const DockItem& item : shownItems(fields.items)) after << item.id();
    const bool sameLook = fields.tile.appearance.iconSize == fields_.tile.appearance.iconSize &&
                          fields.reflectiveShelf == fields_.reflectiveShelf &&
                          fields.tile.appearance.dockPosition == fields_.tile.appearance.dockPosition &&
                          fields.tile.magnificationCoordinator == fields_.tile.magnificationCoordinator &&
                          fields.tile.appearance.enableMagnification == fields_.tile.appearance.enableMagnification;
    fields_ = std::move(fields);
    if (before != after || !sameLook) {
        rebuild();
        return;
    }
    const QList<DockItem> shown = shownItems(fields_.items);
    for (qsizetype i = 0; i < items_.size(); ++i)
        if (items_[i].icon) items_[i].icon->setInputs(itemInputs(fields_, shown[i], i));
    updateCard();
}

void ExpandedFolderContentsRow::setHovered(bool hovered) {
    if (fields_.isHovered == hovered) return;
    fields_.isHovered = hovered;
    updateCard();
}

QList<DockIcon*> ExpandedFolderContentsRow::itemTiles() const {
    QList<DockIcon*> out;
    for (const Item& item : items_)
        if (item.icon) out << item.icon;
    return out;
}

DockIconInputs ExpandedFolderContentsRow::itemInputs(const Fields& fields, const DockItem& child, qsizetype position) {
    DockIconInputs in = UtilityDockIcon::inputs(itemFields(fields, child));
    in.onRightClick = fields.onRightClick;
    // The items follow one another in the folder's place.
    in.keyboardIndex = fields.tile.keyboardIndex + int(position);
    in.navController = fields.tile.navController;
    return in;
}

MagnificationContainer::Config ExpandedFolderContentsRow::itemMagnification(const Fields& fields, const DockIcon& icon) {
    const PinnedItemTileFields& t = fields.tile;
    return {
        .id = icon.inputs().id,
        .iconSize = t.appearance.iconSize,
        .dockPosition = t.appearance.dockPosition,
        .coordinator = t.magnificationCoordinator,
        .region = t.magnificationRegion,
        .magnifies = t.appearance.enableMagnification,
        .contentsScaleBoost = std::max(1.0, t.appearance.enableMagnification ? t.appearance.magnificationScale : 1.0),
        .contentCrossfadeKey = icon.contentCrossfadeKey(),
        .nearestSink = &icon.nearestSignal(),
        .reflection = dockIconReflection(fields.reflectiveShelf, t.appearance.iconSize)};
}

void ExpandedFolderContentsRow::rebuild() {
    removeItems();
    const PinnedItemTileFields& t = fields_.tile;
    for (const DockItem& child : shownItems(fields_.items)) {
        const DockItemIconPresentation presentation = DockItemIconPresentation::forItem(child, t.iconMetrics);
        auto paint = [presentation](QPainter& painter, const QRectF& rect, double) {
            DockItemIcon::paintContent(painter, presentation, rect, secondaryColor(systemColorScheme()));
        };
        DockIcon* icon = UtilityDockIcon::create(itemFields(fields_, child), std::move(paint), {},
                                                 services_.environment);
        icon->setInputs(itemInputs(fields_, child, items_.size()));
        QWidget* shown = MagnificationContainer::dockMagnification(icon, itemMagnification(fields_, *icon), this);
        if (services_.tileLayer) services_.tileLayer->add(shown);
        items_.push_back({icon->inputs().id, icon, shown});
    }
    card_->lower();
    relayout();
    updateCard();
}

void ExpandedFolderContentsRow::relayout() {
    const QList<QRectF> frames =
        itemFrames(size(), items_.size(), fields_.tile.appearance.iconSize, fields_.tile.appearance.dockPosition);
    for (qsizetype i = 0; i < items_.size(); ++i) {
        if (services_.tileLayer) services_.tileLayer->place(items_[i].shown, frames[i].toRect(), *this);
    }
    if (frames.isEmpty()) {
        card_->hide();
        return;
    }
    card_->setGeometry(frames.front().united(frames.back()).toRect());
    card_->show();
}

void ExpandedFolderContentsRow::updateCard() {
    const PinnedItemTileFields& t = fields_.tile;
    card_->setFields({.state = DockCardState::running,
                      .isHovered = fields_.isHovered,
                      .cornerRadius = t.appearance.iconSize * kCardRadiusFactor + fields_.cardCornerRadiusExtra,
                      .dockPosition = t.appearance.dockPosition,
                      .magnificationCoordinator = t.magnificationCoordinator,
                      .opacityScale = t.cardBackgroundOpacity});
}

void ExpandedFolderContentsRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

}  // namespace varomint
