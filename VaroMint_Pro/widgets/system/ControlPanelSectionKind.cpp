#include "VaroMint_Pro/widgets/system/ControlPanelSectionKind.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kNameComment{"Control panel section name"};
}

QString displayName(ControlPanelSectionKind kind) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (kind) {
        case ControlPanelSectionKind::apps: return localizer.localized(QStringLiteral("Apps"), kNameComment);
        case ControlPanelSectionKind::profiles:
            return localizer.localized(QStringLiteral("Dock Profiles"), kNameComment);
        case ControlPanelSectionKind::system: return localizer.localized(QStringLiteral("System"), kNameComment);
        case ControlPanelSectionKind::power: return localizer.localized(QStringLiteral("Power"), kNameComment);
    }
    return {};
}

QString symbolName(ControlPanelSectionKind kind) {
    switch (kind) {
        case ControlPanelSectionKind::apps: return QStringLiteral("square.grid.2x2");
        case ControlPanelSectionKind::profiles: return QStringLiteral("rectangle.stack");
        case ControlPanelSectionKind::system: return QStringLiteral("speaker.wave.2");
        case ControlPanelSectionKind::power: return QStringLiteral("power");
    }
    return {};
}

}  // namespace varomint
