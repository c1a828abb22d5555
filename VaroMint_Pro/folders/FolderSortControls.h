#pragma once

#include "VaroMint_Pro/folders/FolderSort.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

class DrawerActionRow;
class WidgetIconButton;

// The button in a folder list's header that opens and closes its sort options. The open state
// belongs to the list; the button only flips it, handing over the spring the change is to
// animate with (none: at once). [main]
class FolderSortHamburger : public QWidget {
    Q_OBJECT

public:
    struct ExpandedBinding {
        std::function<bool()> get;
        std::function<void(bool expanded, std::optional<SpringCurve> animation)> set;
    };

    static constexpr SpringCurve kToggleSpring{0.28, 0.82};

    FolderSortHamburger(ExpandedBinding isExpanded, QString iconName, QString tooltip, QWidget* parent = nullptr);

    // The spring a toggle runs at the animation speed `speed`.
    static std::optional<SpringCurve> toggleAnimation(double speed);
    void toggle();

    WidgetIconButton& button() const { return *button_; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ExpandedBinding isExpanded_;
    WidgetIconButton* button_ = nullptr;
};

// The sort options of a folder list: a "Sort By" header with the direction button, then one
// row per order, the current one checked while the folder is sorted. It only reports clicks;
// the list rebuilds it with the new order and direction. [main]
class FolderSortOptionsRow : public QWidget {
    Q_OBJECT

public:
    FolderSortOptionsRow(FolderSortOrder sortOrder, FolderSortDirection sortDirection,
                         std::function<void(FolderSortOrder)> onSelectOrder, std::function<void()> onCycleDirection,
                         QWidget* parent = nullptr);

    // The direction button's symbol and whether it looks active.
    static QString directionSymbol(FolderSortDirection direction);
    static bool directionIsActive(FolderSortDirection direction);
    // All orders in the order the rows show them.
    static QList<FolderSortOrder> allOrders();

    FolderSortOrder sortOrder() const { return sortOrder_; }
    FolderSortDirection sortDirection() const { return sortDirection_; }
    QWidget* headerLabel() const { return header_; }
    WidgetIconButton& directionButton() const { return *direction_; }
    // One per order, in allOrders' order.
    const QList<DrawerActionRow*>& orderRows() const { return rows_; }
    // The row's checkmark, null when it has none.
    static QWidget* checkmark(const DrawerActionRow& row);

private:
    FolderSortOrder sortOrder_;
    FolderSortDirection sortDirection_;
    QWidget* header_ = nullptr;
    WidgetIconButton* direction_ = nullptr;
    QList<DrawerActionRow*> rows_;
};

}  // namespace varomint
