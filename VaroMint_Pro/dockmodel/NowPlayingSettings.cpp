#include "VaroMint_Pro/dockmodel/NowPlayingSettings.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kIdleSymbolKey{"idleSymbol"};
constexpr QLatin1StringView kShowVolumeWhenIdleKey{"showVolumeWhenIdle"};
constexpr QLatin1StringView kPanelModeKey{"panelMode"};
constexpr QLatin1StringView kMediaSourceApplicationsKey{"mediaSourceApplications"};
constexpr QLatin1StringView kClickAlwaysTogglesPlayPauseKey{"clickAlwaysTogglesPlayPause"};

JsonDecoded<NowPlayingPanelMode> decodePanelMode(const platform::Value& value) {
    return jsonFields::rawValue<NowPlayingPanelMode>(value, QLatin1StringView("NowPlayingPanelMode"));
}

JsonDecoded<QList<MediaSourceApplication>> decodeSources(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectArray(json); !ok) return std::unexpected(ok.error());
    QList<MediaSourceApplication> sources;
    for (qsizetype i = 0; i < json.list().size(); ++i) {
        JsonDecoded<MediaSourceApplication> source = MediaSourceApplication::decode(json.list().at(i));
        if (!source) return std::unexpected(std::move(source.error()).under(jsonFields::indexComponent(i)));
        sources.push_back(std::move(*source));
    }
    return sources;
}

}  // namespace

NowPlayingSettings NowPlayingSettings::defaults(const ApplicationLocator& locate) {
    NowPlayingSettings settings;
    settings.mediaSourceApplications = normalizedMediaSources(MediaSourceApplication::defaultSources(locate));
    return settings;
}

platform::Value NowPlayingSettings::toJson() const {
    platform::ValueList sources;
    sources.reserve(mediaSourceApplications.size());
    for (const MediaSourceApplication& source : mediaSourceApplications) sources.push_back(source.toJson());
    return platform::ValueMap{
        {QString(kIdleSymbolKey), idleSymbol},
        {QString(kShowVolumeWhenIdleKey), showVolumeWhenIdle},
        {QString(kPanelModeKey), QString(toRaw(panelMode))},
        {QString(kMediaSourceApplicationsKey), std::move(sources)},
        {QString(kClickAlwaysTogglesPlayPauseKey), clickAlwaysTogglesPlayPause},
    };
}

JsonDecoded<NowPlayingSettings> NowPlayingSettings::decode(const platform::Value& json,
                                                           const ApplicationLocator& locate) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    const NowPlayingSettings fallback;
    JsonDecoded<std::optional<QString>> idleSymbol = jsonFields::optionalString(json, kIdleSymbolKey);
    if (!idleSymbol) return std::unexpected(idleSymbol.error());
    JsonDecoded<std::optional<bool>> showVolume = jsonFields::optionalBoolean(json, kShowVolumeWhenIdleKey);
    if (!showVolume) return std::unexpected(showVolume.error());
    JsonDecoded<std::optional<NowPlayingPanelMode>> panelMode =
        jsonFields::optionalAs(json, kPanelModeKey, decodePanelMode);
    if (!panelMode) return std::unexpected(panelMode.error());
    JsonDecoded<std::optional<QList<MediaSourceApplication>>> sources =
        jsonFields::optionalAs(json, kMediaSourceApplicationsKey, decodeSources);
    if (!sources) return std::unexpected(sources.error());
    JsonDecoded<std::optional<bool>> toggles = jsonFields::optionalBoolean(json, kClickAlwaysTogglesPlayPauseKey);
    if (!toggles) return std::unexpected(toggles.error());
    return NowPlayingSettings{
        idleSymbol->value_or(fallback.idleSymbol),
        showVolume->value_or(fallback.showVolumeWhenIdle),
        panelMode->value_or(fallback.panelMode),
        *sources ? normalizedMediaSources(**sources) : MediaSourceApplication::defaultSources(locate),
        toggles->value_or(fallback.clickAlwaysTogglesPlayPause),
    };
}

}  // namespace varomint
