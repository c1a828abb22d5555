#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"

#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelApplicationHeader.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelKeyboardHandler.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelPlaceholder.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr int kHeaderSidePadding = 12;
constexpr int kHeaderTopPadding = 10;

QMargins rounded(const QMarginsF& m) {
    return QMargins(qRound(m.left()), qRound(m.top()), qRound(m.right()), qRound(m.bottom()));
}

// A column that neither stretches nor shrinks: it keeps the size its content asks for.
QVBoxLayout* idealColumn(QWidget* owner) {
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    return column;
}

}  // namespace

WindowPreviewPanelContentView::WindowPreviewPanelContentView(WindowPreviewPanelContent& panel, QWidget* parent,
                                                             WindowPreviewPanelViewParts parts)
    : QWidget(parent), panel_(panel), parts_(std::move(parts)) {
    setAttribute(Qt::WA_TranslucentBackground);
    idealColumn(this);
    connect(&panel_, &WindowPreviewPanelContent::changed, this, &WindowPreviewPanelContentView::rebuild);
    connect(&panel_, &WindowPreviewPanelContent::visibleWindowIdsChanged, this, [this] {
        // The key handler keeps a snapshot of the list; a new list needs a new snapshot.
        if (onScreen_) registerKeyboardHandler(panel_, actionEnvironment());
    });
    rebuild();
}

WindowPreviewPanelContentView::~WindowPreviewPanelContentView() {
    if (onScreen_) disappeared();
}

PreviewPanelActionEnvironment WindowPreviewPanelContentView::actionEnvironment() const {
    PreviewPanelActionEnvironment environment = PreviewPanelActionEnvironment::standard();
    if (parts_.hideFullSizePreview) environment.hideFullSizePreview = parts_.hideFullSizePreview;
    return environment;
}

WindowPreviewPanelContentView::Shape WindowPreviewPanelContentView::currentShape() const {
    const WindowPreviewPanelInputs& inputs = panel_.inputs();
    Shape shape;
    shape.container = panel_.container();
    shape.area = panel_.previewsArea();
    shape.header = panel_.showsApplicationHeader();
    shape.layout = inputs.layout;
    shape.cardWidth = inputs.configuration.cardWidth;
    shape.compactWidth = inputs.compactWidth;
    shape.appName = inputs.appName;
    shape.iconKey = inputs.appIcon ? inputs.appIcon->cacheKey() : 0;
    shape.highlightColors = inputs.highlightColors;
    shape.showsProcessStats = inputs.configuration.showsProcessStats;
    shape.processStats = inputs.prefetchedProcessStats;
    shape.headerIconSize = panel_.headerIconSize();
    return shape;
}

void WindowPreviewPanelContentView::rebuild() {
    // Only a change of what is drawn replaces the container; hover and selection changes are
    // drawn by the container itself.
    const Shape shape = currentShape();
    if (container_ && shape == shape_) return;
    shape_ = shape;
    if (container_) {
        // Later, and out of the tree at once: the change may come from a handler of a widget
        // inside the old container.
        retireWidget(container_);
        container_.clear();
    }
    switch (shape.container) {
    case WindowPreviewPanelContent::Container::grid:
        if (parts_.gridContainer) container_ = parts_.gridContainer(panel_, this);
        break;
    case WindowPreviewPanelContent::Container::compactList: {
        const double spacing = Defaults::standard().get(SettingsKeys::panelSpacing());
        auto* column = new PanelLayout(shape.compactWidth, WindowPreviewPanelContent::kCompactMaxWidth,
                                       PanelSpacingMetrics{spacing}, this);
        if (parts_.compactList) {
            if (QWidget* list = parts_.compactList(panel_, nullptr)) column->addWidget(std::unique_ptr<QWidget>(list));
        }
        container_ = column;
        break;
    }
    case WindowPreviewPanelContent::Container::strip: {
        QWidget* strip = buildStripContainer();
        container_ = parts_.scrollActions ? parts_.scrollActions(panel_, strip, this) : strip;
        if (container_ != strip && strip->parent() != container_ && !container_->isAncestorOf(strip))
            strip->setParent(container_);
        break;
    }
    }
    if (!container_) container_ = new QWidget(this);
    container_->setObjectName(QStringLiteral("previewPanelContainer"));
    static_cast<QVBoxLayout*>(layout())->addWidget(container_, 0, Qt::AlignCenter);
    container_->show();
    updateGeometry();
}

QWidget* WindowPreviewPanelContentView::buildStripContainer() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("stripContainer"));
    QVBoxLayout* column = idealColumn(strip);
    if (panel_.showsApplicationHeader()) {
        auto* header = new PreviewPanelApplicationHeader(panel_, parts_, strip);
        header->setObjectName(QStringLiteral("applicationHeader"));
        header->setContentsMargins(kHeaderSidePadding, kHeaderTopPadding, kHeaderSidePadding, 0);
        column->addWidget(header);
    }
    auto* area = new QWidget(strip);
    area->setObjectName(QStringLiteral("previewsArea"));
    QVBoxLayout* areaColumn = idealColumn(area);
    areaColumn->setContentsMargins(rounded(panel_.previewsAreaPadding()));
    QWidget* content = nullptr;
    const double cardWidth = panel_.configuration().cardWidth;
    switch (panel_.previewsArea()) {
    case WindowPreviewPanelContent::PreviewsArea::loading:
        content = new PreviewPanelPlaceholder(PreviewPanelPlaceholder::Kind::loading, cardWidth, area);
        break;
    case WindowPreviewPanelContent::PreviewsArea::empty:
        content = new PreviewPanelPlaceholder(PreviewPanelPlaceholder::Kind::empty, cardWidth, area);
        break;
    case WindowPreviewPanelContent::PreviewsArea::previews:
        if (parts_.stripArrangement) content = parts_.stripArrangement(panel_, area);
        break;
    }
    if (content) areaColumn->addWidget(content, 0, Qt::AlignCenter);
    column->addWidget(area, 0, Qt::AlignHCenter);
    return strip;
}

void WindowPreviewPanelContentView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!onScreen_) appeared();
}

void WindowPreviewPanelContentView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (onScreen_ && !event->spontaneous()) disappeared();
}

void WindowPreviewPanelContentView::appeared() {
    onScreen_ = true;
    registerKeyboardHandler(panel_, actionEnvironment());
}

void WindowPreviewPanelContentView::disappeared() {
    onScreen_ = false;
    cancelKeyboardHandler(panel_);
    WindowPreviewPanelState& state = panel_.state();
    if (state.keyHoveredPreviewId) *state.keyHoveredPreviewId = std::nullopt;
    if (parts_.hideFullSizePreview) parts_.hideFullSizePreview(panel_);
    if (state.activeWindowDragController) {
        if (parts_.endWindowDrag) parts_.endWindowDrag(panel_);
        state.activeWindowDragController.reset();
        state.draggingPreviewId.reset();
        if (parts_.hideFullSizePreview) parts_.hideFullSizePreview(panel_);
    }
}

}  // namespace varomint
