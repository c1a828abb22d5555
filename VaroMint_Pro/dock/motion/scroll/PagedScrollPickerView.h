#pragma once

#include "VaroMint_Pro/dock/motion/scroll/PagedDockControlItem.h"

#include <QList>
#include <QWidget>

#include <memory>

namespace varomint {

class PagedScrollState;

// The content of a paging tile's picker panel: every item as a panel row, the one paging points
// at on the pending-selection card. It takes no input; `refresh` moves the highlight after the
// shared paging state changed. [main]
class PagedScrollPickerView : public QWidget {
    Q_OBJECT

public:
    PagedScrollPickerView(QList<PagedDockControlItem> items, std::shared_ptr<const PagedScrollState> state,
                          QWidget* parent = nullptr);

    void refresh();
    // The highlighted row's index in the list, or -1 while nothing is highlighted.
    int selectedRow() const;
    QList<QWidget*> rowWidgets() const { return rows_; }

private:
    class Column;

    QList<PagedDockControlItem> items_;
    std::shared_ptr<const PagedScrollState> state_;
    Column* column_ = nullptr;  // child
    QList<QWidget*> rows_;      // children of the column
};

}  // namespace varomint
