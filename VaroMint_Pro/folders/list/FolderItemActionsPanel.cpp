#include "VaroMint_Pro/folders/list/FolderItemActionsPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/files/NativePath.h"
#include "VaroMint_Pro/dock/interaction/ActionsPanelRow.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/folders/TrashActions.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QVBoxLayout>

#include <vector>

namespace varomint {

namespace {

// A shared file row drawn as this panel draws its rows.
std::unique_ptr<DrawerActionRow> drawn(const ActionsPanelRow& row, const PanelSpacingMetrics& spacing) {
    return std::make_unique<DrawerActionRow>(DrawerActionRow::Options{
        .title = row.title,
        .isDestructive = row.isDestructive,
        .action = row.action,
        .panelTextStyle = DrawerActionRow::currentTextStyle(),
        .spacingMetrics = spacing,
        .iconContent = IconContent::sfSymbol(row.symbol),
    });
}

std::optional<QString> filePath(const DockItem& item) {
    if (const auto* folder = item.as<DockItem::Folder>()) return folder->path;
    if (const auto* file = item.as<DockItem::File>()) return file->path;
    return std::nullopt;
}

}  // namespace

FolderItemActionsPanel::FolderItemActionsPanel(DockItem item, std::function<void()> onDismiss, QWidget* parent)
    : FolderItemActionsPanel(std::move(item), std::move(onDismiss), platform::Platform::current(), parent) {}

FolderItemActionsPanel::FolderItemActionsPanel(DockItem item, std::function<void()> onDismiss,
                                               platform::Platform& platform, QWidget* parent)
    : QWidget(parent), item_(std::move(item)), onDismiss_(std::move(onDismiss)) {
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    auto stack = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(stack.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    if (const std::optional<QString> path = filePath(item_)) {
        const QUrl url = platform::fileUrl(*path);
        const std::function<void()> dismiss = onDismiss_;
        std::vector<std::unique_ptr<DrawerActionRow>> rows;
        rows.push_back(std::make_unique<DrawerActionRow>(DrawerActionRow::Options{
            .title = localizedText(u"Open", u"Action to open file"),
            // A folder opens in the preferred file manager; what nothing opens is told.
            .action = [&platform, item = item_, dismiss] {
                openDockItem(platform, item);
                if (dismiss) dismiss();
            },
            .panelTextStyle = DrawerActionRow::currentTextStyle(),
            .spacingMetrics = spacing,
            .iconContent = IconContent::sfSymbol(QStringLiteral("doc")),
        }));
        rows.push_back(drawn(revealRow(url, dismiss, ActionsPanelServices::current()), spacing));
        rows.push_back(drawn(copyPathRow(url, dismiss), spacing));
        rows.push_back(drawn(copyFileRow(url, dismiss), spacing));
        rows.push_back(std::make_unique<DrawerActionRow>(DrawerActionRow::Options{
            .title = localizedText(u"Move to Trash", u"Action to move file to system Trash"),
            .isDestructive = true,
            // The panel closes either way; a failed move is told after it.
            .action =
                [&platform, path = *path, dismiss] {
                    moveToTrashOrTell(platform, path);
                    if (dismiss) dismiss();
                },
            .panelTextStyle = DrawerActionRow::currentTextStyle(),
            .spacingMetrics = spacing,
            .iconContent = IconContent::sfSymbol(QStringLiteral("trash")),
        }));
        for (auto& row : rows) {
            rows_.append(row.get());
            column->addWidget(row.release());
        }
    }

    auto layout = std::make_unique<PanelLayout>(kWidth, kMaxWidth, spacing);
    layout->addWidget(std::make_unique<PanelSection>(std::nullopt, false, false, std::nullopt, spacing, std::move(stack)));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layout.release());
}

}  // namespace varomint
