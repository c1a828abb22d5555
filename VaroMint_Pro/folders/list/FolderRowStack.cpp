#include "VaroMint_Pro/folders/list/FolderRowStack.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace varomint {

FolderRowStack::FolderRowStack(int count, double rowHeight, double verticalInset, MakeRow makeRow, QWidget* parent)
    : QWidget(parent), rowHeight_(rowHeight), verticalInset_(verticalInset), makeRow_(std::move(makeRow)) {
    rows_.resize(std::max(count, 0));
    setMinimumHeight(totalHeight());
}

int FolderRowStack::totalHeight() const {
    return int(std::ceil(rows_.size() * rowHeight_ + 2 * verticalInset_));
}

int FolderRowStack::builtRowCount() const {
    return int(std::count_if(rows_.begin(), rows_.end(), [](const QPointer<QWidget>& row) { return !row.isNull(); }));
}

QSize FolderRowStack::sizeHint() const {
    int width = 0;
    for (const QPointer<QWidget>& row : rows_)
        if (row) width = std::max(width, row->sizeHint().width());
    return {width, totalHeight()};
}

QSize FolderRowStack::minimumSizeHint() const { return {0, totalHeight()}; }

void FolderRowStack::showRows(const QRect& visible) {
    if (rows_.isEmpty() || !makeRow_) return;
    const int last = int(rows_.size()) - 1;
    const int first = std::clamp(int(std::floor((visible.top() - verticalInset_) / rowHeight_)) - 1, 0, last);
    const int end = std::clamp(int(std::floor((visible.bottom() - verticalInset_) / rowHeight_)) + 1, 0, last);
    for (int i = first; i <= end; ++i) {
        if (rows_[i]) continue;
        QWidget* row = makeRow_(i);
        if (!row) continue;
        row->setParent(this);
        row->setGeometry(0, int(std::lround(verticalInset_ + i * rowHeight_)), width(), int(rowHeight_));
        row->show();
        rows_[i] = row;
    }
}

void FolderRowStack::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (const QPointer<QWidget>& row : rows_)
        if (row) row->resize(width(), row->height());
}

}  // namespace varomint
