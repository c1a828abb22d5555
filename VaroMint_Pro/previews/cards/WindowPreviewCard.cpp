#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"

#include "VaroMint_Pro/previews/cards/CachedDrawing.h"
#include "VaroMint_Pro/previews/cards/CardAnimation.h"
#include "VaroMint_Pro/previews/cards/CardColors.h"
#include "VaroMint_Pro/previews/cards/DragSnapshot.h"
#include "VaroMint_Pro/previews/cards/PreviewCardBar.h"
#include "VaroMint_Pro/previews/cards/PreviewCardBarMetrics.h"
#include "VaroMint_Pro/previews/cards/PreviewCardEffect.h"
#include "VaroMint_Pro/previews/cards/PreviewCardRules.h"
#include "VaroMint_Pro/previews/cards/PreviewHoverRule.h"
#include "VaroMint_Pro/previews/cards/WindowDragSnapshotSource.h"
#include "VaroMint_Pro/previews/stats/PreviewImageCenter.h"
#include "VaroMint_Pro/previews/cards/WindowThumbnailView.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace varomint {

namespace {

constexpr SpringCurve kHighlightSpring{0.2, 0.85};
constexpr double kBorderOpacity = 0.1;
constexpr double kBorderWidth = 1.75;
constexpr double kFocusRingWidth = 2.5;

// A rounded rectangle stroked inside its edge.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width) {
    const QRectF inner = rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const double r = std::max(0.0, radius - width / 2);
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inner, r, r);
}

// What the card's own drawing (its background, highlight and rings) shows.
struct BackgroundKey {
    double radius = 0;
    double highlight = 0;
    double selectionOpacity = 0;
    bool focusRing = false;
    ColorScheme scheme = ColorScheme::light;
    QRgb accent = 0;

    bool operator==(const BackgroundKey&) const = default;
};

}  // namespace

class WindowPreviewCard::Impl {
public:
    CachedDrawing<BackgroundKey> background;
    PreviewCardEffect* effect = nullptr;
    WindowThumbnailView* thumbnail = nullptr;
    QPointer<PreviewCardBar> top;
    QPointer<PreviewCardBar> bottom;
    std::unique_ptr<WindowDragSnapshotSource> snapshot;
    WindowPreview preview;
    bool highlighted = false;
    double highlightDrawn = 0;
    bool dragging = false;
    double radius = 0;
    bool focusRing = false;
    double selectionOpacity = 0;
    Animation highlightAnimation;
    Animation dragAnimation;
    // A left press and whether it became a drag.
    std::optional<QPointF> pressGlobal;
    bool dragStarted = false;
};

WindowPreviewCard::WindowPreviewCard(WindowPreviewPanelContent& panel, int index, QWidget* parent)
    : QWidget(parent), panel_(panel), index_(index), hooks_(PreviewCardHooks::standard()),
      impl_(std::make_unique<Impl>()) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    impl_->effect = new PreviewCardEffect(this);
    setGraphicsEffect(impl_->effect);
    impl_->thumbnail = new WindowThumbnailView(this);
    impl_->preview = preview();
    impl_->snapshot = std::make_unique<WindowDragSnapshotSource>(impl_->preview.id, snapshotReporter(), this);
    impl_->highlighted = preview_card::isHighlighted(panel_, index_, impl_->preview);
    impl_->highlightDrawn = impl_->highlighted ? 1 : 0;
    impl_->dragging = preview_card::isDragging(panel_, impl_->preview);
    impl_->effect->setHighlight(impl_->highlightDrawn);
    impl_->effect->setLayerOpacity(impl_->dragging ? preview_card::kDraggedOpacity : 1);
    connect(&panel_, &WindowPreviewPanelContent::changed, this, &WindowPreviewCard::refresh);
    refresh();
}

WindowPreviewCard::~WindowPreviewCard() {
    // Dismantling the anchor's source tells the panel to forget this card's view.
    impl_->snapshot.reset();
}

WindowPreview WindowPreviewCard::preview() const { return currentPreview().value_or(WindowPreview{}); }

std::optional<WindowPreview> WindowPreviewCard::currentPreview() const {
    const QList<WindowPreview> previews = panel_.visiblePreviews();
    if (index_ < 0 || index_ >= previews.size()) return std::nullopt;
    return previews[index_];
}

std::function<void(const QString&, QWidget*)> WindowPreviewCard::snapshotReporter() {
    return dragSnapshotReporter(panel_, this);
}

bool WindowPreviewCard::isHighlighted() const { return impl_->highlighted; }

void WindowPreviewCard::setHooks(PreviewCardHooks hooks) {
    hooks_ = std::move(hooks);
    // The switcher header builds its inline labels from the hooks.
    retireWidget(impl_->top);
    retireWidget(impl_->bottom);
    impl_->top.clear();
    impl_->bottom.clear();
    refresh();
}

