#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// What a gesture or a middle click on an application tile does to the running application.
// Stored in settings as the JSON text of its raw value.
enum class IconGestureAction {
    none,
    quit,
    forceQuit,
    hide,
    minimizeAll,
    closeAll,
    newWindow,
    showWindowPreviews,
    showInFinder,
    relaunch,
    showExpose,
};
VAROMINT_SETTINGS_ENUM(IconGestureAction, json, none, quit, forceQuit, hide, minimizeAll, closeAll, newWindow,
                       showWindowPreviews, showInFinder, relaunch, showExpose);

// Localized title for the settings pickers. `showInFinder` is titled like the folders' reveal
// command, which names the preferred file manager; the caller passes that title.
QString title(IconGestureAction action, const QString& revealMenuTitle);

// The actions that end an application's windows; on a tile that stands for one window they close
// that window only.
bool closesTheWindowOnly(IconGestureAction action);

}  // namespace varomint
