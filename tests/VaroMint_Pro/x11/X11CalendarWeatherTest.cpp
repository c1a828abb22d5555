// The built program's calendar and weather tiles on a private X server, with the program's own
// Linux services: calendar files in its data folder watched for changes, and the forecast asked
// of a loopback weather service over HTTP; and a stack of widgets paged under the pointer.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/MainLoop.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "http/LoopbackHttpServer.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/WeatherSettings.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/weather/WeatherKeys.h"
#include "support/KeptPicture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::XSession;
namespace K = varomint::SettingsKeys;

// An accent colour nothing else in the dock is drawn in.
const QColor kAccent(255, 0, 255);

bool isAccent(QRgb p) {
    return std::abs(qRed(p) - kAccent.red()) + std::abs(qGreen(p) - kAccent.green()) +
               std::abs(qBlue(p) - kAccent.blue()) < 60;
}

// The clear day's sky at full strength (its gradient runs from about (38, 107, 217) to
// (89, 158, 230)); the dimmed sky a tile shows before its first forecast is far greyer.
bool isClearSky(QRgb p) {
    return qBlue(p) > 195 && qRed(p) < 110 && qGreen(p) > 85 && qGreen(p) < 180 && qBlue(p) - qRed(p) > 110;
}

// The pixels of `image` that `match`, as a bounding box and a count.
struct Found {
    QRect box;
    int count = 0;
};
Found find(const QImage& image, bool (*match)(QRgb)) {
    Found found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y))) {
                found.box |= QRect(x, y, 1, 1);
                ++found.count;
            }
    return found;
}

// The built program on a private X server, its dock holding one widget stack.
class WidgetProgram {
public:
    WidgetProgram() {
        c_ = xcb_connect(qPrintable(x.display()), nullptr);
    }
    ~WidgetProgram() {
        if (c_) xcb_disconnect(c_);
    }

    void start(const varomint::WidgetInstance& widget, platform::ValueMap settings) {
        start(QList<varomint::WidgetInstance>{widget}, std::move(settings));
    }
    void start(const QList<varomint::WidgetInstance>& widgets, platform::ValueMap settings) {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_FALSE(xcb_connection_has_error(c_));
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        varomint::WidgetStackConfig stack;
        stack.id = QStringLiteral("test-stack");
        stack.widgetInstances = widgets;
        stack.primaryIndex = 0;  // the first widget is the stack's home
        const varomint::DockProfile profile(
            QStringLiteral("home"), QStringLiteral("Home"),
            varomint::DockConfiguration{{varomint::DockItem(varomint::DockItem::WidgetStackReference{stack.id})}});
        settings.insert(K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile}));
        settings.insert(K::activeProfileId().name(), profile.id);
        settings.insert(K::widgetStackLibrary().name(), varomint::StoredForm<QList<varomint::WidgetStackConfig>>::encode({stack}));
        settings.insert(K::showRunningApps().name(), false);
        settings.insert(K::showDockEndTrash().name(), false);
        settings.insert(K::showProfileButton().name(), false);
        ASSERT_TRUE(home.writeSettings(settings));
        // The pointer stays away from the dock, so that no tile is magnified or hovered.
        ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")}));
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {},
                                             home.environment(x.display()) + environment);
        ASSERT_NE(program, nullptr);
        outline_ = varomint::test::settledDockOutline(c_, program->processId(), 30s);
        ASSERT_TRUE(outline_) << "the program maps its dock";
    }

    QImage dock() { return varomint::test::rootPixels(c_, *outline_); }
    // The dock at rest and the height above it that a magnified tile reaches into.
    QRect reach() const { return outline_->adjusted(0, -std::min(outline_->top(), 160), 0, 0); }
    QImage dockAndReach() { return varomint::test::rootPixels(c_, reach()); }
    QRect outline() const { return *outline_; }
    xcb_connection_t* connection() const { return c_; }

    // Saves what the dock shows now, for a look at it.
    void save(const QString& name) { varomint::test::keepPicture(dock(), name); }

    XSession x;
    varomint::test::ProgramHome home;
    // Set for the program beside its home's, as NAME=value.
    QStringList environment;
    std::unique_ptr<ChildProcess> program;

