#include "VaroMint_Pro/weather/tile/WeatherTemperatureText.h"

#include "Platform/locale/Localizer.h"

#include <QLocale>

#include <cmath>

namespace varomint {

namespace {

// Far beyond any temperature on Earth, and well inside a 64-bit integer.
constexpr double kLargestShown = 1e6;

}  // namespace

bool showsFahrenheit(WeatherTemperatureUnit unit, const platform::Localizer& localizer) {
    switch (unit) {
    case WeatherTemperatureUnit::fahrenheit:
        return true;
    case WeatherTemperatureUnit::celsius:
        return false;
    case WeatherTemperatureUnit::system:
        break;
    }
    const QLocale locale(localizer.preferredLanguages().value(0, QStringLiteral("en")));
    return locale.measurementSystem() == QLocale::ImperialUSSystem;
}

QString weatherTemperatureText(double celsius, bool fahrenheit) {
    const double value = fahrenheit ? celsius * 9 / 5 + 32 : celsius;
    const double whole = std::round(value);  // halves away from zero
    if (!std::isfinite(whole) || std::abs(whole) > kLargestShown) return QStringLiteral("--°");
    // -0.4 rounds to -0, which reads 0°.
    return QString::number(qint64(whole)) + QStringLiteral("°");
}

}  // namespace varomint
