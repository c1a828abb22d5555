#pragma once

#include "VaroMint_Pro/widgets/catalogue/WidgetDefinition.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace varomint {

class WidgetMarketplace;
class WidgetProvider;

// The loaded plug-in that `typeId` names; none for a built-in id even when a plug-in registered
// under it, so a plug-in can never stand in for a built-in widget.
std::shared_ptr<WidgetProvider> pluginProvider(const QString& typeId, const WidgetMarketplace& marketplace);
inline bool isPluginWidget(const QString& typeId, const WidgetMarketplace& marketplace) {
    return pluginProvider(typeId, marketplace) != nullptr;
}

// One definition per loaded plug-in, ordered by id: the provider's id, name and symbol, no
// action URL, no drop target.
QList<WidgetDefinition> pluginWidgetDefinitions(const WidgetMarketplace& marketplace);
// The built-in catalogue followed by the plug-ins loaded now.
QList<WidgetDefinition> allWidgetDefinitions(const WidgetMarketplace& marketplace);

// The first definition with this id in the built-in catalogue alone.
std::optional<WidgetDefinition> builtInWidgetDefinition(const QString& typeId);
// The first definition with this id in the full list.
std::optional<WidgetDefinition> widgetDefinition(const QString& typeId, const WidgetMarketplace& marketplace);

}  // namespace varomint
