#include "VaroMint_Pro/systemwidgets/trash/TrashWidgetIcon.h"

#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"

namespace varomint {

TrashWidgetIcon TrashWidgetIcon::make(bool hasItems, const TrashSettings& paths, const DockItemIconMetrics& metrics,
                                      platform::Workspace& workspace) {
    const std::optional<QString>& path = hasItems ? paths.fullIconPath : paths.emptyIconPath;
    if (path && !path->isEmpty())
        if (const std::optional<QImage> image = CustomIconManager::loadImage(*path))
            return {.presentation = {.content = DockItemIconPresentation::Content::fromImage(*image),
                                     .customIconPath = *path,
                                     .customIconScale = 1.0,
                                     .customIconInsetPadding = metrics.iconInsetPadding,
                                     .customIconBaseSize = metrics.dockIconSize,
                                     .hasConfiguredCustomIcon = true},
                    .mode = DockItemIcon::CustomIconRenderMode::thumbnail};
    const QImage system = workspace.namedImage(hasItems ? QString(platform::NSImageNameTrashFull)
                                                        : QString(platform::NSImageNameTrashEmpty));
    return {.presentation = {.content = DockItemIconPresentation::Content::fromImage(system),
                             .customIconScale = 1.0,
                             .customIconInsetPadding = metrics.iconInsetPadding,
                             .customIconBaseSize = metrics.dockIconSize,
                             .hasConfiguredCustomIcon = false},
            .mode = DockItemIcon::CustomIconRenderMode::dockSlot};
}

}  // namespace varomint
