#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGrid.h"

#include "VaroMint_Pro/folders/grid/DockItemPanelScrollView.h"
#include "VaroMint_Pro/panels/PanelContentWrapper.h"

#include <QScrollBar>

#include <cmath>

namespace varomint {

namespace {

QSize ceilSize(double w, double h) { return {int(std::ceil(w)), int(std::ceil(h))}; }

}  // namespace

AdaptiveDockItemGrid::AdaptiveDockItemGrid(QList<DockItem> items, AdaptiveDockItemGridMetrics metrics,
                                           std::optional<QString> scrollResetID, CellBuilder cell,
                                           std::optional<double> panelMaxContentHeight, QWidget* parent)
    : QWidget(parent), items_(std::move(items)), metrics_(metrics), scrollResetID_(std::move(scrollResetID)),
      cell_(std::move(cell)), panelMaxContentHeight_(panelMaxContentHeight) {
    setAttribute(Qt::WA_TranslucentBackground);
    rebuild();
}

AdaptiveDockItemGridMetrics AdaptiveDockItemGrid::effectiveMetrics(const AdaptiveDockItemGridMetrics& metrics,
                                                                   std::optional<double> panelMaxContentHeight) {
    return metrics.limitedTo(panelMaxContentHeight);
}

AdaptiveDockItemGridMetrics AdaptiveDockItemGrid::effectiveMetrics() const {
    return effectiveMetrics(metrics_, panelMaxContentHeight());
}

std::optional<double> AdaptiveDockItemGrid::panelMaxContentHeight() const {
    return panelMaxContentHeight_ ? panelMaxContentHeight_ : inheritedMaxContentHeight_;
}

void AdaptiveDockItemGrid::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The shared panel offers its content the largest height it may take.
    std::optional<double> inherited;
    if (const PanelContentWrapper* panel = PanelContentWrapper::enclosing(this); panel && panel->maxContentHeight() >= 0)
        inherited = panel->maxContentHeight();
    if (inherited == inheritedMaxContentHeight_) return;
    inheritedMaxContentHeight_ = inherited;
    if (!panelMaxContentHeight_) rebuild();
}

void AdaptiveDockItemGrid::setItems(QList<DockItem> items) {
    if (items == items_) return;
    items_ = std::move(items);
    rebuild();
}

void AdaptiveDockItemGrid::setScrollResetID(const std::optional<QString>& id) {
    if (id == scrollResetID_) return;
    scrollResetID_ = id;
    if (scrollView_) scrollView_->setScrollResetID(id);
}

void AdaptiveDockItemGrid::setPanelMaxContentHeight(std::optional<double> height) {
    if (height == panelMaxContentHeight_) return;
    panelMaxContentHeight_ = height;
    rebuild();
}

QWidget* AdaptiveDockItemGrid::cellAt(int index) const {
    if (index < 0 || index >= cells_.size()) return nullptr;
    return cells_.at(index);
}

QWidget* AdaptiveDockItemGrid::cellFor(const QString& itemId) const {
    for (int i = 0; i < items_.size(); ++i)
        if (items_.at(i).id() == itemId) return cellAt(i);
    return nullptr;
}

void AdaptiveDockItemGrid::retire(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    widget->deleteLater();
}

void AdaptiveDockItemGrid::rebuild() {
    const AdaptiveDockItemGridMetrics m = effectiveMetrics();
    const int n = int(items_.size());
    const QSize contentSize = ceilSize(m.panelWidth(n), m.contentHeight(n));

    // The old cells go with their items, once the event that replaced them (a click on one of
    // them, say) is over; a scroll view survives new items, keeping its place.
    for (const QPointer<QWidget>& cell : std::as_const(cells_)) retire(cell.data());
    cells_ = QList<QPointer<QWidget>>(n);
    builtCells_ = 0;

    if (m.needsScrolling(n)) {
        if (!scrollView_) {
            retire(content_);
            auto content = std::make_unique<QWidget>();
            content->setAttribute(Qt::WA_TranslucentBackground);
            content_ = content.get();
            scrollView_ = new DockItemPanelScrollView(m.panelWidth(n), m.viewportHeight(), scrollResetID_,
                                                      std::move(content), this);
            connect(scrollView_, &DockItemPanelScrollView::scrolled, this, &AdaptiveDockItemGrid::buildVisibleCells);
        } else {
            scrollView_->setViewport(m.panelWidth(n), m.viewportHeight());
        }
        content_->setFixedSize(contentSize);
        scrollView_->move(0, 0);
        scrollView_->resize(ceilSize(m.panelWidth(n), m.viewportHeight()));
        scrollView_->show();
        setFixedSize(scrollView_->size());
    } else {
        if (scrollView_) {
            retire(scrollView_);
            scrollView_ = nullptr;
            content_ = nullptr;
        }
        if (!content_) {
            content_ = new QWidget(this);
            content_->setAttribute(Qt::WA_TranslucentBackground);
        }
        content_->setFixedSize(contentSize);
        content_->move(0, 0);
        content_->show();
        setFixedSize(contentSize);
    }
    updateGeometry();
    buildVisibleCells();
}

void AdaptiveDockItemGrid::buildVisibleCells() {
    if (!content_ || !cell_) return;
    const AdaptiveDockItemGridMetrics m = effectiveMetrics();
    const int n = int(items_.size());
    if (n == 0) return;
    const int columns = m.columnCount(n);
    const double rowPitch = m.cellHeight + m.spacing;
    int firstRow = 0;
    int lastRow = m.rowCount(n) - 1;
    if (scrollView_) {
        // The rows in view and one more on either side, so a scroll step finds them ready.
        const QRect visible = scrollView_->visibleContentRect();
        const double top = visible.top() - rowPitch - m.contentInset;
        const double bottom = visible.bottom() + rowPitch - m.contentInset;
        firstRow = std::max(0, int(std::floor(top / rowPitch)));
        lastRow = std::min(lastRow, int(std::floor(bottom / rowPitch)));
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = row * columns + column;
            if (index >= n) return;
            if (cells_.at(index)) continue;
            const QRectF rect = m.cellRect(index, n);
            std::unique_ptr<QWidget> cell = cell_(items_.at(index), index, m.cellWidth, m.cellHeight);
            if (!cell) continue;
            QWidget* raw = cell.release();
            raw->setParent(content_);
            raw->setGeometry(rect.toAlignedRect());
            raw->show();
            cells_[index] = raw;
            ++builtCells_;
        }
    }
}

QSize AdaptiveDockItemGrid::sizeHint() const {
    const AdaptiveDockItemGridMetrics m = effectiveMetrics();
    const int n = int(items_.size());
    return m.needsScrolling(n) ? ceilSize(m.panelWidth(n), m.viewportHeight()) : ceilSize(m.panelWidth(n), m.contentHeight(n));
}

}  // namespace varomint