private:
    xcb_connection_t* c_ = nullptr;
    std::optional<QRect> outline_;
};

// A calendar file of the program's own evolution calendar "personal", written whole at once.
bool writeCalendar(const varomint::test::ProgramHome& home, const QByteArray& events) {
    const QString folder = home.filePath(QStringLiteral("data/evolution/calendar/personal"));
    if (!QDir().mkpath(folder)) return false;
    QSaveFile file(folder + QStringLiteral("/calendar.ics"));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//VaroMint Tests//EN\r\n" + events + "END:VCALENDAR\r\n");
    return file.commit();
}

QByteArray eventTomorrow() {
    const QDate tomorrow = QDate::currentDate().addDays(1);
    const QByteArray day = tomorrow.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    return "BEGIN:VEVENT\r\nUID:standup-1@varomint.test\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:" + day +
           "T100000\r\nDTEND:" + day + "T110000\r\nSUMMARY:Standup\r\nEND:VEVENT\r\n";
}

// The compact calendar tile marks a coming event with a dot in the accent colour below the date,
// whose weekday is drawn in that colour too: the accent reaches below the date only with an
// event. An event in the calendar file shows the dot; the file rewritten without it takes it
// away again.
TEST(X11CalendarWeather, AnEventInTheCalendarFileMarksTheTileAndGoesWhenTheFileLosesIt) {
    WidgetProgram run;
    varomint::test::ProgramHome& home = run.home;
    ASSERT_TRUE(writeCalendar(home, eventTomorrow()));
    ASSERT_NO_FATAL_FAILURE(run.start(
        {.id = QStringLiteral("calendar-1"), .typeId = QStringLiteral("calendar")},
        {{K::customAccentColor().name(),
          varomint::StoredForm<std::optional<varomint::CodableColor>>::encode(varomint::CodableColor{1, 0, 1})}}));

    // The weekday's letters are a caption's height; the date below them and the dot under it
    // take the accent's reach to well over twice that.
    Found accent;
    const auto marked = [&] {
        accent = find(run.dock(), isAccent);
        return accent.count > 0 && accent.box.height() >= 24;
    };
    const auto unmarked = [&] {
        accent = find(run.dock(), isAccent);
        return accent.count > 0 && accent.box.height() <= 14;
    };
    EXPECT_TRUE(varomint::test::waitFor(marked, 30s))
        << "the event's dot shows; accent " << accent.count << " pixels, " << accent.box.height() << " high";
    run.save(QStringLiteral("x11-calendar-event"));

    ASSERT_TRUE(writeCalendar(home, {}));
    EXPECT_TRUE(varomint::test::waitFor(unmarked, 30s))
        << "the dot goes with the event; accent " << accent.count << " pixels, " << accent.box.height() << " high";
    run.save(QStringLiteral("x11-calendar-empty"));
    EXPECT_TRUE(run.program->isRunning());
}

// A clear day's forecast, as the weather service answers it, for the hours from now on.
QByteArray clearDay() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray daily, hourly;
    for (int d = 0; d < 5; ++d)
        daily.append(QJsonObject{{"date", QDateTime(now.date().addDays(d), QTime(0, 0), Qt::UTC).toString(Qt::ISODate)},
                                 {"conditionCode", "clear"},
                                 {"high", 24.0 + d},
                                 {"low", 12.0 + d}});
    const QDateTime hour = QDateTime(now.date(), QTime(now.time().hour(), 0), Qt::UTC).addSecs(3600);
    for (int h = 0; h < 12; ++h)
        hourly.append(QJsonObject{{"date", hour.addSecs(3600 * h).toString(Qt::ISODate)},
                                  {"temperature", 21.0 - h},
                                  {"conditionCode", "clear"},
                                  {"isDay", true}});
    const QJsonObject current{{"temperature", 21.0}, {"feelsLike", 20.0}, {"conditionCode", "clear"},
                              {"humidity", 40},      {"windSpeed", 3.0},  {"uvIndex", 5.0},
                              {"isDay", true},       {"high", 24.0},      {"low", 12.0}};
    return QJsonDocument(QJsonObject{{"current", current}, {"daily", daily}, {"hourly", hourly}}).toJson();
}

