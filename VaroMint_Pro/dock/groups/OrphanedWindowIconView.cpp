#include "VaroMint_Pro/dock/groups/OrphanedWindowIconView.h"

#include "Platform/exec/TaskHandle.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/groups/MinimizedWindowFadeIn.h"
#include "VaroMint_Pro/dock/groups/MinimizedWindowThumbnail.h"

#include <QPainter>

namespace varomint {

DockTile::Fields OrphanedWindowIconView::fields(const OrphanedWindowState& state, const Dock& dock) {
    // The window's name always shows: the tile has nothing else to tell it by.
    return {.id = state.id,
            .name = state.title,
            .appearance = dock.appearance,
            .magnificationCoordinator = dock.magnificationCoordinator,
            .magnificationRegion = dock.magnificationRegion,
            .insetRatio = kInsetRatio,
            .showsTooltip = true,
            .longPressDelay = 0.5};
}

DockTile* OrphanedWindowIconView::create(const OrphanedWindowState& state, const Dock& dock,
                                         quellarix::Quellarix& facade, platform::Queue& main, QWidget* parent) {
    DockTile::Fields f = fields(state, dock);
    f.onTap = [&facade, &main, id = state.id] { restoreWindow(facade, main, id); };
    if (closesTheWindowOnly(dock.middleClickAction))
        f.onMiddleClick = [&facade, &main, windowID = state.windowID] {
            platform::spawn(main, closeWindow(facade, windowID));
        };
    // The fade belongs to the tile, which is made after its content.
    auto fade = std::make_shared<QPointer<MinimizedWindowFadeIn>>();
    // Without a picture the tile shows none.
    if (state.previewImage && !state.previewImage->isNull())
        f.content = [image = *state.previewImage,
                     badge = state.ownerApplication ? state.ownerApplication->icon() : QImage(),
                     iconSize = dock.appearance.iconSize, fade](QPainter& painter, const QRectF& rect) {
            painter.save();
            painter.setOpacity(painter.opacity() * (*fade ? (*fade)->opacity() : 1.0));
            MinimizedWindowThumbnail::paint(painter, rect, image, badge, iconSize);
            painter.restore();
        };
    auto* tile = new DockTile(std::move(f), parent);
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
