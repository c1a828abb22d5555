#include "VaroMint_Pro/dock/interaction/AppActionsPanelView.h"

#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"

#include <QVBoxLayout>

namespace varomint {

AppActionsPanelView::AppActionsPanelView(const QList<AppActionsPanelRows::Section>& sections,
                                         std::function<void(const AppActionsPanelRows::Entry&)> onRow,
                                         std::function<std::unique_ptr<QWidget>(const AppActionsPanelRows::Entry&)> ownRow,
                                         std::function<std::unique_ptr<QWidget>(AppActionsPanelRows::Section::Kind)> sectionContent,
                                         QWidget* parent)
    : QWidget(parent) {
    const PanelTextStyle text = DrawerActionRow::currentTextStyle();
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    auto* layout = new PanelLayout(kWidth, kMaxWidth, spacing);
    for (const AppActionsPanelRows::Section& section : sections) {
        auto column = std::make_unique<QWidget>();
        auto* stack = new QVBoxLayout(column.get());
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        if (section.entries.isEmpty()) {
            std::unique_ptr<QWidget> content = sectionContent ? sectionContent(section.kind) : nullptr;
            if (!content) continue;
            stack->addWidget(content.release());
        }
        for (const AppActionsPanelRows::Entry& entry : section.entries) {
            if (std::unique_ptr<QWidget> own = ownRow ? ownRow(entry) : nullptr) {
                stack->addWidget(own.release());
                continue;
            }
            if (entry.title.isEmpty()) continue;
            auto* row = new DrawerActionRow(
                {.title = entry.title,
                 .isDestructive = entry.isDestructive,
                 .action = [onRow, entry] { if (onRow) onRow(entry); },
                 .iconSize = 22,
                 .panelTextStyle = text,
                 .spacingMetrics = spacing,
                 .iconContent = entry.symbol.isEmpty() ? IconContent::none() : IconContent::sfSymbol(entry.symbol)});
            stack->addWidget(row);
            rows_ << row;
        }
        layout->addWidget(std::make_unique<PanelSection>(section.header, false, false, std::nullopt, spacing,
                                                         std::move(column)));
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layout);
}

}  // namespace varomint
