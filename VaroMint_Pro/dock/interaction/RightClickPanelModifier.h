#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/panels/PanelAnchorPosition.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockExpansionController;
class DockFrameRegistry;
class MagnificationCoordinator;
class PanelCoordinator;

// A tile's right click: opens the tile's panel (id: the anchor id with "-actions") at the
// tile's frame, or closes it when it is the one shown. While the pointer is on the tile it
// counts as part of the panel. Without a screen, a frame or the dock window's expansion
// controller the click does nothing. [main]
class RightClickPanelModifier {
public:
    using Content = std::function<std::unique_ptr<QWidget>(std::function<void()> dismiss)>;

    struct Fields {
        QString anchorId;
        DockPosition dockPosition = DockPosition::bottom;
        QPointer<DockExpansionController> expansionController;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        bool keepsMagnificationLive = false;
        Content panelContent;
        // The tile's own hover flag, read by the panel for as long as it shows; never hovered
        // when none.
        std::shared_ptr<const bool> anchorHovered;
    };

    // Where the tile's panel shows.
    struct Services {
        PanelCoordinator* panels = nullptr;  // none: the tile has no panel
        const DockFrameRegistry* frameRegistry = nullptr;
        std::optional<platform::Screen> panelScreen;
    };

    RightClickPanelModifier(Fields fields, PanelCoordinator& panels, const DockFrameRegistry* frameRegistry,
                            std::optional<platform::Screen> panelScreen);

    static QString panelId(const QString& anchorId) { return anchorId + QStringLiteral("-actions"); }

    // A tile's right click.
    static void presentPanel(Fields fields, const Services& services);

    // The actions panel `tile` builds, for as long as the tile lives.
    template <typename Tile>
    static Content actionsPanelOf(Tile& tile) {
        return [self = QPointer<Tile>(&tile)](std::function<void()> dismiss) -> std::unique_ptr<QWidget> {
            return self ? self->actionsPanelContent(std::move(dismiss)) : nullptr;
        };
    }

    void presentPanel();

private:
    Fields fields_;
    QPointer<PanelCoordinator> panels_;
    const DockFrameRegistry* frameRegistry_;
    std::optional<platform::Screen> screen_;
};

}  // namespace varomint
