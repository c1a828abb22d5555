#pragma once

#include "VaroMint_Pro/dock/interaction/ActionsPanelRow.h"
#include "VaroMint_Pro/filetray/FileItem.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

class FileTrayState;

// The right-click panel of one tray item: open, reveal (only files that are not the tray's own
// copies), share, copy, trash, and take it out of the tray when the caller allows. A plain
// value; `onDismiss` hides the panel. [main]
struct FileTrayActionsPanel {
    FileItem file;
    QPointer<FileTrayState> fileTrayState;
    std::function<void()> onDismiss;
    bool allowsRemoveFromTray = true;

    ActionsPanelSections sections(const ActionsPanelServices& services = ActionsPanelServices::current()) const;
    std::unique_ptr<QWidget> body(const ActionsPanelServices& services = ActionsPanelServices::current()) const;

    // Trashes the file, takes the item out when allowed (without asking), closes the panel.
    void moveToTrash(const ActionsPanelServices& services) const;
    // Deletes the item's tray copy and takes it out of the list.
    void removeFromTray() const;
    // Asks first when "fileTrayConfirmTrash" is on; a refusal leaves the panel open.
    void confirmRemoveFromTray() const;
};

}  // namespace varomint