// A weather tile for a configured place asks the configured service once and shows the clear
// sky it answers at full strength.
TEST(X11CalendarWeather, AWeatherTileShowsTheClearSkyTheServiceAnswersAfterOneRequest) {
    LoopbackHttpServer server;
    server.serve(QStringLiteral("v3/weather"), clearDay(), 200, QByteArrayLiteral("application/json"));
    WidgetProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start({.id = QStringLiteral("weather-1"),
                                       .typeId = QStringLiteral("weather"),
                                       .builtInSettings = varomint::WeatherSettings{
                                           .temperatureUnit = varomint::WeatherTemperatureUnit::celsius,
                                           .useCurrentLocation = false,
                                           .locationLat = 48.137,
                                           .locationLon = 11.575,
                                           .locationName = QStringLiteral("Munich")}},
                                      {{K::weatherServiceBaseURL().name(), server.url().toString()}}));

    // The server answers on this thread's event loop, so the wait runs it.
    Found sky;
    const auto clear = [&] {
        sky = find(run.dock(), isClearSky);
        return sky.count >= 300;
    };
    EXPECT_TRUE(varomint::test::pumpMainLoopUntil(clear, 30s))
        << "the tile shows the clear sky; " << sky.count << " pixels of it, requests "
        << server.requests().size();
    run.save(QStringLiteral("x11-weather-clear"));
    EXPECT_GE(sky.box.width(), 30);
    EXPECT_GE(sky.box.height(), 30);

    ASSERT_EQ(server.count(QStringLiteral("v3/weather")), 1);
    EXPECT_EQ(server.requests().constFirst().method, QByteArrayLiteral("POST"));
    EXPECT_TRUE(run.program->isRunning());
}

// The clear day's sky at 0.4 opacity, as a tile shows it before its first forecast: still bluer
// than the dock around it.
bool isDimmedSky(QRgb p) {
    return qBlue(p) > 120 && qBlue(p) - qRed(p) > 40;
}

// The white of the tile's texts over its dimmed sky.
bool isTileText(QRgb p) {
    return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
}

// Under TZ=UTC a weather tile with no place of its own asks the place search nothing (there is
// no city called UTC) and says, below its name, that a city is to be chosen.
TEST(X11CalendarWeather, UnderUTCATileWithoutAPlaceSearchesNoCityAndSaysWhy) {
    LoopbackHttpServer server;
    server.serve(QStringLiteral("search"), QByteArrayLiteral("[]"), 200, QByteArrayLiteral("application/json"));
    WidgetProgram run;
    run.environment = {QStringLiteral("TZ=UTC")};
    ASSERT_NO_FATAL_FAILURE(run.start({.id = QStringLiteral("weather-1"),
                                       .typeId = QStringLiteral("weather"),
                                       .builtInSettings = varomint::WeatherSettings{
                                           .temperatureUnit = varomint::WeatherTemperatureUnit::celsius,
                                           .useCurrentLocation = false}},
                                      {{K::weatherGeocodingBaseURL().name(), server.url().toString()},
                                       {K::weatherServiceBaseURL().name(), server.url().toString()}}));

    // The name alone is one caption high; with the reason below it the texts over the sky reach
    // twice that.
    Found text;
    const auto explained = [&] {
        const QImage dock = run.dock();
        // Inside the card's rim, which catches a white highlight of its own.
        const QRect sky = find(dock, isDimmedSky).box.adjusted(5, 5, -5, -5);
        text = find(dock.copy(sky), isTileText);
        return sky.width() >= 20 && text.count > 0 && text.box.height() >= 18;
    };
    EXPECT_TRUE(varomint::test::pumpMainLoopUntil(explained, 30s))
        << "the tile says why it has no forecast; its texts are " << text.box.height() << " high";
    run.save(QStringLiteral("x11-weather-no-zone-city"));
    EXPECT_EQ(server.requests().size(), 0u) << "nothing was searched or fetched";
    EXPECT_TRUE(run.program->isRunning());
}

