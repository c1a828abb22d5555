// The dock's weather widgets in the running program, asking a loopback weather service.

#include "DockProgramFixture.h"
#include "fixtures/QtWarnings.h"

#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WeatherSettings.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/weather/WeatherKeys.h"
#include "VaroMint_Pro/weather/panel/WeatherPanel.h"
#include "VaroMint_Pro/weather/scene/WeatherScene.h"
#include "VaroMint_Pro/weather/tile/WeatherWidgetContent.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include "fixtures/TestPictures.h"
#include "http/LoopbackHttpServer.h"
#include "http/OpenMeteoAnswer.h"

#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimLocationManager.h"
#include "support/PointerEvents.h"
#include "support/PrivateSessionBus.h"
#include "support/PaintCounter.h"
#include "support/WindowPicture.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

using varomint::test::PaintCounter;

namespace {

using namespace std::chrono_literals;

const QString kPath = QStringLiteral("v3/weather");

// Each test asks for a place of its own.
double nextLatitude() {
    static int tests = 0;
    return 52.52 + 0.1 * ++tests;
}

// Two weather stacks beside Mail, both for one place near Berlin as configured by hand, and the
// weather service on a loopback server.
class WeatherProgramTest : public DockProgramTest {
protected:
    WeatherProgramTest() { pinTwoBerlinStacks(); }
    explicit WeatherProgramTest(const platform::sim::SimPlatform::Options& options) : DockProgramTest(options) {
        pinTwoBerlinStacks();
    }

    void pinTwoBerlinStacks() {
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            QList<varomint::DockItem> pinned{app("com.apple.mail", "Mail")};
            for (const QString& id : {QStringLiteral("weather-a"), QStringLiteral("weather-b")}) {
                varomint::WidgetStackConfig stack;
                stack.id = id;
                stack.widgetInstances.append({.id = id + "-1",
                                              .typeId = QStringLiteral("weather"),
                                              .builtInSettings = varomint::WeatherSettings{
                                                  .temperatureUnit = varomint::WeatherTemperatureUnit::celsius,
                                                  .useCurrentLocation = false,
                                                  .locationLat = latitude,
                                                  .locationLon = 13.405,
                                                  .locationName = QStringLiteral("Berlin")}});
                profiles.stackEdits().addWidgetStack(stack);
                pinned.append(varomint::DockItem::WidgetStackReference{stack.id});
            }
            profiles.setProfiles({profile("home", pinned)});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
        set(varomint::SettingsKeys::weatherServiceBaseURL(), server.url().toString());
    }

    // The dock holds Mail and one weather stack of `settings` instead.
    void pinOnlyStack(const QString& id, const varomint::WeatherSettings& settings) {
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            varomint::WidgetStackConfig stack;
            stack.id = id;
            stack.widgetInstances.append({.id = id + "-1", .typeId = QStringLiteral("weather"), .builtInSettings = settings});
            profiles.stackEdits().addWidgetStack(stack);
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), varomint::DockItem::WidgetStackReference{stack.id}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }

    QByteArray answer(double temperature, const QString& code) {
        const QDateTime now = sim.clock().now();
        QJsonArray daily, hourly;
        for (int d = 0; d < 5; ++d)
            daily.append(QJsonObject{{"date", QDateTime(now.date().addDays(d), QTime(0, 0), Qt::UTC).toString(Qt::ISODate)},
                                     {"conditionCode", "rain"},
                                     {"high", 10.0 + d},
                                     {"low", 2.0 + d}});
        const QDateTime hour = QDateTime(now.date(), QTime(now.time().hour(), 0), Qt::UTC).addSecs(3600);
        for (int h = 0; h < 12; ++h)
            hourly.append(QJsonObject{{"date", hour.addSecs(3600 * h).toString(Qt::ISODate)},
                                      {"temperature", temperature - h},
                                      {"conditionCode", code},
                                      {"isDay", true}});
        const QJsonObject current{{"temperature", temperature}, {"feelsLike", temperature - 2}, {"conditionCode", code},
                                  {"humidity", 60},             {"windSpeed", 4.0},          {"uvIndex", 1.0},
                                  {"isDay", true},              {"high", temperature + 3},   {"low", temperature - 6}};
        return QJsonDocument(QJsonObject{{"current", current}, {"daily", daily}, {"hourly", hourly}}).toJson();
    }

