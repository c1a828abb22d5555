#include "VaroMint_Pro/filetray/widgets/TrayWidgets.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/widgets/AirDropWidgetContent.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetContent.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetPanel.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <QWidget>

namespace varomint {

QColor trayWidgetAccentBlue() { return QColor(0, 122, 255); }

std::unique_ptr<QWidget> makeTrayWidgetContent(const QString& typeId, const TrayWidgetSlot& slot, QWidget* parent) {
    if (typeId == kAirDropWidgetTypeId)
        return std::make_unique<AirDropWidgetContent>(slot.size, slot.isVertical, slot.magnificationCoordinator.data(),
                                                      trayWidgetAccentBlue(), parent);
    if (typeId != kFileTrayWidgetTypeId) return nullptr;
    if (!slot.fileTrayState || !slot.expansionController) {
        auto clear = std::make_unique<QWidget>(parent);
        clear->setAttribute(Qt::WA_TranslucentBackground);
        clear->setFixedSize(slot.size.toSize());
        return clear;
    }
    return std::make_unique<FileTrayWidgetContent>(slot.size, slot.isVertical, *slot.fileTrayState,
                                                   *slot.expansionController, slot.magnificationCoordinator.data(),
                                                   parent);
}

void fileTrayWidgetClicked(DockExpansionController& controller) {
    if (controller.state() == DockExpansionState::superExpanded)
        controller.collapse();
    else
        controller.expand(false);
}

QString trayWidgetPanelId(QStringView stackId) { return QStringLiteral("widgetStack-") + stackId.toString(); }

std::unique_ptr<FileTrayWidgetPanel> makeFileTrayWidgetPanel(QPointer<FileTrayState> fileTrayState,
                                                             QPointer<DockExpansionController> expansionController,
                                                             QPointer<PanelCoordinator> panel) {
    const qint64 count = fileTrayState ? fileTrayState->storage().storedFiles().size() : 0;
    return std::make_unique<FileTrayWidgetPanel>(
        count,
        [expansionController] {
            if (expansionController) expansionController->expand(false);
        },
        [fileTrayState] {
            if (!fileTrayState) return;
            fileTrayState->clearSelection();
            fileTrayState->storage().clearAll();
        },
        [panel] {
            if (panel) panel->hide(true);
        });
}

}  // namespace varomint
