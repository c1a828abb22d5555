#include "VaroMint_Pro/settingspages/previews/PreviewsSettingsPage.h"

#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/previews/DockPreviewSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewExcludedAppsSection.h"
#include "VaroMint_Pro/settingspages/previews/PreviewSharedAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/WindowSwitcherPreviewSettings.h"


namespace varomint {

PreviewsSettingsPage::PreviewsSettingsPage(PreviewService& varoMintService, Pane pane, AppActions* appActions,
                                           quellarix::SystemPermissions& permissions, DockItemIconMemo* iconMemo,
                                           QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent), pane_(pane) {
    const auto restart = [appActions] {
        if (appActions) appActions->restartApplication();
    };
    const auto appearance = [&varoMintService, &permissions](PreviewContext context,
                                                             PreviewAppearanceSettingsContentMode mode) {
        return new PreviewAppearanceSettings(varoMintService, permissions, context, mode);
    };
    switch (pane) {
        case Pane::dockPreviews:
            addRow(new DockPreviewSettings(
                appearance(PreviewContext::dockPreview, PreviewAppearanceSettingsContentMode::livePreview), restart,
                permissions));
            addRow(appearance(PreviewContext::dockPreview, PreviewAppearanceSettingsContentMode::settings));
            break;
        case Pane::windowSwitcher:
            addRow(new WindowSwitcherPreviewSettings(
                appearance(PreviewContext::altTabWindowSwitcher, PreviewAppearanceSettingsContentMode::livePreview),
                restart, permissions, varoMintService.screenMemory(), iconMemo));
            addRow(appearance(PreviewContext::altTabWindowSwitcher, PreviewAppearanceSettingsContentMode::settings));
            break;
        case Pane::shared:
            addRow(new PreviewSharedAppearanceSettings(varoMintService));
            addRow(new PreviewExcludedAppsSection(iconMemo));
            break;
    }
}

}  // namespace varomint