PreviewCardBar* WindowPreviewCard::topBar() const { return impl_->top; }
PreviewCardBar* WindowPreviewCard::bottomBar() const { return impl_->bottom; }
WindowThumbnailView* WindowPreviewCard::thumbnail() const { return impl_->thumbnail; }
double WindowPreviewCard::cornerRadius() const { return impl_->radius; }

QSize WindowPreviewCard::sizeHint() const { return size(); }

void WindowPreviewCard::refresh() {
    Impl& d = *impl_;
    d.preview = preview();
    const PreviewConfiguration& configuration = panel_.configuration();
    const double panelRadius = preview_card::currentPanelCornerRadius();
    // The background is drawn again only when what it shows changed.
    const bool ring = preview_card::showsFocusRing(panel_, d.preview);
    const bool backgroundChanged = d.radius != preview_card::cornerRadius(panelRadius) || ring != d.focusRing ||
                                   configuration.selectionOpacity != d.selectionOpacity;
    d.focusRing = ring;
    d.selectionOpacity = configuration.selectionOpacity;
    d.radius = preview_card::cornerRadius(panelRadius);
    d.effect->setCornerRadius(d.radius);
    d.snapshot->update(d.preview.id, snapshotReporter());

    const bool highlighted = preview_card::isHighlighted(panel_, index_, d.preview);
    if (highlighted != d.highlighted) {
        d.highlighted = highlighted;
        // Off screen the card takes its state at once: a kept card shown again starts from it.
        runCardSpring(d.highlightAnimation, kHighlightSpring, true, configuration.animationsEnabled && isVisible(),
                      d.highlightDrawn, highlighted ? 1 : 0, [this](double value) {
                          impl_->highlightDrawn = value;
                          impl_->effect->setHighlight(value);
                          update();
                      });
    }
    const bool dragging = preview_card::isDragging(panel_, d.preview);
    if (dragging != d.dragging) {
        d.dragging = dragging;
        runCardSpring(d.dragAnimation, preview_card::kDragSpring, false, true, d.effect->layerOpacity(),
                      dragging ? preview_card::kDraggedOpacity : 1,
                      [this](double value) { impl_->effect->setLayerOpacity(value); });
    }

    const QSizeF image = panel_.previewImageSize(d.preview);
    const QSizeF card = preview_card::cardSize(panel_, d.preview);
    const std::optional<QString> title = cardTitle(configuration, d.preview);
    const double pad = preview_card::kPadding;
    const bool embedded = configuration.embedControls;
    const double barWidth = embedded ? std::max(0.0, image.width() - 2 * preview_card::kEmbeddedBarInset)
                                     : image.width();

    const auto placeBar = [&](QPointer<PreviewCardBar>& bar, bool topBar) -> double {
        const CardBarLayout layout = preview_card::barLayout(panel_, d.preview, title, highlighted, topBar);
        if (layout.isEmpty()) {
            delete bar;
            return 0;
        }
        if (!bar) {
            bar = new PreviewCardBar(panel_, hooks_, this);
            bar->show();
        }
        bar->setContent(d.preview, highlighted, title, layout, barWidth);
        return bar->barHeight();
    };
    const double topHeight = placeBar(d.top, true);
    const double bottomHeight = placeBar(d.bottom, false);

    double imageTop = pad;
    if (!embedded && d.top) imageTop += topHeight + kCardBarSpacing;
    d.thumbnail->setGeometry(QRectF(pad, imageTop, image.width(), image.height()).toAlignedRect());
    // A row that lines its cards up by their images does so at the image's centre, whatever
    // bars stand above it.
    PreviewImageCenter::set(*this, imageTop + image.height() / 2);
    const std::optional<WindowPreviewInactiveState> inactive =
        configuration.showsMinimizedHiddenLabels ? d.preview.inactiveState : std::nullopt;
    d.thumbnail->setThumbnail(WindowThumbnailImage{
        d.preview, image, preview_card::thumbnailCornerRadius(panelRadius), inactive});
    if (embedded) {
        const double x = pad + preview_card::kEmbeddedBarInset;
        if (d.top) d.top->move(int(std::round(x)), int(std::round(pad + preview_card::kEmbeddedBarEdge)));
        if (d.bottom)
            d.bottom->move(int(std::round(x)),
                           int(std::round(pad + image.height() - preview_card::kEmbeddedBarEdge - bottomHeight)));
    } else {
        if (d.top) d.top->move(int(std::round(pad)), int(std::round(pad)));
        if (d.bottom)
            d.bottom->move(int(std::round(pad)), int(std::round(imageTop + image.height() + kCardBarSpacing)));
    }
    if (d.top) d.top->raise();
    if (d.bottom) d.bottom->raise();
    setFixedSize(QSizeF(std::ceil(card.width()), std::ceil(card.height())).toSize());
    if (backgroundChanged) update();
}

void WindowPreviewCard::resizeEvent(QResizeEvent*) { impl_->snapshot->fitToCard(); }

