#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGridMetrics.h"
#include "VaroMint_Pro/folders/grid/DockItemGridEnvironment.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class AdaptiveDockItemGrid;
class DockItemAnchorRegistry;

// Panel content showing a flat list of dock items in the adaptive grid, with cells sized from
// "fanOutIconSize" and callbacks for everything the user does to a cell. Every cell reports its
// frame into the anchor registry when one is given.
class DockItemGridPanel : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        QList<DockItem> items;
        std::optional<QString> scrollResetID{};
        std::optional<QString> contextMenuTitle{};
        std::function<bool(const DockItem&)> showsRunningIndicator{};
        std::function<std::optional<QUrl>(const DockItem&)> dragURL{};
        std::function<void()> onDragStarted{};
        std::function<void(const DockItem&)> onAction{};
        std::function<void(const DockItem&)> onRightClick{};
        std::function<void(const DockItem&)> onContextMenuAction{};
        std::function<void(const DockItem&, bool)> onHoverChanged{};
        std::shared_ptr<DockItemAnchorRegistry> anchorRegistry{};
    };

    explicit DockItemGridPanel(Fields fields, DockItemGridEnvironment environment = {}, QWidget* parent = nullptr);
    ~DockItemGridPanel() override;

    // The panel's grid metrics for an icon side: cells of side + 24 by side + 20, 4 pt apart,
    // 8 columns, 10 visible rows, 8 pt of inset.
    static AdaptiveDockItemGridMetrics metrics(double iconSize);

    // New items keep the scroll position unless the reset id changes too.
    void setItems(QList<DockItem> items, std::optional<QString> scrollResetID);

    const Fields& fields() const { return fields_; }
    AdaptiveDockItemGrid& grid() const { return *grid_; }
    double iconSize() const { return iconSize_; }

    QSize sizeHint() const override;

private:
    std::unique_ptr<QWidget> makeCell(const DockItem& item, double width, double height) const;

    Fields fields_;
    DockItemGridEnvironment environment_;
    double iconSize_;
    DockItemIconMetrics iconMetrics_;
    AdaptiveDockItemGrid* grid_;
};

}  // namespace varomint