// A stack of the calendar (its weekday in the accent colour) over the clock (no accent), paged
// with the wheel while the pointer magnifies it, shows the clock alone in all its magnified
// reach: no trace of the calendar's page is left. With the pointer gone it returns to the
// calendar, drawn at rest again. With and without a compositing manager.
class X11WidgetStack : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Compositing, X11WidgetStack, ::testing::Bool(),
                         [](const auto& paramInfo) { return std::string(paramInfo.param ? "composited" : "plain"); });

TEST_P(X11WidgetStack, APagedStackUnderThePointerShowsOnlyItsNewPageAndItsHomeAgainAtRest) {
    const bool composited = GetParam();
    WidgetProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start(
        QList<varomint::WidgetInstance>{{.id = QStringLiteral("calendar-1"), .typeId = QStringLiteral("calendar")},
                                        {.id = QStringLiteral("clock-1"), .typeId = QStringLiteral("clock")}},
        {{K::customAccentColor().name(),
          varomint::StoredForm<std::optional<varomint::CodableColor>>::encode(varomint::CodableColor{1, 0, 1})},
         {K::widgetAutoReturnDelay().name(), 2.0}}));
    XSession& x = run.x;
    if (composited) {
        ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr) << "xcompmgr is installed";
        ASSERT_TRUE(varomint::test::waitFor([&] { return varomint::test::compositingManagerRuns(run.connection()); }, 10s));
    }
    Found accent;
    const auto accentShown = [&] {
        accent = find(run.dockAndReach(), isAccent);
        return accent.count > 0;
    };
    ASSERT_TRUE(varomint::test::waitFor(accentShown, 30s)) << "the calendar's weekday shows";
    const int restHeight = accent.box.height();

    // Onto the tile from the dock's leading end, as a hand moves.
    const QRect outline = run.outline();
    const int y = outline.center().y();
    for (int px = outline.left() + 4; px <= outline.center().x(); px += 8)
        ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(y)}));
    EXPECT_TRUE(varomint::test::waitFor([&] { return accentShown() && accent.box.height() > restHeight + 2; }, 15s))
        << "the tile is magnified; the weekday " << accent.box.height() << " high, " << restHeight << " at rest";
    x.screenshot(composited ? QStringLiteral("stack-magnified-composited") : QStringLiteral("stack-magnified"));

    ASSERT_TRUE(x.xdotool({QStringLiteral("click"), QStringLiteral("5")}));
    EXPECT_TRUE(varomint::test::waitFor([&] { return !accentShown(); }, 10s))
        << "the calendar's page is gone from the magnified tile; " << accent.count << " pixels of it in "
        << accent.box.x() << "," << accent.box.y() << " " << accent.box.width() << "x" << accent.box.height();
    x.screenshot(composited ? QStringLiteral("stack-paged-composited") : QStringLiteral("stack-paged"));

    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")}));
    EXPECT_TRUE(varomint::test::waitFor([&] { return accentShown() && accent.box.height() <= restHeight + 1; }, 20s))
        << "the calendar is home again at rest; the weekday " << accent.box.height() << " high";
    x.screenshot(composited ? QStringLiteral("stack-home-composited") : QStringLiteral("stack-home"));
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