void WindowPreviewCard::paintEvent(QPaintEvent*) {
    Impl& d = *impl_;
    const BackgroundKey key{d.radius,
                            d.highlightDrawn,
                            panel_.configuration().selectionOpacity,
                            d.focusRing,
                            systemColorScheme(),
                            resolvedAccentColor().rgba()};
    QPainter painter(this);
    // Rounded corners, a fill and rings along the edges: alike everywhere past the corners.
    const int reach = int(std::ceil(d.radius + kFocusRingWidth)) + 1;
    d.background.paintStretched(painter, size(), reach, key, [&key](QPainter& p, const QRectF& shape) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath rounded;
        rounded.addRoundedRect(shape, key.radius, key.radius);
        p.fillPath(rounded, materialFill(DockBackgroundMaterial::ultraThin, key.scheme));
        const QColor accent = QColor::fromRgba(key.accent);
        if (key.highlight > 0)
            p.fillPath(rounded, withOpacity(accent, key.selectionOpacity * key.highlight));
        strokeInside(p, shape, key.radius, withOpacity(primaryColor(key.scheme), kBorderOpacity),
                     kBorderWidth);
        if (key.focusRing) strokeInside(p, shape, key.radius, accent, kFocusRingWidth);
    });
}

bool WindowPreviewCard::hitsCard(const QPointF& point) const {
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), impl_->radius, impl_->radius);
    return rounded.contains(point);
}

void WindowPreviewCard::mousePressEvent(QMouseEvent* event) {
    if (!hitsCard(event->position())) {
        event->ignore();
        return;
    }
    event->accept();
    // A card left behind by a list that shrank acts on nothing.
    const std::optional<WindowPreview> current = currentPreview();
    if (!current) return;
    if (event->button() == Qt::MiddleButton) {
        if (hooks_.hideFullSizePreview) hooks_.hideFullSizePreview();
        if (hooks_.handleMiddleClick) hooks_.handleMiddleClick(panel_, *current);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    impl_->pressGlobal = event->globalPosition();
    impl_->dragStarted = false;
}

void WindowPreviewCard::mouseMoveEvent(QMouseEvent* event) {
    handleCardHover(true);
    Impl& d = *impl_;
    if (!d.pressGlobal || !(event->buttons() & Qt::LeftButton)) return;
    const QPointF location = event->globalPosition();
    if (!currentPreview()) return;
    const bool starting = !d.dragStarted;
    if (starting) {
        const QPointF moved = location - *d.pressGlobal;
        if (std::hypot(moved.x(), moved.y()) < preview_card::kDragThreshold) return;
        d.dragStarted = true;
    }
    if (hooks_.dragChanged) hooks_.dragChanged(panel_, preview(), d.radius, *d.pressGlobal, location);
    // The drag marks this card dragged without a change of the panel: it fades now, not at the next redraw.
    if (starting) refresh();
}

void WindowPreviewCard::mouseReleaseEvent(QMouseEvent* event) {
    Impl& d = *impl_;
    if (event->button() != Qt::LeftButton || !d.pressGlobal) return;
    event->accept();
    const bool dragged = std::exchange(d.dragStarted, false);
    d.pressGlobal.reset();
    const std::optional<WindowPreview> current = currentPreview();
    if (!current) return;
    if (dragged) {
        if (hooks_.dragEnded) hooks_.dragEnded(panel_, *current, event->globalPosition());
        return;
    }
    if (!hitsCard(event->position())) return;
    if (hooks_.hideFullSizePreview) hooks_.hideFullSizePreview();
    if (panel_.callbacks().onWindowSelected) panel_.callbacks().onWindowSelected(current->windowId);
}

void WindowPreviewCard::enterEvent(QEnterEvent*) { handleCardHover(true); }

void WindowPreviewCard::leaveEvent(QEvent*) { handleCardHover(false); }

void WindowPreviewCard::handleCardHover(bool isHovering) {
    const std::optional<WindowPreview> found = currentPreview();
    if (!found) return;
    const WindowPreview& current = *found;
    handlePreviewHover(panel_, current, isHovering);
    if (!preview_card::hoverShowsFullSizePreview(panel_)) return;
    if (!isHovering || current.isPlaceholder()) {
        if (hooks_.hideFullSizePreview) hooks_.hideFullSizePreview();
        return;
    }
    const PreviewConfiguration& configuration = panel_.configuration();
    if (hooks_.showFullSizePreview)
        hooks_.showFullSizePreview(current, configuration.fullSizeDimsPanel, configuration.hoverActionDelay);
}

void WindowPreviewCard::showEvent(QShowEvent*) {
    const std::optional<WindowPreview> current = currentPreview();
    if (current && current->windowId >= 0 && !current->image && panel_.callbacks().onCardAppeared)
        panel_.callbacks().onCardAppeared(current->windowId);
}

}  // namespace varomint
