#include "VaroMint_Pro/dock/interaction/TrashActionsPanel.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

ActionsPanelSections TrashActionsPanel::sections(const ActionsPanelServices& services) const {
    const TrashActionsPanel panel = *this;
    QList<ActionsPanelRow> rows{{localizedText(u"Open Trash", u"Action to open Trash in the file manager"),
                                 QStringLiteral("trash"), false, [panel, fileManager = services.fileManager] {
                                     if (fileManager) fileManager->openTrashInFileManager();
                                     if (panel.onDismiss) panel.onDismiss();
                                 }}};
    if (hasItems)
        rows << ActionsPanelRow{localizedText(u"Empty Trash", u"Action to empty the Trash"),
                                QStringLiteral("trash.slash"), true, [panel] {
                                    if (panel.onEmptyTrash) panel.onEmptyTrash();
                                    if (panel.onDismiss) panel.onDismiss();
                                }};
    return {rows};
}

std::unique_ptr<QWidget> TrashActionsPanel::body(const ActionsPanelServices& services) const {
    return actionsPanelBody(sections(services));
}

}  // namespace varomint
