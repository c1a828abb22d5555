#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <memory>

class QWidget;

namespace varomint {

class DockExpansionController;
class FileTrayState;
class FileTrayWidgetPanel;
class MagnificationCoordinator;
class PanelCoordinator;

// The widget type ids of the tray's two widgets (their names and symbols are in the widget
// stacks' catalogue).
inline constexpr QLatin1StringView kFileTrayWidgetTypeId{"fileTray"};
inline constexpr QLatin1StringView kAirDropWidgetTypeId{"airDrop"};

// What a widget stack hands the tray's widgets: its slot, its orientation and the dock
// window's objects.
struct TrayWidgetSlot {
    QSizeF size;
    bool isVertical = false;
    QPointer<FileTrayState> fileTrayState;
    QPointer<DockExpansionController> expansionController;
    QPointer<MagnificationCoordinator> magnificationCoordinator;
};

// The system blue the AirDrop widget turns to while targeted.
QColor trayWidgetAccentBlue();

// The content of the widget with `typeId` in `slot`: a file tray tile (clear when the slot has
// no tray state or no expansion controller), an AirDrop tile, or null for another id.
std::unique_ptr<QWidget> makeTrayWidgetContent(const QString& typeId, const TrayWidgetSlot& slot, QWidget* parent = nullptr);

// A click on a stack showing the file tray widget: closes the footer zone when it is open,
// else opens it without asking the tray for focus.
void fileTrayWidgetClicked(DockExpansionController& controller);

// The shared panel's id for the stack `stackId`.
QString trayWidgetPanelId(QStringView stackId);

// The long press's panel: the tray's count now, and actions on objects held weakly that do
// nothing once their object is gone.
std::unique_ptr<FileTrayWidgetPanel> makeFileTrayWidgetPanel(QPointer<FileTrayState> fileTrayState,
                                                             QPointer<DockExpansionController> expansionController,
                                                             QPointer<PanelCoordinator> panel);

}  // namespace varomint
