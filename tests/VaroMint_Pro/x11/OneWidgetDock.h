#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/settings/StoredForm.h"

#include <QString>

namespace varomint::test {

// The dock's settings for one profile holding one stack with the widget `typeId`, and nothing
// else in the dock.
inline platform::ValueMap oneWidgetDock(const QString& typeId) {
    namespace K = varomint::SettingsKeys;
    varomint::WidgetStackConfig stack;
    stack.id = typeId + QStringLiteral("-stack");
    stack.widgetInstances.append({.id = typeId + QStringLiteral("-1"), .typeId = typeId});
    const varomint::DockProfile profile(
        QStringLiteral("home"), QStringLiteral("Home"),
        varomint::DockConfiguration{{varomint::DockItem(varomint::DockItem::WidgetStackReference{stack.id})}});
    return {
        {K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
        {K::activeProfileId().name(), profile.id},
        {K::widgetStackLibrary().name(), varomint::StoredForm<QList<varomint::WidgetStackConfig>>::encode({stack})},
        {K::showRunningApps().name(), false},
        {K::showDockEndTrash().name(), false},
        {K::showProfileButton().name(), false},
    };
}

}  // namespace varomint::test
