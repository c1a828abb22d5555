#include "VaroMint_Pro/previews/layout/PreviewStripArrangement.h"

#include "VaroMint_Pro/previews/layout/PreviewFlowRows.h"
#include "VaroMint_Pro/previews/layout/PreviewScrollView.h"
#include "VaroMint_Pro/previews/layout/PreviewSelectionScroller.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <cmath>

namespace varomint {

PreviewStripArrangement::PreviewStripArrangement(WindowPreviewPanelContent& panel, QWidget* parent)
    : QWidget(parent), panel_(panel) {
    scroll_ = new PreviewScrollView(Qt::Horizontal, this);
    rows_ = new PreviewFlowRows(panel_, nullptr);
    scroll_->setWidget(rows_);
    rows_->setAutoFillBackground(false);
    scroller_ = std::make_unique<PreviewSelectionScroller>(scroll_);
    connect(&panel_, &WindowPreviewPanelContent::changed, this, &PreviewStripArrangement::rebuild);
    rebuild();
}

PreviewStripArrangement::~PreviewStripArrangement() = default;

void PreviewStripArrangement::setCardFactory(PreviewCardFactory factory) {
    rows_->setCardFactory(std::move(factory));
    rebuild();
}

void PreviewStripArrangement::rebuild() {
    const QList<WindowPreview> previews = panel_.visiblePreviews();
    layout_ = computeFlowLayout(panel_, previews);
    rows_->setRows(previews, layout_.rows);
    const QSize frame(wholePixels(layout_.width), wholePixels(layout_.height));
    scroll_->setGeometry(QRect(QPoint(0, 0), frame));
    setFixedSize(frame);
    updateGeometry();

    const auto scroll = scrollTracker_.update(previews, panel_.selectedIndex());
    if (scroll != PreviewSelectionScrollTracker::Scroll::none && isVisible())
        scrollToSelection(scroll == PreviewSelectionScrollTracker::Scroll::animated);
}

void PreviewStripArrangement::scrollToSelection(bool animated) {
    const std::optional<int> selected = panel_.selectedIndex();
    const QList<WindowPreview> previews = panel_.visiblePreviews();
    if (!selected || *selected < 0 || *selected >= previews.size()) return;
    const std::optional<QRect> card = rows_->cardRect(previews[*selected].windowId);
    if (!card) return;
    scroller_->centreOn(*card, animated && panel_.configuration().animationsEnabled);
}

QSize PreviewStripArrangement::sizeHint() const {
    return QSize(wholePixels(layout_.width), wholePixels(layout_.height));
}

void PreviewStripArrangement::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    scrollToSelection(false);
}

}  // namespace varomint