    // Drives the loopback server and the simulated desktop until `done` holds; virtual time does
    // not move. The deadline only guards against a hang.
    bool pumpUntil(const std::function<bool()>& done) {
        QDeadlineTimer guard(20000);
        while (!done() && !guard.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            sim.exec().runUntilIdle();
            sim.processQtEvents();
        }
        return done();
    }
    // Moves virtual time and lets the answers it asks for arrive.
    void advance(platform::Duration d) {
        sim.exec().advance(d);
        pumpUntil([] { return false; }, 50);
    }
    bool pumpUntil(const std::function<bool()>& done, int milliseconds) {
        QDeadlineTimer guard(milliseconds);
        while (!done() && !guard.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            sim.exec().runUntilIdle();
        }
        return done();
    }

    varomint::WidgetStackView* tile(const QString& id) {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == id && view->isVisible()) return view;
        return nullptr;
    }
    varomint::WeatherWidgetContent* content(const QString& id) {
        varomint::WidgetStackView* view = tile(id);
        return view ? view->findChild<varomint::WeatherWidgetContent*>() : nullptr;
    }
    bool shows(const QString& id, const QString& temperature) {
        varomint::WeatherWidgetContent* c = content(id);
        return c && c->temperatureText() == temperature;
    }
    // With the pointer resting on the tile, a right click opens its panel; the card in it, if
    // one shows.
    varomint::WeatherPanel* openPanel(const QString& id) {
        varomint::WidgetStackView* view = tile(id);
        if (!view) return nullptr;
        const std::optional<QRectF> frame = container(mainKey())->frameRegistry().screenFrame(view->tileID());
        if (!frame) return nullptr;
        sim.input().moveTo(frame->center());
        const QPointF at(view->width() / 2.0, view->height() / 2.0);
        pointer::click(*view, at, Qt::RightButton);
        settle();
        varomint::PanelCoordinator& panels = this->panels();
        return panels.currentlyDisplayedID() ? panels.window().findChild<varomint::WeatherPanel*>() : nullptr;
    }
    void closePanel() {
        panels().hide(false);
        settle();
    }

    void save(QWidget& widget, const QString& name) {
        if (varomint::test::pictureFolder().isEmpty()) return;
        varomint::test::keepPicture(varomint::test::enlargedTestPicture(widget, 3, Qt::darkGray), name);
    }

    const double latitude = nextLatitude();
    LoopbackHttpServer server;
};

TEST_F(WeatherProgramTest, TwoTilesOfOnePlaceShareOneRequestAndTheirPanelReusesIt) {
    server.serve(kPath, answer(21.5, QStringLiteral("rain")), 200, "application/json");
    launch();
    ASSERT_TRUE(pumpUntil([&] { return shows("weather-a", "22°") && shows("weather-b", "22°"); }))
        << "the tiles show the service's answer";
    EXPECT_EQ(server.count(kPath), 1) << "both tiles asking at once share one request";
    EXPECT_EQ(content("weather-a")->scene()->category(), varomint::WeatherCategory::rain);
    EXPECT_EQ(server.requests().front().method, QByteArrayLiteral("POST"));

    // Within ten minutes the panel shows the cached forecast at once and asks nothing.
    advance(5min);
    varomint::WeatherPanel* panel = openPanel("weather-a");
    ASSERT_TRUE(panel) << "the weather card opens in the shared panel";
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("Berlin"));
    EXPECT_EQ(panel->temperatureText(), QStringLiteral("22°"));
    EXPECT_EQ(panel->feelsLikeText(), QStringLiteral("Feels like 20°"));
    EXPECT_EQ(panel->hourCells().size(), 5);
    EXPECT_EQ(panel->dayRows().size(), 5);
    advance(1s);
    EXPECT_EQ(server.count(kPath), 1);
    save(*content("weather-a"), QStringLiteral("weather-program-tile"));
    save(*panel, QStringLiteral("weather-program-panel"));
    if (varomint::DockContainerView* c = container(mainKey())) save(*c->window(), QStringLiteral("weather-program-dock"));

    // A quarter of an hour on, each tile refreshes; still one request for both.
    closePanel();
    server.serve(kPath, answer(-3, QStringLiteral("snow")), 200, "application/json");
    advance(10min);
    ASSERT_TRUE(pumpUntil([&] { return shows("weather-a", "-3°") && shows("weather-b", "-3°"); }));
    EXPECT_EQ(server.count(kPath), 2);
    EXPECT_EQ(content("weather-b")->scene()->category(), varomint::WeatherCategory::snow);
}

