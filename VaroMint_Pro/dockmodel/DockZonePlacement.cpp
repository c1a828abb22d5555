#include "VaroMint_Pro/dockmodel/DockZonePlacement.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kZoneComment{"Dock item zone"};
}

QString displayName(DockZonePlacement placement) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (placement) {
    case DockZonePlacement::leading: return localizer.localized(QStringLiteral("Leading Edge"), kZoneComment);
    case DockZonePlacement::center: return localizer.localized(QStringLiteral("Center"), kZoneComment);
    case DockZonePlacement::trailing: return localizer.localized(QStringLiteral("Trailing Edge"), kZoneComment);
    }
    return {};
}

}  // namespace varomint
