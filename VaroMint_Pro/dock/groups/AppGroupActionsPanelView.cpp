#include "VaroMint_Pro/dock/groups/AppGroupActionsPanelView.h"

#include "VaroMint_Pro/dock/interaction/RowActionAfterClick.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"

#include <QVBoxLayout>

namespace varomint {

AppGroupActionsPanelView::AppGroupActionsPanelView(std::unique_ptr<AppGroupActionsPanel> panel, QWidget* parent)
    : QWidget(parent), panel_(std::move(panel)) {
    const PanelTextStyle text = DrawerActionRow::currentTextStyle();
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    auto* layout = new PanelLayout(kWidth, kMaxWidth, spacing);
    for (const QList<AppGroupActionsPanel::Entry>& section : panel_->sections()) {
        auto column = std::make_unique<QWidget>();
        auto* stack = new QVBoxLayout(column.get());
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        for (const AppGroupActionsPanel::Entry& entry : section) {
            auto* row = new DrawerActionRow({.title = entry.title,
                                             .isDestructive = entry.destructive,
                                             .action =
                                                 [panel = panel_, perform = entry.perform] {
                                                     runAfterClick([panel, perform] { perform(); });
                                                 },
                                             .iconSize = 22,
                                             .panelTextStyle = text,
                                             .spacingMetrics = spacing,
                                             .iconContent = IconContent::sfSymbol(entry.symbol)});
            stack->addWidget(row);
            rows_ << row;
        }
        layout->addWidget(
            std::make_unique<PanelSection>(std::nullopt, false, false, std::nullopt, spacing, std::move(column)));
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layout);
}

AppGroupActionsPanelView::~AppGroupActionsPanelView() = default;

}  // namespace varomint