TEST_F(WeatherProgramTest, AServiceErrorIsRetriedByTheTileOnItsBackOffAndByThePanelThreeTimes) {
    server.serve(kPath, QByteArrayLiteral(R"({"error": "Quota <i>exceeded</i>"})"), 503, "application/json");
    launch();
    ASSERT_TRUE(pumpUntil([&] { return server.count(kPath) == 1; }));
    // The server counts a request before its answer reaches the program: each failed answer is
    // let in before virtual time moves on, as the back-off starts from it. The first one is in
    // before the panel opens, too: a panel opened while the tiles' request still runs shares it.
    const auto letTheAnswerIn = [&] { pumpUntil([] { return false; }, 1000); };
    letTheAnswerIn();
    advance(1s);
    EXPECT_EQ(server.count(kPath), 1) << "the two tiles shared the failed request";
    ASSERT_TRUE(content("weather-a"));
    EXPECT_FALSE(content("weather-a")->snapshot());

    varomint::WeatherPanel* panel = openPanel("weather-a");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(pumpUntil([&] { return server.count(kPath) == 2 && panel->loadErrorMessage(); }));
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("Berlin")) << "the place is known; the error stays out of the title";
    EXPECT_EQ(panel->loadErrorMessage(), QStringLiteral("Quota <i>exceeded</i>"));
    advance(2s);
    ASSERT_TRUE(pumpUntil([&] { return server.count(kPath) == 3; }));
    letTheAnswerIn();
    advance(2s);
    ASSERT_TRUE(pumpUntil([&] { return server.count(kPath) == 4; }));
    letTheAnswerIn();
    advance(10s);
    EXPECT_EQ(server.count(kPath), 4) << "three attempts, then the card waits";
    EXPECT_TRUE(panel->isVisible());
    closePanel();

    // The tiles try again 30 seconds after their first failure, and the service is back.
    server.serve(kPath, answer(12, QStringLiteral("cloudy")), 200, "application/json");
    advance(20s);
    ASSERT_TRUE(pumpUntil([&] { return shows("weather-a", "12°") && shows("weather-b", "12°"); }));
    EXPECT_EQ(server.count(kPath), 5);
}

// The pointer coming onto a weather tile fills the forecast memory for its panel: nothing is
// asked while the forecast held is fresh, and once it is not, one request goes out ahead of the
// tile's own refresh.
TEST_F(WeatherProgramTest, HoveringAWeatherTileFetchesItsForecastOnceTheHeldOneIsNoLongerFresh) {
    server.serve(kPath, answer(21.5, QStringLiteral("rain")), 200, "application/json");
    launch();
    ASSERT_TRUE(pumpUntil([&] { return shows("weather-a", "22°") && shows("weather-b", "22°"); }));
    ASSERT_EQ(server.count(kPath), 1);
    const auto hover = [&] {
        varomint::WidgetStackView* view = tile("weather-a");
        ASSERT_TRUE(view);
        restPointerOn(*view);
        advance(1s);
        pointer::leave(*view);
        advance(1s);
    };

    advance(5min);
    hover();
    EXPECT_EQ(server.count(kPath), 1) << "the forecast held is fresh";

    advance(6min);
    hover();
    EXPECT_TRUE(pumpUntil([&] { return server.count(kPath) == 2; }, 5000)) << "the hover asks for a fresh one";
    advance(1s);
    EXPECT_EQ(server.count(kPath), 2);
}

