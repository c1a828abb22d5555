#include "VaroMint_Pro/dock/icons/AppStateIconUnitBinding.h"

#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/keyboard/CommandKey.h"

#include <QPointer>

namespace varomint {

AppTilePreviewRoad::Tile AppStateIconUnitBinding::previewTile(const AppStateIconFields& f) {
    std::optional<qint64> window;
    if (f.state.windowID) window = qint64(*f.state.windowID);
    return {.iconId = AppStateIconView::iconId(f),
            .bundleIdentifier = f.state.bundleIdentifier,
            .name = f.state.name,
            .icon = f.state.icon,
            .runningApp = f.state.runningApp,
            .windowID = window,
            .appKey = f.state.key,
            .keyboardIndex = f.keyboardIndex,
            .previewable = AppStateIconView::hasLongPress(f)};
}

AppTileGestureInputs AppStateIconUnitBinding::gestureInputs(const AppStateIconFields& f,
                                                            std::function<void()> requestPreviews) {
    return {.iconId = AppStateIconView::iconId(f),
            .runningApp = f.state.runningApp,
            .bundleIdentifier = f.state.bundleIdentifier,
            .windowID = f.state.windowID,
            .middleClickAction = f.middleClickAction,
            .enableWindowPreviews = f.enableWindowPreviews,
            .enableIconGestures = f.enableIconGestures,
            .requestPreviews = std::move(requestPreviews)};
}

AppTileClickHandler::Tap AppStateIconUnitBinding::clickTap(const AppStateIconFields& f, bool commandHeld) {
    return {.state = f.state,
            .iconId = AppStateIconView::iconId(f),
            .settings = {.clickAction = f.dockClickAction,
                         .singleWindowFallback = f.singleWindowFallback,
                         .dockPreviewHideOnIconClick = f.dockPreviewHideOnIconClick},
            .commandHeld = commandHeld};
}

std::function<void(AppStateIconView&)> AppStateIconUnitBinding::tap(AppTileClickHandler& clicks) {
    return [&clicks](AppStateIconView& view) {
        clicks.handleTap(clickTap(view.fields(), isCommandKeyHeld()));
    };
}

AppStateIconUnits AppStateIconUnitBinding::bind(AppTilePreviewRoad& road, AppTileGestures& gestures,
                                                std::function<void(AppStateIconView&)> tap) {
    // The tile says "No Windows" while the road's last fetch for it found none.
    const auto followNoWindows = [&road](AppStateIconView& view) {
        road.setOnNoWindowsTooltipChanged([tile = QPointer<AppStateIconView>(&view)](bool on) {
            if (tile) tile->setNoWindowsTooltip(on);
        });
    };
    return {.tap = std::move(tap),
            .requestPreviews =
                [&road, followNoWindows](AppStateIconView& view) {
                    followNoWindows(view);
                    road.requestPreviews();
                },
            .hoverChanged =
                [&road, followNoWindows](AppStateIconView& view, bool inside) {
                    followNoWindows(view);
                    road.handleHover(inside);
                },
            .disappeared = [&road](AppStateIconView&) { road.handleDisappear(); },
            .middleClick = [&gestures](AppStateIconView&) { gestures.handleMiddleClick(); },
            .fieldsChanged =
                [&road, &gestures](AppStateIconView& view) {
                    road.setTile(previewTile(view.fields()));
                    gestures.setInputs(gestureInputs(view.fields(), [&road] { road.requestPreviews(); }));
                }};
}

}  // namespace varomint
