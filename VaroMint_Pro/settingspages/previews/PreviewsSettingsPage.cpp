#include "VaroMint_Pro/settingspages/previews/PreviewsSettingsPage.h"

#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/previews/DockPreviewSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewExcludedAppsSection.h"
#include "VaroMint_Pro/settingspages/previews/PreviewSharedAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/WindowSwitcherPreviewSettings.h"


namespace varomint {

PreviewsSettingsPage::PreviewsSettingsPage(PreviewService& varoMintService, Pane pane, AppActions* appActions,
                                           QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent), pane_(pane) {
    const auto restart = [appActions] {
        if (appActions) appActions->restartApplication();
    };
    const auto appearance = [&varoMintService](PreviewContext context, PreviewAppearanceSettingsContentMode mode) {
        return new PreviewAppearanceSettings(varoMintService, context, mode);
    };
    switch (pane) {
        case Pane::dockPreviews:
            addRow(new DockPreviewSettings(
                appearance(PreviewContext::dockPreview, PreviewAppearanceSettingsContentMode::livePreview), restart));
            addRow(appearance(PreviewContext::dockPreview, PreviewAppearanceSettingsContentMode::settings));
            break;
        case Pane::windowSwitcher:
            addRow(new WindowSwitcherPreviewSettings(
                appearance(PreviewContext::altTabWindowSwitcher, PreviewAppearanceSettingsContentMode::livePreview),
                restart));
            addRow(appearance(PreviewContext::altTabWindowSwitcher, PreviewAppearanceSettingsContentMode::settings));
            break;
        case Pane::shared:
            addRow(new PreviewSharedAppearanceSettings(varoMintService));
            addRow(new PreviewExcludedAppsSection);
            break;
    }
}

}  // namespace varomint