// The mean colour of a picture's pixels within `area`.
QColor meanColour(const QImage& picture, const QRect& area) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!picture.rect().contains(x, y)) continue;
            const QColor c = picture.pixelColor(x, y);
            r += c.redF(), g += c.greenF(), b += c.blueF(), ++n;
        }
    return n ? QColor::fromRgbF(float(r / n), float(g / n), float(b / n)) : QColor();
}

// A weather tile pressed and hovered in its stack, magnified, has the tile's look drawn over it
// frame after frame: its sky is drawn in every frame and Qt writes no warning.
TEST_F(WeatherProgramTest, APressedWeatherTileDrawsItsSkyInEveryFrameWithoutAQtWarning) {
    set(varomint::SettingsKeys::enableMagnification(), true);
    server.serve(kPath, answer(21.5, QStringLiteral("rain")), 200, "application/json");
    launch();
    ASSERT_TRUE(pumpUntil([&] { return shows("weather-a", "22°"); }));
    advance(2s);
    varomint::WidgetStackView* view = tile("weather-a");
    ASSERT_TRUE(view);
    varomint::WeatherScene* sky = content("weather-a")->scene();
    ASSERT_TRUE(sky);
    ASSERT_TRUE(pumpUntil([&] { return sky->frameCount() > 0; })) << "the sky's frames are rendered";
    QWidget* window = view->window();
    // The sky's own colour, drawn alone.
    const QRect inner = QRect(QPoint(), view->size()).adjusted(6, 6, -6, -6);
    const QColor alone = meanColour(sky->grab().toImage(), inner);

    const varomint::test::QtWarnings warnings;
    restPointerOn(*view);
    const QPointF at = QRectF(view->rect()).center();
    pointer::press(*view, at);
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE(frame);
        advance(16ms);
        const QImage drawn = window->grab().toImage();
        const QRect onWindow(view->mapTo(window, inner.topLeft()), inner.size());
        const QColor shown = meanColour(drawn, onWindow);
        EXPECT_LT(std::abs(shown.red() - alone.red()) + std::abs(shown.green() - alone.green()) +
                      std::abs(shown.blue() - alone.blue()),
                  90)
            << "the tile shows its sky: " << shown.name().toStdString() << " for " << alone.name().toStdString();
    }
    if (varomint::DockContainerView* c = container(mainKey())) save(*c->window(), QStringLiteral("weather-program-pressed-dock"));
    pointer::release(*view, at);
    for (int frame = 0; frame < 20; ++frame) {
        advance(16ms);
        (void)window->grab();
    }
    EXPECT_TRUE(warnings.messages().isEmpty()) << qPrintable(warnings.messages().join(u'\n'));
}

namespace {

}  // namespace

// The sky plays its frames on its own: the dock's application tiles beside it are not drawn
// again for them.
TEST_F(WeatherProgramTest, ThePlayingSkyLeavesTheOtherTilesUndrawn) {
    server.serve(kPath, answer(21.5, QStringLiteral("rain")), 200, "application/json");
    launch();
    ASSERT_TRUE(pumpUntil([&] { return shows("weather-a", "22°") && shows("weather-b", "22°"); }));
    varomint::WeatherScene* sky = content("weather-a")->scene();
    ASSERT_TRUE(sky);
    ASSERT_TRUE(pumpUntil([&] { return sky->frameCount() > 1; })) << "the sky's frames are rendered";
    advance(2s);
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_TRUE(c);
    const QList<varomint::DockIcon*> applications = c->findChildren<varomint::DockIcon*>();
    ASSERT_FALSE(applications.isEmpty());
    PaintCounter others;
    for (varomint::DockIcon* icon : applications) others.watch(*icon);
    QWidget& window = *sky->window();
    const QRect onWindow(sky->mapTo(&window, QPoint()), sky->size());

    const int first = sky->currentFrame();
    QImage shown = varomint::test::shownPicture(window).copy(onWindow);
    int changes = 0;
    for (int step = 0; step < 12; ++step) {
        advance(100ms);
        const QImage now = varomint::test::shownPicture(window).copy(onWindow);
        changes += now != shown;
        shown = now;
    }
    EXPECT_NE(sky->currentFrame(), first);
    EXPECT_GE(changes, 9) << "the sky plays on the screen";
    EXPECT_EQ(others.paints, 0) << "the application tiles did not change";
}

