#pragma once

#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"
#include "VaroMint_Pro/dock/view/row/DockRowGeometry.h"
#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/settings/DockSettings.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class DockNavController;
class DockSelectionState;
class MagnificationCoordinator;

// Places the tiles of an assembled row where its geometry puts them: an application tile per
// application slot, a plain tile per other item, the trash and the settings gear, separators
// drawn between sections. Tiles are kept by slot id across rebuilds. Stands in for the dock's
// own row until it lands. [main]
class DockRowStandIn : public QWidget {
    Q_OBJECT

public:
    struct Services {
        quellarix::Quellarix& facade;
        platform::Queue& main;
        DockIconEnvironment environment;
        QPointer<MagnificationCoordinator> magnification;
        QPointer<DockNavController> navController;
        QPointer<DockSelectionState> selection;
    };

    DockRowStandIn(Services services, QWidget* parent = nullptr);

    void show(const DockSettings& settings, const DockRowPlan& plan, const DockRowGeometry& geometry);
    // The tile standing for a slot id; null when none does.
    QWidget* tile(const QString& slotId) const { return tiles_.value(slotId); }
    QList<QString> tileIds() const { return tiles_.keys(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeTile(const DockSettings& settings, const DockRowPlan& plan, const DockRowSlot& slot, int keyboardIndex);
    void updateTile(QWidget* tile, const DockSettings& settings, const DockRowPlan& plan, const DockRowSlot& slot,
                    int keyboardIndex);
    QWidget* settingsButton(const DockSettings& settings, const DockRowPlan& plan);

    Services services_;
    QHash<QString, QWidget*> tiles_;  // children
    QList<QRectF> separators_;
    DockPosition edge_ = DockPosition::bottom;
    double iconSize_ = 48;
};

}  // namespace varomint
