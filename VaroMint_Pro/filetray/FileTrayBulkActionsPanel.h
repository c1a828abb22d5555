#pragma once

#include "VaroMint_Pro/dock/interaction/ActionsPanelRow.h"
#include "VaroMint_Pro/filetray/FileItem.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

class FileTrayState;

// The right-click panel of several selected tray items. `files` is the tray state's selection
// in tray order; the removing actions act on that selection. A plain value. [main]
struct FileTrayBulkActionsPanel {
    QList<FileItem> files;
    QPointer<FileTrayState> fileTrayState;
    std::function<void()> onDismiss;

    ActionsPanelSections sections(const ActionsPanelServices& services = ActionsPanelServices::current()) const;
    std::unique_ptr<QWidget> body(const ActionsPanelServices& services = ActionsPanelServices::current()) const;

    void openAll(const ActionsPanelServices& services) const;
    void shareAll() const;
    void copyAll() const;
    // Asks first when "fileTrayConfirmTrash" is on; a refusal leaves everything as it was.
    void confirmTrashAll(const ActionsPanelServices& services) const;
    // Trashes every file (a failure skips to the next), then takes the selection out.
    void trashAll(const ActionsPanelServices& services) const;
    void confirmRemoveAll() const;
};

}  // namespace varomint
