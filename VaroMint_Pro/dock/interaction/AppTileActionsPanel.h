#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/dock/model/DockConfiguration.h"
#include "VaroMint_Pro/panels/AppActionsPanelRows.h"
#include "VaroMint_Pro/panels/AppIconContextAction.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace quellarix {
class Quellarix;
}

namespace varomint {

class AppStateIconView;
class DockExpansionController;
class DockFrameRegistry;
class DockProfileManager;
class DockSelectionState;
class IconGestureActionPerformer;
class MagnificationCoordinator;
class PanelCoordinator;

// The application tile's right click: its actions panel at the tile (or the bulk panel of a
// selection it belongs to), with the rows the tile's state calls for and their actions. [main]
struct AppTileActionsPanel {
    struct Services {
        PanelCoordinator* panels = nullptr;
        const DockFrameRegistry* frames = nullptr;
        std::optional<platform::Screen> screen;
        QPointer<DockExpansionController> expansion;
        QPointer<MagnificationCoordinator> magnification;
        quellarix::Quellarix* facade = nullptr;
        IconGestureActionPerformer* performer = nullptr;
        DockProfileManager* profiles = nullptr;
        std::function<QString()> profileId;
        std::function<DockConfiguration()> dockConfig;
        // Rows the tile adds in a section of their own.
        QList<AppIconContextAction> extraActions{};
    };

    // What the panel reads for `state` now.
    static AppActionsPanelRows::Inputs inputsFor(const DockAppState& state, const Services& services);
    // Runs one row; false when the row leaves the panel open (a cancelled removal).
    static bool perform(const AppActionsPanelRows::Entry& entry, const DockAppState& state, const Services& services);

    // The application's panel for `state`; a row that completes runs `dismiss`.
    static std::unique_ptr<QWidget> appPanel(const DockAppState& state, const Services& services,
                                             std::function<void()> dismiss);
    // The bulk panel of the selected applications.
    static std::unique_ptr<QWidget> selectionPanel(const QList<DockAppState>& selected,
                                                   QPointer<DockSelectionState> selection, const Services& services,
                                                   std::function<void()> dismiss);
    static std::function<void(AppStateIconView&)> rightClickUnit(Services services);
};

}  // namespace varomint
