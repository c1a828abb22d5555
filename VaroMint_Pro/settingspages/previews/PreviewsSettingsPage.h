#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class DockItemIconMemo;
class AppActions;
class PreviewService;

// The page behind three tabs: the dock's window previews, the window switcher (each its options,
// live preview and appearance) and the style both share with the capture settings. [main]
class PreviewsSettingsPage : public corvalle::SettingsScrollablePage {
public:
    enum class Pane { dockPreviews, windowSwitcher, shared };

    // `appActions` may be null (then restart offers do nothing); the permission rows follow
    // `permissions`; the application pickers keep their icons in `iconMemo`, when given.
    PreviewsSettingsPage(PreviewService& varoMintService, Pane pane, AppActions* appActions,
                         quellarix::SystemPermissions& permissions, DockItemIconMemo* iconMemo = nullptr,
                         QWidget* parent = nullptr);

    Pane pane() const { return pane_; }

private:
    Pane pane_;
};

}  // namespace varomint
