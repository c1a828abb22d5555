#include "VaroMint_Pro/dockmodel/WidgetInstance.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

#include <QUuid>

namespace varomint {

namespace {
constexpr QLatin1StringView kIdKey{"id"};
constexpr QLatin1StringView kTypeIdKey{"typeId"};
constexpr QLatin1StringView kContentScaleKey{"contentScale"};
constexpr QLatin1StringView kBuiltInSettingsKey{"builtInSettings"};
constexpr double kDefaultContentScale = 1.0;
}  // namespace

WidgetInstance WidgetInstance::make(const QString& typeId, const ApplicationLocator& locate) {
    return WidgetInstance{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), typeId, kDefaultContentScale,
                          BuiltInWidgetSettings::defaultSettings(typeId, locate)};
}

platform::Value WidgetInstance::toJson() const {
    platform::ValueMap object{
        {QString(kIdKey), id},
        {QString(kTypeIdKey), typeId},
        {QString(kContentScaleKey), contentScale},
    };
    if (builtInSettings) object.insert(QString(kBuiltInSettingsKey), builtInSettings->toJson());
    return object;
}

JsonDecoded<WidgetInstance> WidgetInstance::decode(const platform::Value& json, const ApplicationLocator& locate) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<QString> id = jsonFields::requiredString(json, kIdKey);
    if (!id) return std::unexpected(id.error());
    JsonDecoded<QString> typeId = jsonFields::requiredString(json, kTypeIdKey);
    if (!typeId) return std::unexpected(typeId.error());
    JsonDecoded<std::optional<double>> scale = jsonFields::optionalNumber(json, kContentScaleKey);
    if (!scale) return std::unexpected(scale.error());
    JsonDecoded<std::optional<BuiltInWidgetSettings>> settings = jsonFields::optionalAs(
        json, kBuiltInSettingsKey,
        [&](const platform::Value& value) { return BuiltInWidgetSettings::decode(value, locate); });
    if (!settings) return std::unexpected(settings.error());
    std::optional<BuiltInWidgetSettings> builtIn = *settings;
    if (!builtIn) builtIn = BuiltInWidgetSettings::defaultSettings(*typeId, locate);
    return WidgetInstance{*id, *typeId, scale->value_or(kDefaultContentScale), std::move(builtIn)};
}

}  // namespace varomint
