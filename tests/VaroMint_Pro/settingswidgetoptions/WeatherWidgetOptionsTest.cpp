#include "WidgetOptionsFixture.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Platform/exec/Await.h"
#include "Platform/location/LocationManager.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimLocationManager.h"
#include "VaroMint_Pro/settingspages/widgets/WeatherWidgetOptions.h"
#include "VaroMint_Pro/weather/WeatherClient.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace settingswidgetoptions_test {
namespace {

using varomint::GeocodingResult;
using varomint::WeatherSettings;
using varomint::WeatherTemperatureUnit;
using varomint::WeatherWidgetOptions;
using Found = varomint::WeatherResult<QList<GeocodingResult>>;

// The place search, answering after `latency` with `answer`, every query kept.
struct FakePlaces {
    QStringList queries;
    Found answer = QList<GeocodingResult>{};
    platform::Duration latency{};

    static platform::Task<Found> search(FakePlaces* places, QString query) {
        places->queries << query;
        if (places->latency > platform::Duration{}) (void)co_await platform::sleep(places->latency);
        co_return places->answer;
    }
};

const GeocodingResult kLyon{.name = QStringLiteral("Lyon"), .latitude = 45.76, .longitude = 4.84,
                            .country = QStringLiteral("France"), .admin1 = QStringLiteral("Auvergne-Rhône-Alpes")};
const GeocodingResult kSaintPierre{.name = QStringLiteral("Saint-Pierre"), .latitude = 46.78, .longitude = -56.17,
                                   .country = QStringLiteral("Saint Pierre & Miquelon")};

class WeatherWidgetOptionsTest : public WidgetOptionsTest {
protected:
    WeatherWidgetOptionsTest() { instance.typeId = QStringLiteral("weather"); }

    std::unique_ptr<WeatherWidgetOptions> open() {
        auto view = std::make_unique<WeatherWidgetOptions>(
            binding(), [this](QString q) { return FakePlaces::search(&places, std::move(q)); },
            [this] { ++locationRequests; });
        view->resize(560, 300);
        view->show();
        sim.processQtEvents();
        return view;
    }
    void wait(std::chrono::milliseconds time) {
        sim.exec().advance(time);
        sim.processQtEvents();
    }
    void type(WeatherWidgetOptions& view, const QString& text) {
        for (const QChar c : text) {
            view.searchField()->setText(view.searchField()->text() + c);
            wait(std::chrono::milliseconds(100));
        }
    }
    const WeatherSettings* stored() const {
        return instance.builtInSettings ? instance.builtInSettings->as<WeatherSettings>() : nullptr;
    }

