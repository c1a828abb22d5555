#include "VaroMint_Pro/weather/panel/WeatherPanel.h"
#include "VaroMint_Pro/weather/panel/WeatherPanelBuilder.h"
#include "VaroMint_Pro/weather/scene/WeatherScene.h"

#include "Platform/sim/SimLocalizer.h"

#include "WeatherViewsFixture.h"
#include "support/PointerEvents.h"
#include "support/KeptPicture.h"

#include <QDir>

namespace {

using namespace weatherviewstest;
using varomint::WeatherForecastData;
using varomint::WeatherPanel;
using varomint::WeatherTemperatureUnit;

class WeatherPanelTest : public WeatherViewsTest {
protected:
    WeatherPanel::Fields berlin(QString name = QStringLiteral("Berlin")) const {
        return {.temperatureUnit = WeatherTemperatureUnit::celsius,
                .useCurrentLocation = false,
                .locationLat = latitude,
                .locationLon = kLongitude,
                .locationName = std::move(name)};
    }
    std::unique_ptr<WeatherPanel> shown(WeatherPanel::Fields fields) {
        auto panel = std::make_unique<WeatherPanel>(std::move(fields), weather);
        panel->show();
        settle();
        return panel;
    }
    WeatherForecastData forecast(int days, int hours, QJsonObject currentConditions = current()) {
        auto decoded = varomint::WeatherClient::ForecastResponse::decode(
            answer(sim.clock().now(), std::move(currentConditions), days, hours));
        EXPECT_TRUE(decoded);
        return decoded ? varomint::WeatherClient::makeForecastData(*decoded) : WeatherForecastData{};
    }
    // A panel shown straight with `data`, its place's forecast cached as fresh, so that it loads
    // nothing.
    std::unique_ptr<WeatherPanel> showing(const WeatherForecastData& data) {
        weather->storeForecast(data, QStringLiteral("Berlin"), latitude, kLongitude);
        WeatherPanel::Fields fields = berlin();
        fields.forecastData = data;
        return shown(fields);
    }
    static QStringList labels(const QList<WeatherPanel::HourCell>& cells) {
        QStringList out;
        for (const auto& c : cells) out << c.label;
        return out;
    }
    void click(WeatherPanel& panel) {
        const QPointF at(140, 60);
        pointer::click(panel, at);
    }
};

TEST_F(WeatherPanelTest, WhileLoadingEveryFieldShowsItsPlaceholder) {
    serve(answer(sim.clock().now()), 200, 10s);  // answers late
    const auto panel = shown(berlin(QString()));
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("Loading…"));
    EXPECT_EQ(panel->temperatureText(), QStringLiteral("--°"));
    EXPECT_EQ(panel->conditionText(), QStringLiteral("--°"));
    EXPECT_EQ(panel->conditionSymbol(), QStringLiteral("cloud.fill"));
    EXPECT_EQ(panel->lowText(), QStringLiteral("--°"));
    EXPECT_FALSE(panel->feelsLikeText());
    const QList<WeatherPanel::HourCell> cells = panel->hourCells();
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells[0], (WeatherPanel::HourCell{QStringLiteral("-- h"), QStringLiteral("cloud.fill"), QStringLiteral("--°")}));
    const QList<WeatherPanel::DayRow> rows = panel->dayRows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[4], (WeatherPanel::DayRow{QStringLiteral("--"), QStringLiteral("cloud.fill"), QStringLiteral("--°"),
                                             QStringLiteral("--°")}));
    EXPECT_EQ(panel->scene()->category(), varomint::WeatherCategory::clearDay);
    EXPECT_DOUBLE_EQ(panel->scene()->opacity(), 0.4);
}

TEST_F(WeatherPanelTest, ALoadedForecastFillsTheCardAndIsKeptForTheNextView) {
    serveForecast(current(21.5, QStringLiteral("snow")));
    const auto panel = shown(berlin());
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("Berlin"));
    EXPECT_EQ(panel->temperatureText(), QStringLiteral("22°"));
    EXPECT_EQ(panel->feelsLikeText(), QStringLiteral("Feels like 19°"));
    EXPECT_EQ(panel->scene()->category(), varomint::WeatherCategory::snow);
    EXPECT_TRUE(weather->hasFreshForecast(latitude, kLongitude));
    // A second card within ten minutes asks nothing.
    sim.exec().advance(5min);
    const auto again = shown(berlin());
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(again->temperatureText(), QStringLiteral("22°"));
}

