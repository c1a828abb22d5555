#include "VaroMint_Pro/filetray/ShelfPageConfiguration.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kTitleComment{"Shelf pages option"};
}

QList<FooterZonePageKind> pages(ShelfPageConfiguration configuration) {
    switch (configuration) {
        case ShelfPageConfiguration::both: return {FooterZonePageKind::fileTray, FooterZonePageKind::runningApps};
        case ShelfPageConfiguration::fileTrayOnly: return {FooterZonePageKind::fileTray};
        case ShelfPageConfiguration::openAppsOnly: return {FooterZonePageKind::runningApps};
    }
    return {FooterZonePageKind::fileTray};
}

QString title(ShelfPageConfiguration configuration) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (configuration) {
        case ShelfPageConfiguration::both:
            return localizer.localized(QStringLiteral("File Tray and Open Apps"), kTitleComment);
        case ShelfPageConfiguration::fileTrayOnly:
            return localizer.localized(QStringLiteral("File Tray Only"), kTitleComment);
        case ShelfPageConfiguration::openAppsOnly:
            return localizer.localized(QStringLiteral("Open Apps Only"), kTitleComment);
    }
    return {};
}

}  // namespace varomint
