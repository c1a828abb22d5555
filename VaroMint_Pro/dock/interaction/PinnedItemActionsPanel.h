#pragma once

#include "VaroMint_Pro/dock/interaction/ActionsPanelRow.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

// The right-click panel of a pinned folder, file or link tile. A plain value: the caller hands
// in what the panel cannot do itself and shows `body()` in the shared panel, passing as
// `onDismiss` what hides it. Other kinds of item give an empty panel. [main]
struct PinnedItemActionsPanel {
    DockItem item;
    // The folder's scanned contents; only whether they are present matters here.
    std::optional<QList<DockItem>> folderContents;
    FolderAccessState folderAccessState = FolderAccessState::accessible;
    std::function<void()> onShowFolderContents;  // empty: none
    std::function<void()> onRemove;              // empty: the caller offers no removal
    std::function<void()> onDismiss;

    // The delay between closing the panel and opening the folder's contents.
    static constexpr int kShowContentsDelayMs = 200;

    // The rows shown, by section; each action captures a copy of this value.
    ActionsPanelSections sections(const ActionsPanelServices& services = ActionsPanelServices::current()) const;
    std::unique_ptr<QWidget> body(const ActionsPanelServices& services = ActionsPanelServices::current()) const;

    // Closes the panel, then opens the contents shortly after on the main queue.
    void showFolderContents(const ActionsPanelServices& services) const;
    // Asks first when "confirmDockItemRemoval" is on; a refusal leaves the panel open.
    void confirmRemoval() const;
};

// Asks whether the item called `displayName` may leave the dock, when "confirmDockItemRemoval"
// is on; true without asking when it is off. [main]
bool confirmsDockItemRemoval(const QString& displayName);

}  // namespace varomint