TEST_F(WeatherPanelTest, HoursAndDaysInTheDefaultAndTheAllHoursMode) {
    const struct {
        int days, hours;
        qsizetype defaultCells, allCells, dayRows;
        bool placeholderHours;
    } cases[] = {{5, 0, 5, 5, 5, true}, {5, 24, 5, 24, 5, false}, {3, 2, 2, 2, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        const WeatherForecastData data = forecast(c.days, c.hours);
        ASSERT_EQ(data.daily.size(), c.days);
        const auto panel = showing(data);
        ASSERT_EQ(panel->forecastData()->daily.size(), c.days);
        EXPECT_EQ(panel->hourCells().size(), c.defaultCells);
        EXPECT_EQ(panel->hourCells().front().label == QStringLiteral("-- h"), c.placeholderHours);
        EXPECT_EQ(panel->dayRows().size(), c.dayRows);
        const int defaultHeight = panel->sizeHint().height();
        click(*panel);
        EXPECT_TRUE(panel->showHourly());
        EXPECT_EQ(panel->hourCells().size(), c.allCells);
        EXPECT_TRUE(panel->dayRows().isEmpty());
        if (c.allCells > 10) {
            EXPECT_GT(panel->sizeHint().height(), defaultHeight);
        }
        click(*panel);
        EXPECT_FALSE(panel->showHourly());
        EXPECT_EQ(panel->dayRows().size(), c.dayRows);
        EXPECT_EQ(panel->sizeHint().height(), defaultHeight);
    }
}

TEST_F(WeatherPanelTest, HourAndDayLabelsNameNowAndTodayAndOtherwiseTheHourAndWeekday) {
    const auto panel = std::make_unique<WeatherPanel>(berlin(), weather);
    const QDateTime now = sim.clock().now();  // Tuesday 09:30 UTC
    EXPECT_EQ(panel->hourLabel(QDateTime(now.date(), QTime(9, 0), Qt::UTC)), QStringLiteral("Now"));
    EXPECT_EQ(panel->hourLabel(QDateTime(now.date(), QTime(10, 0), Qt::UTC)), QStringLiteral("10 h"));
    EXPECT_EQ(panel->hourLabel(QDateTime(now.date().addDays(1), QTime(9, 0), Qt::UTC)), QStringLiteral("09 h"));
    EXPECT_EQ(panel->dayLabel(QDateTime(now.date(), QTime(0, 0), Qt::UTC)), QStringLiteral("Today"));
    EXPECT_EQ(panel->dayLabel(QDateTime(now.date().addDays(1), QTime(0, 0), Qt::UTC)), QStringLiteral("Wednesday"));
    // In the user's time zone: 23:30 UTC is already tomorrow in Berlin.
    sim.clock().setTimeZone(QTimeZone("Europe/Berlin"));
    EXPECT_EQ(panel->dayLabel(QDateTime(now.date(), QTime(23, 30), Qt::UTC)), QStringLiteral("Wednesday"));
}

TEST_F(WeatherPanelTest, TemperaturesReadInThePanelsUnit) {
    const struct {
        WeatherTemperatureUnit unit;
        const char* language;
        double celsius;
        const char* text;
    } cases[] = {{WeatherTemperatureUnit::fahrenheit, "en-GB", 21.5, "71°"},
                 {WeatherTemperatureUnit::celsius, "en-US", -0.5, "-1°"},
                 {WeatherTemperatureUnit::celsius, "en-US", 0.4, "0°"},
                 {WeatherTemperatureUnit::system, "en-US", 20, "68°"},
                 {WeatherTemperatureUnit::system, "en-GB", 20, "20°"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sim.localizer().setPreferredLanguages({QString::fromUtf8(c.language)});
        WeatherPanel::Fields fields = berlin();
        fields.temperatureUnit = c.unit;
        EXPECT_EQ(WeatherPanel(fields, weather).formattedTemperature(c.celsius), QString::fromUtf8(c.text));
    }
}

TEST_F(WeatherPanelTest, AFailingServiceIsAskedThreeTimesTwoSecondsApartAndItsTextShown) {
    failWith(QStringLiteral("Service <b>down</b>"));
    const auto panel = shown(berlin(QString()));
    EXPECT_EQ(requests(), 1);
    // The service's own words, as they came.
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("Service <b>down</b>"));
    sim.exec().advance(1999ms);
    EXPECT_EQ(requests(), 1);
    sim.exec().advance(1ms);
    EXPECT_EQ(requests(), 2);
    sim.exec().advance(2s);
    EXPECT_EQ(requests(), 3);
    sim.exec().advance(1min);
    EXPECT_EQ(requests(), 3);
    EXPECT_FALSE(panel->isLoading());
    EXPECT_EQ(panel->loadErrorMessage(), QStringLiteral("Service <b>down</b>"));
}

TEST_F(WeatherPanelTest, ATransportFailureReadsWeatherUnavailableAndALaterSuccessClearsIt) {
    http().route(service(), {.error = platform::Error{QStringLiteral("NSURLErrorDomain"), -1009, QStringLiteral("offline")}});
    const auto panel = shown(berlin(QString()));
    EXPECT_EQ(panel->loadErrorMessage(), QStringLiteral("Weather unavailable"));
    serveForecast();
    sim.exec().advance(2s);
    settle();
    EXPECT_EQ(requests(), 2);
    EXPECT_FALSE(panel->loadErrorMessage());
    EXPECT_EQ(panel->temperatureText(), QStringLiteral("22°"));
}

TEST_F(WeatherPanelTest, AStaleCachedForecastShowsFirstAndStaysWhenTheRequestFails) {
    cache(2h, current(8, QStringLiteral("cloudy")), QStringLiteral("Old Berlin"));
    failWith(QStringLiteral("down"));
    const auto panel = shown(berlin(QStringLiteral("Berlin")));
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(panel->temperatureText(), QStringLiteral("8°"));
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("Old Berlin"));
    EXPECT_EQ(panel->loadErrorMessage(), QStringLiteral("down"));
}

