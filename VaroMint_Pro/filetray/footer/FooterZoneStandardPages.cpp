#include "VaroMint_Pro/filetray/footer/FooterZoneStandardPages.h"

#include "VaroMint_Pro/filetray/footer/FooterZonePlaceholderPage.h"

#include <QObject>

namespace varomint {

FooterZonePages standardFooterZonePages(platform::Platform&) {
    return {.runningApps = [](const FooterZoneInputs& inputs, DockHoverStatusState&, QWidget* parent) -> QWidget* {
                return new FooterZonePlaceholderPage(QObject::tr("Open Apps", "Footer zone section label"),
                                                     inputs.cardRadius, parent);
            },
            .fileTray = [](const FooterZoneInputs& inputs, double, QWidget* parent) -> QWidget* {
                return new FooterZonePlaceholderPage(QObject::tr("File Tray", "Footer zone section label"),
                                                     inputs.cardRadius, parent);
            },
            .updateFileTray = {}};
}

}  // namespace varomint