// The same two stacks with no forecast service of the program's own set: forecasts come from the
// public service, which the simulated desktop, offline, cannot reach unless a test serves it.
class PublicWeatherProgramTest : public WeatherProgramTest {
protected:
    PublicWeatherProgramTest() { set(varomint::SettingsKeys::weatherServiceBaseURL(), QString()); }

    // The requests the loopback stand-in for the public service was sent, whatever their query.
    qsizetype publicRequests() const {
        return std::ranges::count_if(server.requests(), [](const LoopbackHttpServer::Request& r) {
            return r.path.startsWith(u"v1/forecast?");
        });
    }

    // The journalled requests of the weather widgets.
    QStringList forecastRequests() {
        QStringList urls;
        for (const auto& e : sim.journal().entries(QStringLiteral("http.request")))
            if (const QString url = e.fields.value(QStringLiteral("url")).toString().value_or(QString());
                url.contains(u"/v1/forecast"))
                urls.append(e.fields.value(QStringLiteral("method")).toString().value_or(QString()) + u' ' + url);
        return urls;
    }
};

TEST_F(PublicWeatherProgramTest, WithoutANetworkTheTileNamesItselfAndSaysWhyItHasNoForecast) {
    launch();
    ASSERT_TRUE(pumpUntil([&] { return content("weather-a") && content("weather-a")->unavailableReason(); }))
        << "the tile hears that the forecast could not be had";
    varomint::WeatherWidgetContent* tile = content("weather-a");
    EXPECT_FALSE(tile->snapshot());
    EXPECT_EQ(tile->temperatureText(), QString());
    EXPECT_EQ(tile->titleText(), QStringLiteral("Weather"));
    EXPECT_EQ(tile->unavailableReason(), QStringLiteral("No network"));
    const QStringList asked = forecastRequests();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.front().startsWith(u"GET https://api.open-meteo.com/v1/forecast?latitude=")) << asked.front().toStdString();
    EXPECT_EQ(server.requests().size(), 0) << "nothing went to a service of the program's own";
    advance(2s);  // the dock has come in
    ASSERT_EQ(content("weather-a"), tile);
    save(*tile, QStringLiteral("weather-program-offline-tile"));
    if (varomint::DockContainerView* c = container(mainKey())) save(*c->window(), QStringLiteral("weather-program-offline-dock"));

    // The panel says so too, and its place stays named.
    varomint::WeatherPanel* panel = openPanel("weather-a");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(pumpUntil([&] { return panel->loadErrorMessage().has_value(); }));
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("Berlin"));
}

TEST_F(PublicWeatherProgramTest, ThePublicServiceGivesTheTileItsForecast) {
    set(varomint::SettingsKeys::weatherOpenMeteoBaseURL(), server.url().toString());
    server.serve(QStringLiteral("v1/forecast"), OpenMeteoAnswer{.now = sim.clock().now(), .temperature = 17.6, .weatherCode = 61}.body(), 200,
                 "application/json");
    launch();
    ASSERT_TRUE(pumpUntil([&] { return shows("weather-a", "18°") && shows("weather-b", "18°"); }))
        << "the tiles show the public service's answer; requests " << server.requests().size() << ", the tile says "
        << (content("weather-a") ? content("weather-a")->unavailableReason().value_or(QString()).toStdString() : "");
    EXPECT_EQ(publicRequests(), 1) << "both tiles asking at once share one request";
    EXPECT_EQ(server.requests().front().method, QByteArrayLiteral("GET"));
    varomint::WeatherWidgetContent* tile = content("weather-a");
    EXPECT_EQ(tile->scene()->category(), varomint::WeatherCategory::rain);
    EXPECT_EQ(tile->titleText(), QString()) << "a tile with a forecast shows no notice";
    EXPECT_FALSE(tile->unavailableReason());
    advance(2s);
    save(*tile, QStringLiteral("weather-program-public-tile"));
    if (varomint::DockContainerView* c = container(mainKey())) save(*c->window(), QStringLiteral("weather-program-public-dock"));

    varomint::WeatherPanel* panel = openPanel("weather-a");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->temperatureText(), QStringLiteral("18°"));
    EXPECT_EQ(panel->dayRows().size(), 5);
    EXPECT_EQ(publicRequests(), 1);
}

