#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"
#include "VaroMint_Pro/dockmodel/BuiltInWidgetSettings.h"

#include <QString>

#include <optional>

namespace varomint {

// One page of a widget stack: a widget of type `typeId` (a built-in type or a plug-in's id).
struct WidgetInstance {
    QString id;
    QString typeId;
    // Scale of the widget's content inside the tile; not bounded here.
    double contentScale = 1.0;
    std::optional<BuiltInWidgetSettings> builtInSettings{};

    bool operator==(const WidgetInstance&) const = default;

    // A new instance of `typeId`: a fresh upper-case UUID, scale 1 and the type's default
    // settings (the now-playing widget's offering the sources `locate` finds).
    static WidgetInstance make(const QString& typeId, const ApplicationLocator& locate);

    // {"builtInSettings", "contentScale", "id", "typeId"}, the settings only when present.
    // Reading needs "id" and "typeId"; a missing scale is 1, and missing settings are the
    // type's defaults.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<WidgetInstance> decode(const platform::Value& json, const ApplicationLocator& locate);
};

}  // namespace varomint