    FakePlaces places;
    int locationRequests = 0;
};

TEST_F(WeatherWidgetOptionsTest, AbsentOrForeignSettingsUseTheLocationAndHideThePlace) {
    for (const std::optional<varomint::BuiltInWidgetSettings>& start :
         {std::optional<varomint::BuiltInWidgetSettings>{},
          std::optional<varomint::BuiltInWidgetSettings>(varomint::ClockSettings{})}) {
        instance.builtInSettings = start;
        auto view = open();
        EXPECT_EQ(view->unitPicker()->currentText(), QStringLiteral("System Default"));
        EXPECT_TRUE(view->locationSwitch()->isChecked());
        EXPECT_FALSE(view->locationRow()->isVisibleTo(view.get()));
        EXPECT_EQ(writes, 0);
    }
}

TEST_F(WeatherWidgetOptionsTest, TurningTheLocationOffShowsTheAutomaticPlace) {
    auto view = open();
    view->locationSwitch()->click();
    ASSERT_NE(stored(), nullptr);
    EXPECT_EQ(*stored(), (WeatherSettings{.useCurrentLocation = false}));
    EXPECT_TRUE(view->locationRow()->isVisibleTo(view.get()));
    EXPECT_EQ(view->locationRow()->description(), QStringLiteral("Auto-detected from timezone"));
    EXPECT_FALSE(view->clearButton()->isVisibleTo(view.get()));
    EXPECT_EQ(locationRequests, 0) << "only turning it on asks for access";

    view->locationSwitch()->click();
    EXPECT_EQ(locationRequests, 1);
    EXPECT_TRUE(stored()->useCurrentLocation);
    EXPECT_FALSE(view->locationRow()->isVisibleTo(view.get()));
}

TEST_F(WeatherWidgetOptionsTest, OnlyATextLeftAloneForAMomentIsSearched) {
    instance.builtInSettings = WeatherSettings{.useCurrentLocation = false};
    places.answer = QList<GeocodingResult>{kLyon};
    const struct {
        const char* typed;
        QStringList searched;
    } cases[] = {
        {"L", {}},
        {"Ly", {"Ly"}},
        {"Lyo", {"Lyo"}},
        {"é", {}},
    };
    for (const auto& c : cases) {
        places.queries.clear();
        auto view = open();
        type(*view, QString::fromUtf8(c.typed));
        wait(std::chrono::milliseconds(299 - 100));
        EXPECT_TRUE(places.queries.isEmpty()) << c.typed << ": not before the text rested";
        wait(std::chrono::milliseconds(400));
        EXPECT_EQ(places.queries, c.searched) << c.typed;
        EXPECT_EQ(view->searchResults().size(), c.searched.size()) << c.typed;
    }
}

TEST_F(WeatherWidgetOptionsTest, AnAnswerOvertakenByANewerKeystrokeIsDropped) {
    instance.builtInSettings = WeatherSettings{.useCurrentLocation = false};
    places.answer = QList<GeocodingResult>{kLyon};
    places.latency = std::chrono::milliseconds(500);
    auto view = open();
    view->searchField()->setText(QStringLiteral("Ly"));
    wait(std::chrono::milliseconds(400));
    ASSERT_EQ(places.queries, QStringList{"Ly"});
    view->searchField()->setText(QStringLiteral("L"));
    wait(std::chrono::milliseconds(1000));
    EXPECT_TRUE(view->searchResults().isEmpty());
    EXPECT_FALSE(view->resultButtons().size());
}

TEST_F(WeatherWidgetOptionsTest, AFailedSearchShowsNoResults) {
    instance.builtInSettings = WeatherSettings{.useCurrentLocation = false};
    places.answer = std::unexpected(varomint::WeatherFailure(varomint::WeatherError::serverError(QStringLiteral("503"))));
    auto view = open();
    view->searchField()->setText(QStringLiteral("Lyon"));
    wait(std::chrono::milliseconds(400));
    EXPECT_EQ(places.queries.size(), 1);
    EXPECT_TRUE(view->searchResults().isEmpty());
}

TEST_F(WeatherWidgetOptionsTest, ChoosingAPlaceStoresItAndKeepsTheUnitClearingForgetsIt) {
    instance.builtInSettings = WeatherSettings{.temperatureUnit = WeatherTemperatureUnit::fahrenheit,
                                               .useCurrentLocation = false};
    places.answer = QList<GeocodingResult>{kSaintPierre, kLyon};
    auto view = open();
    view->searchField()->setText(QStringLiteral("Sa"));
    wait(std::chrono::milliseconds(400));
    ASSERT_EQ(view->resultButtons().size(), 2);
    EXPECT_EQ(view->resultButtons().front()->accessibleName(), QStringLiteral("Saint-Pierre, Saint Pierre & Miquelon"));
    EXPECT_TRUE(view->resultButtons().front()->text().isEmpty()) << "a place name makes no keyboard shortcut";

    view->resultButtons().front()->click();
    EXPECT_EQ(*stored(), (WeatherSettings{.temperatureUnit = WeatherTemperatureUnit::fahrenheit,
                                          .useCurrentLocation = false,
                                          .locationLat = 46.78,
                                          .locationLon = -56.17,
                                          .locationName = kSaintPierre.displayName()}));
    EXPECT_TRUE(view->searchField()->text().isEmpty());
    EXPECT_TRUE(view->searchResults().isEmpty());
    EXPECT_EQ(view->locationRow()->description(), kSaintPierre.displayName());
    EXPECT_TRUE(view->clearButton()->isVisibleTo(view.get()));

    emit view->unitPicker()->activated(1);
    EXPECT_EQ(stored()->temperatureUnit, WeatherTemperatureUnit::celsius);
    EXPECT_EQ(stored()->locationName, kSaintPierre.displayName()) << "the unit keeps the place";

    view->clearButton()->click();
    EXPECT_EQ(*stored(), (WeatherSettings{.temperatureUnit = WeatherTemperatureUnit::celsius,
                                          .useCurrentLocation = false}));
    EXPECT_EQ(view->locationRow()->description(), QStringLiteral("Auto-detected from timezone"));
    EXPECT_FALSE(view->clearButton()->isVisibleTo(view.get()));
}

TEST_F(WeatherWidgetOptionsTest, AnAnswerForAClosedEditorIsDropped) {
    instance.builtInSettings = WeatherSettings{.useCurrentLocation = false};
    places.answer = QList<GeocodingResult>{kLyon};
    places.latency = std::chrono::milliseconds(200);
    auto view = open();
    view->searchField()->setText(QStringLiteral("Lyon"));
    wait(std::chrono::milliseconds(350));
    view.reset();
    wait(std::chrono::milliseconds(1000));
    EXPECT_EQ(writes, 0);
}

TEST_F(WeatherWidgetOptionsTest, TurningTheLocationOnFollowsTheSystemsPermission) {
    auto& manager = sim.locationManager();
    varomint::WeatherClient weather(sim.platform());
    const struct {
        bool servicesOn;
        platform::LocationAuthorization status;
        qsizetype settingsOpened;
        qsizetype asked;
    } cases[] = {
        {false, platform::LocationAuthorization::notDetermined, 1, 0},
        {true, platform::LocationAuthorization::denied, 1, 0},
        {true, platform::LocationAuthorization::restricted, 1, 0},
        {true, platform::LocationAuthorization::notDetermined, 0, 1},
        {true, platform::LocationAuthorization::authorizedWhenInUse, 0, 0},
    };
    for (const auto& c : cases) {
        manager.setServicesEnabled(c.servicesOn);
        manager.setAuthorizationStatus(c.status);
        sim.processQtEvents();
        const qsizetype opened = sim.journal().count(QStringLiteral("location.openPrivacySettings"));
        const qsizetype asked = sim.journal().count(QStringLiteral("location.requestAuthorization"));
        instance.builtInSettings = WeatherSettings{.useCurrentLocation = false};
        WeatherWidgetOptions view(binding(), weather);
        view.locationSwitch()->click();
        EXPECT_EQ(sim.journal().count(QStringLiteral("location.openPrivacySettings")) - opened, c.settingsOpened);
        EXPECT_EQ(sim.journal().count(QStringLiteral("location.requestAuthorization")) - asked, c.asked);
        EXPECT_TRUE(stored()->useCurrentLocation) << "the toggle stays on whatever the answer";
    }
}

TEST_F(WeatherWidgetOptionsTest, LooksRightLightAndDark) {
    instance.builtInSettings = WeatherSettings{.useCurrentLocation = false, .locationName = QStringLiteral("Lyon, France")};
    places.answer = QList<GeocodingResult>{kLyon, kSaintPierre};
    const auto draw = [this](bool dark) {
        auto view = open();
        view->searchField()->setText(QStringLiteral("Ly"));
        wait(std::chrono::milliseconds(400));
        return picture(*view, dark, QStringLiteral("weather-options"));
    };
    const QImage light = draw(false);
    const QImage dark = draw(true);
    EXPECT_GT(meanLightness(light), meanLightness(dark) + 0.3);
}

}  // namespace
}  // namespace settingswidgetoptions_test
