#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/settings/WeatherTemperatureUnit.h"
#include "VaroMint_Pro/weather/WeatherError.h"
#include "VaroMint_Pro/weather/WeatherModels.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class WeatherClient;
class WeatherScene;
class WeatherPanelFront;

// The forecast card a weather widget opens in the shared panel: the place, the current and the
// felt temperature, the condition and the day's low and high over the animated sky, then five
// hours and five days, or every hour after a click. When shown it resolves the place and loads
// the forecast through `weather`, showing a cached one first and trying a failed load twice more, 2 seconds apart.
// It does not refresh while it stays open. [main]
class WeatherPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 280;
    static constexpr double kHeaderHeight = 130;
    static constexpr int kMaxAttempts = 3;
    static constexpr platform::Duration kRetryDelay = std::chrono::seconds(2);
    static constexpr int kHourColumns = 5;

    struct Fields {
        std::function<void()> onDismiss;
        WeatherTemperatureUnit temperatureUnit = WeatherTemperatureUnit::system;
        bool useCurrentLocation = true;
        double locationLat = 0;
        double locationLon = 0;
        QString locationName;
        std::optional<WeatherForecastData> forecastData;
        std::optional<QString> resolvedLocationName;
        QString placeholder = QStringLiteral("--°");
    };

    // One cell of the hourly grid or one row of the daily list, as shown.
    struct HourCell {
        QString label;
        QString symbol;
        QString temperature;
        bool operator==(const HourCell&) const = default;
    };
    struct DayRow {
        QString label;
        QString symbol;
        QString low;
        QString high;
        bool operator==(const DayRow&) const = default;
    };

    WeatherPanel(Fields fields, std::shared_ptr<WeatherClient> weather, QWidget* parent = nullptr,
                 platform::Platform* platform = nullptr);
    ~WeatherPanel() override;

    // ---- State
    bool showHourly() const { return showHourly_; }
    void toggleShowHourly();
    const std::optional<WeatherForecastData>& forecastData() const { return forecastData_; }
    const std::optional<QString>& resolvedLocationName() const { return resolvedLocationName_; }
    const std::optional<QString>& loadErrorMessage() const { return loadErrorMessage_; }
    const Fields& fields() const { return fields_; }
    bool isLoading() const;

    // ---- What it shows
    WeatherCondition currentCondition() const;
    bool currentIsDay() const;
    QString headerTitle() const;
    QString formattedTemperature(double celsius) const;
    QString hourLabel(const QDateTime& date) const;
    QString dayLabel(const QDateTime& date) const;
    QString temperatureText() const;
    std::optional<QString> feelsLikeText() const;
    // While there is no forecast, how the user gives the widget a place when the last load found
    // none to ask the weather for; none otherwise.
    std::optional<QString> placeHintText() const;
    QString conditionSymbol() const;
    QString conditionText() const;
    QString lowText() const;
    QString highText() const;
    QList<HourCell> hourCells() const;
    // Empty in the all-hours mode.
    QList<DayRow> dayRows() const;
    WeatherScene* scene() const;

    QSize sizeHint() const override;

    // One load attempt; the error of a failed one, none on success or cancellation.
    platform::Task<std::optional<WeatherFailure>> loadForecast();
    // The load task: up to three attempts, 2 seconds apart.
    platform::Task<void> loadWithRetries();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static platform::Task<std::optional<WeatherFailure>> loadIn(QPointer<WeatherPanel> panel,
                                                                std::shared_ptr<WeatherClient> weather,
                                                                Fields settings);
    static platform::Task<void> retriesIn(QPointer<WeatherPanel> panel, std::shared_ptr<WeatherClient> weather,
                                          Fields settings);

    void changed();
    void updateScene();

    platform::Platform& platform_;
    const std::shared_ptr<WeatherClient> weather_;
    Fields fields_;
    bool showHourly_ = false;
    std::optional<WeatherForecastData> forecastData_;
    std::optional<QString> resolvedLocationName_;
    std::optional<QString> loadErrorMessage_;
    std::optional<QString> placeHint_;
    std::optional<platform::TaskHandle<void>> loadTask_;
    QString sceneIdentity_;
    QPointer<WeatherScene> scene_;
    WeatherPanelFront* front_ = nullptr;
};

}  // namespace varomint
