#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/panels/AppActionsPanelRows.h"
#include "VaroMint_Pro/panels/AppIconContextAction.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace quellarix {
class Quellarix;
}

namespace varomint {

class DockExpansionController;
class DockFrameRegistry;
class DockProfileManager;
class DockSelectionState;
class IconGestureActionPerformer;
class KeyboardInputRouter;
class MagnificationCoordinator;
class MediaServiceProtocol;
class MenuBarCommands;
class PanelCoordinator;
class PreviewService;
struct WindowPreview;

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
        // None: no window list (its rows come from the previews).
        PreviewService* varoMintService = nullptr;
        // None: no "Focus Media" row.
        std::shared_ptr<MediaServiceProtocol> mediaService{};
        // None: no menu shortcuts while the panel is open.
        KeyboardInputRouter* keyboardInputRouter = nullptr;
        // None: no command rows and no command browser.
        MenuBarCommands* menuBar = nullptr;
    };

    // The previews of the application's windows, only the bound window's for a window tile.
    static QList<WindowPreview> windowPreviews(const DockAppState& state, const Services& services);
    // What the panel reads for `state` now.
    static AppActionsPanelRows::Inputs inputsFor(const DockAppState& state, const Services& services);
    // The sections without the rows this desktop or these services cannot act on.
    static QList<AppActionsPanelRows::Section> performableSections(QList<AppActionsPanelRows::Section> sections,
                                                                   const Services& services);
    // Runs one row; false when the row leaves the panel open (a cancelled removal).
    static bool perform(const AppActionsPanelRows::Entry& entry, const DockAppState& state, const Services& services);

    // The application's panel for `state` at `depth` among the shown panels; a row that
    // completes runs `dismiss`.
    static std::unique_ptr<QWidget> appPanel(const DockAppState& state, const Services& services,
                                             std::function<void()> dismiss, int depth = 0);
    // The bulk panel of the selected applications.
    static std::unique_ptr<QWidget> selectionPanel(const QList<DockAppState>& selected,
                                                   QPointer<DockSelectionState> selection, const Services& services,
                                                   std::function<void()> dismiss);
    // The tile a right click opens the panel at.
    struct Anchor {
        DockAppState state;
        QPointer<DockSelectionState> selection;
        QString iconId;
        DockPosition dockPosition = DockPosition::bottom;
        bool keepsMagnificationLive = false;
    };
    // Opens the tile's panel, or the bulk panel of the selection it belongs to.
    static void presentAt(const Anchor& anchor, const Services& services);
};

}  // namespace varomint