TEST_F(WeatherPanelTest, ClosingTheCardDuringTheWaitEndsItsTaskAndEachAppearanceLoadsAnew) {
    failWith(QStringLiteral("down"));
    const auto panel = shown(berlin());
    EXPECT_EQ(requests(), 1);
    panel->hide();
    sim.exec().advance(1min);
    EXPECT_EQ(requests(), 1);
    EXPECT_FALSE(panel->isLoading());
    // Shown again, it loads again.
    panel->show();
    settle();
    EXPECT_EQ(requests(), 2);
}

TEST_F(WeatherPanelTest, AForecastArrivingAfterTheCardClosedIsNeitherStoredNorShown) {
    serve(answer(sim.clock().now()), 200, 5s);
    const auto panel = shown(berlin());
    panel->hide();
    sim.exec().advance(10s);
    settle();
    EXPECT_FALSE(panel->forecastData());
    EXPECT_FALSE(weather->cachedForecastData(latitude, kLongitude));
}

// A place without a name loads fine; its title must not keep saying it is loading.
TEST_F(WeatherPanelTest, AForecastForAnUnnamedPlaceDoesNotReadAsLoading) {
    serveForecast();
    const auto panel = shown(berlin(QString()));
    ASSERT_TRUE(panel->forecastData());
    EXPECT_FALSE(panel->resolvedLocationName());
    EXPECT_EQ(panel->headerTitle(), QString());
}

TEST_F(WeatherPanelTest, TheBuilderStartsTheCardWithAFreshForecastOfTheConfiguredPlace) {
    const varomint::WeatherSettings settings{.temperatureUnit = WeatherTemperatureUnit::celsius,
                                             .useCurrentLocation = true,
                                             .locationLat = latitude,
                                             .locationLon = kLongitude,
                                             .locationName = QStringLiteral("Berlin")};
    EXPECT_FALSE(varomint::WeatherPanelBuilder::initialForecast(*weather, settings));
    cache(20min, current(8));
    EXPECT_FALSE(varomint::WeatherPanelBuilder::initialForecast(*weather, settings)) << "not fresh";
    cache(1min, current(9));
    const auto initial = varomint::WeatherPanelBuilder::initialForecast(*weather, settings);
    ASSERT_TRUE(initial);
    EXPECT_EQ(initial->first.current.temperature, 9);
    EXPECT_EQ(initial->second, QStringLiteral("Berlin"));
    // Without both coordinates the configured place does not count.
    varomint::WeatherSettings half = settings;
    half.locationLon = 0;
    EXPECT_FALSE(varomint::WeatherPanelBuilder::initialForecast(*weather, half));
}

TEST_F(WeatherPanelTest, PicturesOfTheCard) {
    const QString dir = varomint::test::pictureFolder();
    if (dir.isEmpty()) GTEST_SKIP() << "no VAROMINT_TEST_PICTURES";
    serve(answer(sim.clock().now()), 200, 10s);
    auto loading = shown(berlin());
    sim.exec().advance(1s);
    settle();
    savePicture(*loading, QDir(dir).filePath(QStringLiteral("weather-panel-loading.png")));
    loading.reset();
    const auto panel = showing(forecast(5, 24, current(21.5, QStringLiteral("partlyCloudy"))));
    sim.exec().advance(1s);
    settle();
    savePicture(*panel, QDir(dir).filePath(QStringLiteral("weather-panel.png")));
    click(*panel);
    settle();
    panel->resize(panel->sizeHint());
    savePicture(*panel, QDir(dir).filePath(QStringLiteral("weather-panel-hours.png")));
}

}  // namespace
