#include "VaroMint_Pro/filetray/footer/FooterZoneStandardPages.h"

#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPageView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSection.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSectionTitles.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <QObject>

namespace varomint {

namespace {

FooterZoneRunningAppsView::Inputs runningAppsInputs(const FooterZoneInputs& in, DockHoverStatusState& hover,
                                                    const QString& pageSymbol) {
    const DockSettings& s = in.settings;
    return {.iconMetrics = in.iconMetrics,
            .dockConfig = in.dockConfig,
            .navController = in.keyboardNavController,
            .appearance = in.appearance,
            .cardRadius = in.cardRadius,
            .iconInsetPadding = s.iconInsetPadding,
            .enhancedRunningIndicators = s.enhancedRunningIndicators,
            .showSingleWindowDot = s.showSingleWindowDot,
            .focusedAppHandleBar = s.focusedAppHandleBar,
            .showBackgrounds = s.showFileTrayBackgrounds,
            .cardBackgroundOpacity = s.cardBackgroundOpacity,
            .tintIconCards = s.tintIconCardsWithAppColors,
            .showWindowlessRunningApps = s.showWindowlessRunningApps,
            .hoverState = &hover,
            .keepMagnificationWithPanels = s.keepMagnificationWithPanels,
            .pageSymbol = pageSymbol};
}

FileTrayPageInputs fileTrayInputs(const FooterZoneInputs& in, double referenceLength) {
    return {.fileTrayState = in.fileTrayState,
            .expansionController = in.expansionController,
            .spacing = in.spacing,
            .cardRadius = in.cardRadius,
            .appearance = in.appearance,
            .referenceLength = referenceLength,
            .showBackgrounds = in.settings.showFileTrayBackgrounds,
            .isAnyZoneTargeted = in.isAnyZoneTargeted,
            .keepMagnificationWithPanels = in.keepMagnificationWithPanels,
            .hoverIntentCoordinator = in.magnificationCoordinator};
}

}  // namespace

FooterZonePages standardFooterZonePages(FooterZoneRunningAppsView::Services runningApps, PanelCoordinator* panel,
                                        DockIconHoverSuppression* hoverSuppression, FileThumbnailCache* thumbnails,
                                        platform::Platform& platform) {
    return {.runningApps = [runningApps](const FooterZoneInputs& inputs, DockHoverStatusState& hover,
                                         const QString& pageSymbol, QWidget* parent) -> QWidget* {
                auto* apps = new FooterZoneRunningAppsView(runningAppsInputs(inputs, hover, pageSymbol), runningApps);
                return new FooterZoneSection(openAppsSectionTitle(), inputs.appearance.dockPosition,
                                             inputs.appearance.iconSize, &hover, apps, parent);
            },
            .fileTray = [panel, hoverSuppression, thumbnails, &platform](const FooterZoneInputs& inputs,
                                                                          double referenceLength,
                                                                          QWidget* parent) -> QWidget* {
                // The tiles open their actions in the shared panel, anchored at the frames they report.
                const FileTrayView::Services services{
                    .platform = &platform,
                    .tile = {.environment = DockIconEnvironment::system(inputs.frameRegistry, panel, hoverSuppression),
                             .panels = panel,
                             .frameRegistry = inputs.frameRegistry,
                             .panelScreen = inputs.screen,
                             .thumbnails = thumbnails}};
                return new FileTrayPageView(fileTrayInputs(inputs, referenceLength), services, parent);
            },
            .updateFileTray = [](QWidget* page, const FooterZoneInputs& inputs, double referenceLength) {
                if (auto* tray = qobject_cast<FileTrayPageView*>(page)) tray->setInputs(fileTrayInputs(inputs, referenceLength));
            },
            .updateRunningApps = [](QWidget* page, const FooterZoneInputs& inputs, DockHoverStatusState& hover,
                                    const QString& pageSymbol) {
                auto* section = qobject_cast<FooterZoneSection*>(page);
                if (auto* apps = section ? qobject_cast<FooterZoneRunningAppsView*>(section->content()) : nullptr)
                    apps->setInputs(runningAppsInputs(inputs, hover, pageSymbol));
            }};
}

}  // namespace varomint
