#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGridMetrics.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockItemPanelScrollView;

// A grid of dock items sized to its content: columns from the item count, growing to the
// visible-row limit and then scrolling in a DockItemPanelScrollView. Cells are built lazily,
// only for the rows in (or next to) view, each once per item id while the grid lives.
class AdaptiveDockItemGrid : public QWidget {
    Q_OBJECT

public:
    // Builds the cell of the item at `index` for a cell `width` x `height`.
    using CellBuilder =
        std::function<std::unique_ptr<QWidget>(const DockItem& item, int index, double width, double height)>;

    AdaptiveDockItemGrid(QList<DockItem> items, AdaptiveDockItemGridMetrics metrics,
                         std::optional<QString> scrollResetID, CellBuilder cell,
                         std::optional<double> panelMaxContentHeight, QWidget* parent = nullptr);

    // The metrics with maxVisibleRows limited by the panel's height.
    AdaptiveDockItemGridMetrics effectiveMetrics() const;
    static AdaptiveDockItemGridMetrics effectiveMetrics(const AdaptiveDockItemGridMetrics& metrics,
                                                        std::optional<double> panelMaxContentHeight);

    // The height limit in use: the one given, else the one of the panel the grid is shown in.
    std::optional<double> panelMaxContentHeight() const;

    // New items keep the scroll position; a new reset id returns to the first row.
    void setItems(QList<DockItem> items);
    void setScrollResetID(const std::optional<QString>& id);
    void setPanelMaxContentHeight(std::optional<double> height);

    const QList<DockItem>& items() const { return items_; }
    // The scroll view once the rows outgrow the visible limit; null while they fit.
    DockItemPanelScrollView* scrollView() const { return scrollView_; }
    // How many cells have been built for the current items.
    int builtCellCount() const { return builtCells_; }
    // The cell of the first item with the id, once built.
    QWidget* cellFor(const QString& itemId) const;
    QWidget* cellAt(int index) const;

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    static void retire(QWidget* widget);
    void layoutCells();
    void buildVisibleCells();

    QList<DockItem> items_;
    AdaptiveDockItemGridMetrics metrics_;
    std::optional<QString> scrollResetID_;
    CellBuilder cell_;
    std::optional<double> panelMaxContentHeight_;
    std::optional<double> inheritedMaxContentHeight_;  // from the enclosing panel, read when shown
    DockItemPanelScrollView* scrollView_ = nullptr;
    QWidget* content_ = nullptr;
    QList<QPointer<QWidget>> cells_;  // by index in items_, null until built
    int builtCells_ = 0;
};

}  // namespace varomint
