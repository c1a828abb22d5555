#include "VaroMint_Pro/filetray/FooterZonePageKind.h"

#include <QLatin1StringView>

namespace varomint {

namespace {
constexpr QLatin1StringView kLegacyRunningAppsRaw{"dockSet"};
}

std::optional<FooterZonePageKind> decodeSettingsJson(std::type_identity<FooterZonePageKind>, QStringView decoded) {
    if (decoded == kLegacyRunningAppsRaw || decoded == toRaw(FooterZonePageKind::runningApps))
        return FooterZonePageKind::runningApps;
    return FooterZonePageKind::fileTray;
}

}  // namespace varomint