// One weather stack as a new widget starts: following the current location, which the
// simulated location service reports and the loopback server names.
class WeatherHereProgramTest : public WeatherProgramTest {
protected:
    WeatherHereProgramTest() {
        pinOnlyStack(QStringLiteral("weather-here"), varomint::WeatherSettings{});
        set(varomint::SettingsKeys::weatherGeocodingBaseURL(), server.url().toString());
        sim.locationManager().setAuthorizationStatus(platform::LocationAuthorization::authorizedWhenInUse);
        sim.locationManager().setNextFix(platform::sim::LocationState::Fix{48.137, 11.575});
        server.serve(QStringLiteral("reverse"),
                     QJsonDocument(QJsonObject{{"lat", "48.137"},
                                               {"lon", "11.575"},
                                               {"name", "Marienplatz"},
                                               {"address", QJsonObject{{"city", "München"}}}})
                         .toJson(),
                     200, "application/json");
    }
};

TEST_F(WeatherHereProgramTest, TheTileAndThePanelShowTheWeatherWhereTheMacIs) {
    server.serve(kPath, answer(9, QStringLiteral("cloudy")), 200, "application/json");
    launch();
    // A new widget reads in the locale's unit: Fahrenheit in the United States.
    ASSERT_TRUE(pumpUntil([&] { return shows("weather-here", "48°"); })) << "the tile shows the forecast of here";
    EXPECT_EQ(server.count(kPath), 1);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(server.requests().front().target.contains("lat=48.137&lon=11.575")) << "here was named";
    EXPECT_TRUE(server.requests().back().target.endsWith("/v3/weather"));
    varomint::WeatherPanel* panel = openPanel("weather-here");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("München")) << "the place is named at once, from what the tile found";
    EXPECT_EQ(panel->temperatureText(), QStringLiteral("48°"));
    advance(1s);
    EXPECT_EQ(server.count(kPath), 1);
}

// A system bus of the test's own on which no location service runs; made before the program.
struct BusWithoutLocationService {
    varomint::test::PrivateSessionBus bus;
    varomint::test::PrivateSessionBus::Connection connection{bus.address(), QStringLiteral("varomint-weather-no-geoclue")};
};

// One weather stack as a new widget starts, following the current location, on a system that
// has no location service at all.
class NoLocationServiceProgramTest : protected BusWithoutLocationService, public WeatherProgramTest {
protected:
    NoLocationServiceProgramTest() : WeatherProgramTest(busOptions(connection.name())) {
        pinOnlyStack(QStringLiteral("weather-here"), varomint::WeatherSettings{});
        set(varomint::SettingsKeys::weatherGeocodingBaseURL(), server.url().toString());
    }
    static platform::sim::SimPlatform::Options busOptions(const QString& connectionName) {
        platform::sim::SimPlatform::Options options;
        options.locationBus = connectionName;
        return options;
    }
};

// Nothing was refused: the tile and the panel say there is no location service to ask, and the
// panel says where a city is chosen instead.
TEST_F(NoLocationServiceProgramTest, TheTileAndThePanelSayNoLocationServiceAnswersAndWhereToChooseACity) {
    ASSERT_TRUE(connection.isConnected()) << "dbus-daemon did not start";
    launch();
    ASSERT_TRUE(pumpUntil([&] { return content("weather-here") && content("weather-here")->unavailableReason(); }))
        << "the tile hears why it has no forecast";
    varomint::WeatherWidgetContent* tile = content("weather-here");
    EXPECT_EQ(tile->unavailableReason(), QStringLiteral("No location service"));
    EXPECT_EQ(server.requests().size(), 0u) << "with no place, nothing is named or fetched";
    advance(2s);
    ASSERT_EQ(content("weather-here"), tile);
    save(*tile, QStringLiteral("weather-program-no-location-service-tile"));

    varomint::WeatherPanel* panel = openPanel("weather-here");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(pumpUntil([&] { return panel->loadErrorMessage().has_value(); }));
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("No location service"));
    const QString hint = panel->placeHintText().value_or(QString());
    EXPECT_TRUE(hint.contains(u"Use Current Location") && hint.contains(u"Settings › Stacks")) << hint.toStdString();
    save(*panel, QStringLiteral("weather-program-no-location-service-panel"));
}

