#include "VaroMint_Pro/widgets/catalogue/WidgetCatalogue.h"

#include "VaroMint_Pro/dockmodel/BuiltInWidgetTypes.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <algorithm>

namespace varomint {

namespace {

std::optional<WidgetDefinition> firstWithId(const QList<WidgetDefinition>& definitions, const QString& typeId) {
    const auto found = std::find_if(definitions.cbegin(), definitions.cend(),
                                    [&](const WidgetDefinition& definition) { return definition.id == typeId; });
    if (found == definitions.cend()) return std::nullopt;
    return *found;
}

}  // namespace

std::shared_ptr<WidgetProvider> pluginProvider(const QString& typeId, const WidgetMarketplace& marketplace) {
    if (isBuiltInWidgetId(typeId)) return nullptr;
    return marketplace.loadedProvider(typeId);
}

QList<WidgetDefinition> pluginWidgetDefinitions(const WidgetMarketplace& marketplace) {
    QStringList ids = marketplace.loadedProviders().keys();
    // The registry has no order of its own; by id, the list stays the same between two reads.
    std::sort(ids.begin(), ids.end());
    QList<WidgetDefinition> definitions;
    for (const QString& id : ids) {
        const std::shared_ptr<WidgetProvider> provider = pluginProvider(id, marketplace);
        if (!provider) continue;
        definitions.push_back({provider->widgetId(), provider->name(), provider->iconSymbol()});
    }
    return definitions;
}

QList<WidgetDefinition> allWidgetDefinitions(const WidgetMarketplace& marketplace) {
    return WidgetDefinition::builtInCatalog() + pluginWidgetDefinitions(marketplace);
}

std::optional<WidgetDefinition> builtInWidgetDefinition(const QString& typeId) {
    return firstWithId(WidgetDefinition::builtInCatalog(), typeId);
}

std::optional<WidgetDefinition> widgetDefinition(const QString& typeId, const WidgetMarketplace& marketplace) {
    return firstWithId(allWidgetDefinitions(marketplace), typeId);
}

}  // namespace varomint
