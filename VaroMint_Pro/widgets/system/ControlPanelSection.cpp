#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kIdKey{"id"};
constexpr QLatin1StringView kKindKey{"kind"};
constexpr QLatin1StringView kIsEnabledKey{"isEnabled"};

JsonDecoded<ControlPanelSectionKind> decodeKind(const platform::Value& value) {
    return jsonFields::rawValue<ControlPanelSectionKind>(value, QLatin1StringView("ControlPanelSection.Kind"));
}

}  // namespace

QList<ControlPanelSection> ControlPanelSection::defaultSections() {
    QList<ControlPanelSection> sections;
    for (const EnumCase<Kind>& kind : allCases<Kind>()) sections.push_back({QString(kind.raw), kind.value, true});
    return sections;
}

platform::Value ControlPanelSection::toJson() const {
    return platform::ValueMap{
        {QString(kIdKey), id}, {QString(kKindKey), QString(toRaw(kind))}, {QString(kIsEnabledKey), isEnabled}};
}

JsonDecoded<ControlPanelSection> ControlPanelSection::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<QString> id = jsonFields::requiredString(json, kIdKey);
    if (!id) return std::unexpected(id.error());
    JsonDecoded<Kind> kind = jsonFields::requiredAs(json, kKindKey, decodeKind);
    if (!kind) return std::unexpected(kind.error());
    JsonDecoded<std::optional<bool>> isEnabled = jsonFields::optionalBoolean(json, kIsEnabledKey);
    if (!isEnabled) return std::unexpected(isEnabled.error());
    return ControlPanelSection{*id, *kind, isEnabled->value_or(true)};
}

std::optional<ControlPanelSection> ControlPanelSection::fromJson(const platform::Value& json) {
    JsonDecoded<ControlPanelSection> section = decode(json);
    if (!section) return std::nullopt;
    return *section;
}

}  // namespace varomint
