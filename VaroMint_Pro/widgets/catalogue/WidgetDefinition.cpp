#include "VaroMint_Pro/widgets/catalogue/WidgetDefinition.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/BuiltInWidgetTypes.h"

#include <algorithm>

namespace varomint {

namespace {

using platform::SystemDestination;

// What a click on a built-in widget opens: an application of its own when one is installed,
// else the desktop's place for it.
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

const ActionTarget* actionTargetOf(QAnyStringView typeId) {
    const auto it = std::ranges::find_if(kActionTargets, [typeId](const ActionTarget& target) {
        return QAnyStringView::equal(target.typeId, typeId);
    });
    return it != std::end(kActionTargets) ? it : nullptr;
}

std::optional<QUrl> actionURLOf(QLatin1StringView typeId, const ApplicationLocator& locate,
                                const SystemDestinationLocator& locateDestination) {
    const ActionTarget* target = actionTargetOf(typeId);
    if (!target) return std::nullopt;
    if (!target->bundleIdentifier.isEmpty())
        if (std::optional<QUrl> app = locate(QString(target->bundleIdentifier))) return app;
    return locateDestination(target->destination);
}

}  // namespace

QList<WidgetDefinition> WidgetDefinition::makeBuiltInCatalog(const platform::Localizer& localizer,
                                                             const ApplicationLocator& locate,
                                                             const SystemDestinationLocator& locateDestination) {
    QList<WidgetDefinition> catalog;
    for (const BuiltInWidgetType& type : builtInWidgetTypes())
        catalog.push_back({QString(type.id), localizer.localized(type.name, kWidgetNameComment), QString(type.symbol),
                           actionURLOf(type.id, locate, locateDestination), type.hostsDropTarget});
    return catalog;
}

const QList<WidgetDefinition>& WidgetDefinition::builtInCatalog() {
    static const QList<WidgetDefinition> catalog =
        makeBuiltInCatalog(platform::Platform::current().localizer(), systemApplicationLocator(),
                           [](platform::SystemDestination destination) {
                               return platform::Platform::current().workspace().urlForSystemDestination(destination);
                           });
    return catalog;
}

std::optional<platform::SystemDestination> WidgetDefinition::systemDestinationOf(QStringView typeId) {
    const ActionTarget* target = actionTargetOf(typeId);
    return target ? std::optional(target->destination) : std::nullopt;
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