// One weather stack with no place configured: it takes its city from the time zone, through
// the place search on the loopback server.
class TimeZoneCityProgramTest : public WeatherProgramTest {
protected:
    TimeZoneCityProgramTest() {
        pinOnlyStack(QStringLiteral("weather-zone"),
                     varomint::WeatherSettings{.temperatureUnit = varomint::WeatherTemperatureUnit::celsius,
                                               .useCurrentLocation = false});
        set(varomint::SettingsKeys::weatherGeocodingBaseURL(), server.url().toString());
    }
    varomint::WeatherWidgetContent* settledTile() {
        if (!pumpUntil([&] { return content("weather-zone") && content("weather-zone")->unavailableReason(); }))
            return nullptr;
        return content("weather-zone");
    }
};

// UTC names no city: nothing is searched for a place called "UTC", and both say a city is to be
// chosen, the panel where.
TEST_F(TimeZoneCityProgramTest, AZoneThatNamesNoCityIsNotSearchedAndACityIsAskedFor) {
    sim.clock().setTimeZone(QTimeZone("UTC"));
    server.serve(QStringLiteral("search"), QByteArrayLiteral("[]"), 200, "application/json");
    launch();
    varomint::WeatherWidgetContent* tile = settledTile();
    ASSERT_TRUE(tile) << "the tile hears why it has no forecast";
    EXPECT_EQ(tile->unavailableReason(), QStringLiteral("No city chosen"));
    EXPECT_EQ(server.requests().size(), 0u) << "no search for a place called UTC";
    advance(2s);
    save(*tile, QStringLiteral("weather-program-no-zone-city-tile"));

    varomint::WeatherPanel* panel = openPanel("weather-zone");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(pumpUntil([&] { return panel->loadErrorMessage().has_value(); }));
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("No city chosen"));
    EXPECT_TRUE(panel->placeHintText().value_or(QString()).contains(u"Settings › Stacks"));
    save(*panel, QStringLiteral("weather-program-no-zone-city-panel"));
    EXPECT_EQ(server.requests().size(), 0u);
}

// The place search does not answer (nothing listens where it is set): nothing is fetched, and
// the tile and the panel say the search is not to be had, not that the weather is.
TEST_F(TimeZoneCityProgramTest, WithoutTheCitySearchNothingIsFetchedAndTheTileAndThePanelSaySo) {
    sim.clock().setTimeZone(QTimeZone("Europe/Berlin"));
    set(varomint::SettingsKeys::weatherGeocodingBaseURL(), QStringLiteral("http://127.0.0.1:1"));
    launch();
    varomint::WeatherWidgetContent* tile = settledTile();
    ASSERT_TRUE(tile) << "the tile hears why it has no forecast";
    EXPECT_EQ(tile->unavailableReason(), QStringLiteral("City search unavailable"));
    EXPECT_EQ(server.count(kPath), 0) << "no place, no forecast asked for";
    advance(2s);
    save(*tile, QStringLiteral("weather-program-no-city-search-tile"));

    varomint::WeatherPanel* panel = openPanel("weather-zone");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(pumpUntil([&] { return panel->loadErrorMessage().has_value(); }));
    EXPECT_EQ(panel->headerTitle(), QStringLiteral("City search unavailable"));
    EXPECT_FALSE(panel->placeHintText()) << "a city cannot be searched either";
    save(*panel, QStringLiteral("weather-program-no-city-search-panel"));
}

}  // namespace
