#include "VaroMint_Pro/weather/panel/WeatherPanelBuilder.h"

#include "VaroMint_Pro/weather/WeatherClient.h"
#include "VaroMint_Pro/weather/panel/WeatherPanel.h"

#include <QWidget>

namespace varomint {

namespace {

WeatherSettings settingsOf(const WidgetInstance& instance) {
    const WeatherSettings* own = instance.builtInSettings ? instance.builtInSettings->as<WeatherSettings>() : nullptr;
    return own ? *own : WeatherSettings{};
}

}  // namespace

std::optional<std::pair<WeatherForecastData, std::optional<QString>>> WeatherPanelBuilder::initialForecast(
    const WeatherClient& client, const WeatherSettings& settings) {
    std::optional<WeatherClient::ResolvedLocation> place;
    if (settings.locationLat != 0 && settings.locationLon != 0) {
        place = WeatherClient::ResolvedLocation{
            settings.locationLat, settings.locationLon,
            settings.locationName.isEmpty() ? std::nullopt : std::optional(settings.locationName)};
    } else {
        place = client.cachedResolvedLocation(
            settings.useCurrentLocation ? QStringLiteral("current")
                                        : QStringLiteral("timezone:") + WeatherClient::timeZoneCityName());
    }
    if (!place) return std::nullopt;
    const QString key = WeatherClient::forecastCacheKey(place->latitude, place->longitude);
    if (!client.isForecastFresh(key)) return std::nullopt;
    return client.cachedForecast(key, place->name);
}

std::optional<WidgetPanelContent> WeatherPanelBuilder::operator()(const WidgetPanelContext& context) const {
    if (!weather) return std::nullopt;
    const WeatherSettings settings = settingsOf(context.instance);
    WeatherPanel::Fields fields{.onDismiss = context.hidePanel,
                                .temperatureUnit = settings.temperatureUnit,
                                .useCurrentLocation = settings.useCurrentLocation,
                                .locationLat = settings.locationLat,
                                .locationLon = settings.locationLon,
                                .locationName = settings.locationName};
    if (auto initial = initialForecast(*weather, settings)) {
        fields.forecastData = std::move(initial->first);
        fields.resolvedLocationName = std::move(initial->second);
    }
    return WidgetPanelContent{.view = std::make_unique<WeatherPanel>(std::move(fields), weather)};
}

}  // namespace varomint
