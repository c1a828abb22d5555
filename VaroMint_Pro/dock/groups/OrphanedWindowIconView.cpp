#include "VaroMint_Pro/dock/groups/OrphanedWindowIconView.h"

#include "Platform/exec/TaskHandle.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/groups/MinimizedWindowFadeIn.h"
#include "VaroMint_Pro/dock/groups/MinimizedWindowThumbnail.h"

#include <QPainter>

namespace varomint {

UtilityDockIcon::Fields OrphanedWindowIconView::fields(const OrphanedWindowState& state, const Dock& dock) {
    UtilityDockIcon::Fields f;
    f.id = state.id;
    f.name = state.title;
    f.iconSize = dock.iconSize;
    f.adornmentTextSize = dock.adornmentTextSize;
    f.dockPosition = dock.dockPosition;
    f.indicatorStyle = dock.indicatorStyle;
    f.enableMagnification = dock.enableMagnification;
    f.magnificationScale = dock.magnificationScale;
    f.magnificationCoordinator = dock.magnificationCoordinator;
    f.showsTooltip = dock.showsTooltip;
    // The picture is inset by 0.075 of the tile on each side: the inset face alone, no card
    // padding inside it as well.
    f.insetIcon = true;
    f.longPressDelay = 0.5;
    return f;
}

DockIcon* OrphanedWindowIconView::create(const OrphanedWindowState& state, const Dock& dock,
                                         quellarix::Quellarix& facade, platform::Queue& main,
                                         DockIconEnvironment environment, QWidget* parent) {
    DockIconInputs inputs = UtilityDockIcon::inputs(fields(state, dock));
    inputs.onTap = [&facade, &main, id = state.id] { restoreWindow(facade, main, id); };
    if (closesTheWindowOnly(dock.middleClickAction))
        inputs.onMiddleClick = [&facade, &main, windowID = state.windowID] {
            platform::spawn(main, closeWindow(facade, windowID));
        };
    const QImage image = state.previewImage.value_or(QImage());
    const QImage badge = state.ownerApplication ? state.ownerApplication->icon() : QImage();
    const double iconSize = dock.iconSize;
    // The fade belongs to the tile, which is made after its icon.
    auto fade = std::make_shared<QPointer<MinimizedWindowFadeIn>>();
    auto icon = [image, badge, iconSize, fade](QPainter& painter, const QRectF& rect, double) {
        painter.save();
        painter.setOpacity(painter.opacity() * (*fade ? (*fade)->opacity() : 1.0));
        MinimizedWindowThumbnail::paint(painter, rect, image, badge, iconSize);
        painter.restore();
    };
    auto* tile = new DockIcon(std::move(inputs), std::move(icon), {}, std::move(environment), parent);
    *fade = new MinimizedWindowFadeIn(tile);
    return tile;
}

void OrphanedWindowIconView::restoreWindow(quellarix::Quellarix& facade, platform::Queue& main, const QString& id) {
    main.post([&facade, id] { facade.restoreOrphanedMinimizedWindow(id); });
}

platform::Task<void> OrphanedWindowIconView::closeWindow(quellarix::Quellarix& facade, std::optional<quint32> windowID) {
    if (!windowID) co_return;
    const std::optional<quellarix::CapturedWindow> window = co_await facade.windowWithID(*windowID);
    if (!window) co_return;
    (void)co_await facade.closeWindow(*window);
}

}  // namespace varomint
