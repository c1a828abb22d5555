#include "VaroMint_Pro/dockmodel/BuiltInWidgetSettings.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kKindKey{"kind"};

static_assert(std::variant_size_v<BuiltInWidgetSettings::Case> == allCases<BuiltInWidgetSettingsKind>().size());

JsonDecoded<BuiltInWidgetSettingsKind> decodeKind(const platform::Value& value) {
    return jsonFields::rawValue<BuiltInWidgetSettingsKind>(value, QLatin1StringView("BuiltInWidgetSettings.Kind"));
}

template <typename R>
JsonDecoded<BuiltInWidgetSettings> wrap(JsonDecoded<R>&& record) {
    if (!record) return std::unexpected(std::move(record.error()));
    return BuiltInWidgetSettings(std::move(*record));
}

JsonDecoded<BuiltInWidgetSettings> decodeRecord(BuiltInWidgetSettingsKind kind, const platform::Value& json,
                                                const ApplicationLocator& locate) {
    switch (kind) {
        case BuiltInWidgetSettingsKind::clock: return wrap(ClockSettings::decode(json));
        case BuiltInWidgetSettingsKind::weather: return wrap(WeatherSettings::decode(json));
        case BuiltInWidgetSettingsKind::nowPlaying: return wrap(NowPlayingSettings::decode(json, locate));
        case BuiltInWidgetSettingsKind::showDesktop: return wrap(ShowDesktopSettings::decode(json));
        case BuiltInWidgetSettingsKind::trash: return wrap(TrashSettings::decode(json));
    }
    return wrap(TrashSettings::decode(json));
}

}  // namespace

std::optional<BuiltInWidgetSettings> BuiltInWidgetSettings::defaultSettings(const QString& typeId,
                                                                            const ApplicationLocator& locate) {
    const std::optional<Kind> kind = fromRaw<Kind>(typeId);
    if (!kind) return std::nullopt;
    switch (*kind) {
        case Kind::clock: return ClockSettings{};
        case Kind::weather: return WeatherSettings{};
        case Kind::nowPlaying: return NowPlayingSettings::defaults(locate);
        case Kind::showDesktop: return ShowDesktopSettings{};
        case Kind::trash: return TrashSettings{};
    }
    return std::nullopt;
}

platform::Value BuiltInWidgetSettings::toJson() const {
    const QString raw(toRaw(kind()));
    platform::Value record = std::visit([](const auto& settings) { return settings.toJson(); }, case_);
    return platform::ValueMap{{QString(kKindKey), raw}, {raw, std::move(record)}};
}

JsonDecoded<BuiltInWidgetSettings> BuiltInWidgetSettings::decode(const platform::Value& json,
                                                                 const ApplicationLocator& locate) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<Kind> kind = jsonFields::requiredAs(json, kKindKey, decodeKind);
    if (!kind) return std::unexpected(kind.error());
    const QLatin1StringView recordKey = toRaw(*kind);
    return jsonFields::requiredAs(json, recordKey,
                                  [&](const platform::Value& record) { return decodeRecord(*kind, record, locate); });
}

}  // namespace varomint
