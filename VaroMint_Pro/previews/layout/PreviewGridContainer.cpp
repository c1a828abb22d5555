#include "VaroMint_Pro/previews/layout/PreviewGridContainer.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewList.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRow.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRowModel.h"
#include "VaroMint_Pro/previews/layout/PreviewFlowRows.h"
#include "VaroMint_Pro/previews/layout/PreviewScrollIdentity.h"
#include "VaroMint_Pro/previews/layout/PreviewScrollView.h"
#include "VaroMint_Pro/previews/layout/PreviewSelectionScroller.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace varomint {

namespace {

constexpr double kFallbackScreenHeight = 700;

bool isVerticalFlow(const WindowPreviewPanelContent& panel) {
    return panel.configuration().gridScrollDirection == PreviewPanelScrollDirection::vertical;
}

}  // namespace

double viewportHeightLimit(const WindowPreviewPanelContent& panel) {
    const double card = WindowPreviewPanelContent::kImageAspect * panel.configuration().cardWidth;
    std::optional<platform::Screen> screen = panel.inputs().screen;
    if (!screen) screen = platform::Platform::current().screens().mainScreen();
    const double height = screen ? screen->visibleFrame.height() : kFallbackScreenHeight;
    return std::max(PreviewFlowLayout::kHeightShare * height, card);
}

bool gridUsesCompactList(const WindowPreviewPanelContent& panel) {
    const qint64 threshold = panel.configuration().compactThreshold;
    return threshold >= 1 && panel.visiblePreviews().size() >= threshold;
}

std::optional<QString> gridScrollTarget(const WindowPreviewPanelContent& panel, bool isCompact,
                                        const QList<QList<int>>& rows) {
    const std::optional<int> selected = panel.selectedIndex();
    const QList<WindowPreview> previews = panel.visiblePreviews();
    if (!selected || *selected < 0 || *selected >= previews.size()) return std::nullopt;
    if (!isCompact && isVerticalFlow(panel))
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].contains(*selected)) return preview_scroll_identity::forFlowRow(r);
    return preview_scroll_identity::forWindow(previews[*selected].windowId);
}

PreviewGridContainer::PreviewGridContainer(WindowPreviewPanelContent& panel, QWidget* parent)
    : PreviewGridContainer(panel, defaultPreviewCardFactory(panel), parent) {}

PreviewGridContainer::PreviewGridContainer(WindowPreviewPanelContent& panel, PreviewCardFactory factory, QWidget* parent)
    : QWidget(parent), panel_(panel), factory_(std::move(factory)) {
    scroll_ = new PreviewScrollView(Qt::Vertical, this);
    scroller_ = std::make_unique<PreviewSelectionScroller>(scroll_);
    connect(&panel_, &WindowPreviewPanelContent::changed, this, &PreviewGridContainer::rebuild);
    rebuild();
}

PreviewGridContainer::~PreviewGridContainer() = default;

void PreviewGridContainer::setCardFactory(PreviewCardFactory factory) {
    factory_ = std::move(factory);
    if (flowRows_) flowRows_->setCardFactory(factory_);
    rebuild();
}

void PreviewGridContainer::setCompactHooks(PreviewCardHooks hooks) {
    compactHooks_ = std::move(hooks);
    if (compact_) compact_->setHooks(*compactHooks_);
}

void PreviewGridContainer::rebuild() {
    const QList<WindowPreview> previews = panel_.visiblePreviews();
    const bool compact = gridUsesCompactList(panel_);
    if (compact && !compact_) {
        compact_ = new CompactPreviewList(panel_, nullptr);
        compact_->setScrollsWithPanel(false);
        if (compactHooks_) compact_->setHooks(*compactHooks_);
        // The scroll area would delete the rows at once, and a hover change may be what asks.
        retireWidget(scroll_->takeWidget());
        scroll_->setWidget(compact_);
        compact_->setAutoFillBackground(false);
        flowRows_ = nullptr;
    } else if (!compact && !flowRows_) {
        flowRows_ = new PreviewFlowRows(panel_, nullptr);
        flowRows_->setCardFactory(factory_);
        retireWidget(scroll_->takeWidget());
        scroll_->setWidget(flowRows_);
        flowRows_->setAutoFillBackground(false);
        compact_ = nullptr;
    }

    QSize content;
    if (compact_) {
        scroll_->setAxis(Qt::Vertical);
        rows_.clear();
        frameWidth_ = panel_.inputs().compactWidth;
        frameHeight_.reset();
        if (!panel_.inputs().fitsCompactContentHeight)
            frameHeight_ = std::min(viewportHeightLimit(panel_), compactContentHeight(panel_, previews));
        content = QSize(wholePixels(*frameWidth_), compact_->sizeHint().height());
        compact_->resize(content);
    } else {
        scroll_->setAxis(isVerticalFlow(panel_) ? Qt::Vertical : Qt::Horizontal);
        const PreviewFlowLayout layout = computeFlowLayout(panel_, previews);
        rows_ = layout.rows;
        frameWidth_ = layout.width;
        frameHeight_ = layout.height;
        flowRows_->setRows(previews, rows_);
        content = flowRows_->sizeHint();
    }
    const QSize frame(frameWidth_ ? wholePixels(*frameWidth_) : content.width(),
                      frameHeight_ ? wholePixels(*frameHeight_) : content.height());
    scroll_->setGeometry(QRect(QPoint(0, 0), frame));
    setFixedSize(frame);
    updateGeometry();

    const auto scroll = scrollTracker_.update(previews, panel_.selectedIndex(), panel_.state().hoveredPreviewId);
    if (scroll != PreviewSelectionScrollTracker::Scroll::none && isVisible())
        scrollToSelection(scroll == PreviewSelectionScrollTracker::Scroll::animated);
}

void PreviewGridContainer::scrollToSelection(bool animated) {
    const std::optional<QString> target = gridScrollTarget(panel_, compact_ != nullptr, rows_);
    if (!target) return;
    std::optional<QRect> rect;
    const QString rowPrefix = preview_scroll_identity::forFlowRow(0).chopped(1);
    if (target->startsWith(rowPrefix)) {
        if (flowRows_) rect = flowRows_->rowRect(target->mid(rowPrefix.size()).toInt());
    } else if (compact_) {
        if (const QWidget* row = compact_->rowFor(target->toLongLong())) rect = row->geometry();
    } else if (flowRows_) {
        rect = flowRows_->cardRect(target->toLongLong());
    }
    if (rect) scroller_->centreOn(*rect, animated && panel_.configuration().animationsEnabled);
}

QSize PreviewGridContainer::sizeHint() const { return size(); }

void PreviewGridContainer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    scrollToSelection(false);
}

}  // namespace varomint
