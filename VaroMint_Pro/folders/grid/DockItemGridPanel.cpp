#include "VaroMint_Pro/folders/grid/DockItemGridPanel.h"

#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/folders/DockItemAnchorReporter.h"
#include "VaroMint_Pro/folders/DockItemOpensAsFolder.h"
#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGrid.h"
#include "VaroMint_Pro/folders/grid/DockItemGridCellView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QVBoxLayout>

namespace varomint {

AdaptiveDockItemGridMetrics DockItemGridPanel::metrics(double iconSize) {
    return {iconSize + 24, iconSize + 20, 4, 8, 10, 8};
}

DockItemGridPanel::DockItemGridPanel(Fields fields, DockItemGridEnvironment environment, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), environment_(environment),
      iconSize_(Defaults::standard().get(SettingsKeys::fanOutIconSize())),
      iconMetrics_(DockItemIconMetrics::current()) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto cell = [this](const DockItem& item, int, double width, double height) { return makeCell(item, width, height); };
    grid_ = new AdaptiveDockItemGrid(fields_.items, metrics(iconSize_), fields_.scrollResetID, cell,
                                     environment_.panelMaxContentHeight, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_, 0, Qt::AlignCenter);
}

DockItemGridPanel::~DockItemGridPanel() = default;

std::unique_ptr<QWidget> DockItemGridPanel::makeCell(const DockItem& item, double width, double height) const {
    DockItemGridCellView::Fields cell{item};
    cell.isFolder = opensAsFolder(item);
    cell.iconSize = iconSize_;
    cell.cellWidth = width;
    cell.cellHeight = height;
    cell.iconMetrics = iconMetrics_;
    cell.showsRunningIndicator = fields_.showsRunningIndicator && fields_.showsRunningIndicator(item);
    cell.contextMenuTitle = fields_.contextMenuTitle;
    cell.dragURL = fields_.dragURL ? fields_.dragURL(item) : std::nullopt;
    cell.onDragStarted = fields_.onDragStarted;
    if (fields_.onAction) cell.onAction = [f = fields_.onAction, item] { f(item); };
    if (fields_.onRightClick) cell.onRightClick = [f = fields_.onRightClick, item] { f(item); };
    if (fields_.onContextMenuAction) cell.onContextMenuAction = [f = fields_.onContextMenuAction, item] { f(item); };
    if (fields_.onHoverChanged) cell.onHoverChanged = [f = fields_.onHoverChanged, item](bool in) { f(item, in); };
    auto view = std::make_unique<DockItemGridCellView>(std::move(cell), environment_);
    OptionalAnchorReporter::attach(view.get(), item.id(), fields_.anchorRegistry);
    return view;
}

void DockItemGridPanel::setItems(QList<DockItem> items, std::optional<QString> scrollResetID) {
    fields_.items = items;
    fields_.scrollResetID = scrollResetID;
    grid_->setItems(std::move(items));
    grid_->setScrollResetID(scrollResetID);
}

QSize DockItemGridPanel::sizeHint() const { return grid_->sizeHint(); }

}  // namespace varomint
