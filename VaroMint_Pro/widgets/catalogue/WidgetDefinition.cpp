#include "VaroMint_Pro/widgets/catalogue/WidgetDefinition.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/workspace/SystemDestinations.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/BuiltInWidgetTypes.h"

namespace varomint {

namespace {

using platform::SystemDestination;

// What a click on a built-in widget opens: an application of its own when one is installed,
// else the system's place for it.
struct ActionTarget {
    QLatin1StringView typeId;
    QLatin1StringView bundleIdentifier;
    SystemDestination destination;
};
constexpr ActionTarget kActionTargets[] = {
    {QLatin1StringView("clock"), QLatin1StringView("com.apple.clock"), SystemDestination::clockApplication},
    {QLatin1StringView("calendar"), QLatin1StringView("com.apple.iCal"), SystemDestination::calendarApplication},
    {QLatin1StringView("dailyAgenda"), QLatin1StringView("com.apple.iCal"), SystemDestination::calendarApplication},
    {QLatin1StringView("battery"), {}, SystemDestination::batterySettings},
    {QLatin1StringView("weather"), {}, SystemDestination::weatherApplication},
    {QLatin1StringView("audioDevice"), {}, SystemDestination::soundSettings},
};

std::optional<QUrl> actionURLOf(QLatin1StringView typeId, const ApplicationLocator& locate) {
    for (const ActionTarget& target : kActionTargets) {
        if (target.typeId != typeId) continue;
        if (!target.bundleIdentifier.isEmpty())
            if (std::optional<QUrl> app = locate(QString(target.bundleIdentifier))) return app;
        return locate(QString(platform::systemDestinationEntry(target.destination)));
    }
    return std::nullopt;
}

ApplicationLocator workspaceLocator() {
    return [](const QString& bundleIdentifier) {
        return platform::Platform::current().workspace().urlForApplication(bundleIdentifier);
    };
}

}  // namespace

QList<WidgetDefinition> WidgetDefinition::makeBuiltInCatalog(const platform::Localizer& localizer,
                                                             const ApplicationLocator& locate) {
    QList<WidgetDefinition> catalog;
    for (const BuiltInWidgetType& type : builtInWidgetTypes())
        catalog.push_back({QString(type.id), localizer.localized(type.name, kWidgetNameComment), QString(type.symbol),
                           actionURLOf(type.id, locate), type.hostsDropTarget});
    return catalog;
}

const QList<WidgetDefinition>& WidgetDefinition::builtInCatalog() {
    static const QList<WidgetDefinition> catalog =
        makeBuiltInCatalog(platform::Platform::current().localizer(), workspaceLocator());
    return catalog;
}

const QSet<QString>& WidgetDefinition::dropTargetWidgetIds() {
    static const QSet<QString> ids = [] {
        QSet<QString> dropTargets;
        for (const WidgetDefinition& definition : builtInCatalog())
            if (definition.hostsDropTarget) dropTargets.insert(definition.id);
        return dropTargets;
    }();
    return ids;
}

}  // namespace varomint
