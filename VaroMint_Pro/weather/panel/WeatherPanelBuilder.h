#pragma once

#include "VaroMint_Pro/dockmodel/WeatherSettings.h"
#include "VaroMint_Pro/weather/WeatherModels.h"
#include "VaroMint_Pro/widgets/panels/WidgetPanelBuilders.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace varomint {

class WeatherClient;

// The panel a weather widget opens: the forecast card for the widget's settings (the defaults
// when it has none), started with the forecast `weather`'s cache holds for its place when that is
// fresh. Without a client there is no card.
struct WeatherPanelBuilder {
    std::shared_ptr<WeatherClient> weather;

    // The cached forecast and place name the card starts with: the configured place when both of
    // its coordinates are set, else the fresh remembered resolution of the followed or time-zone
    // place; none when there is no place or no fresh forecast for it.
    static std::optional<std::pair<WeatherForecastData, std::optional<QString>>> initialForecast(
        const WeatherClient& client, const WeatherSettings& settings);

    std::optional<WidgetPanelContent> operator()(const WidgetPanelContext& context) const;
};

}  // namespace varomint
