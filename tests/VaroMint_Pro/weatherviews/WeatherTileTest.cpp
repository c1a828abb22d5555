#include "VaroMint_Pro/weather/tile/WeatherRefreshSchedule.h"
#include "VaroMint_Pro/weather/tile/WeatherTemperatureText.h"
#include "VaroMint_Pro/weather/tile/WeatherTileLayout.h"
#include "VaroMint_Pro/weather/tile/WeatherTileNotice.h"
#include "VaroMint_Pro/weather/tile/WeatherTileText.h"
#include "VaroMint_Pro/weather/tile/WeatherWidgetContent.h"
#include "VaroMint_Pro/weather/scene/WeatherScene.h"
#include "VaroMint_Pro/ui/DrawingChange.h"

#include "Platform/sim/SimLocalizer.h"

#include "WeatherViewsFixture.h"

#include <QDir>
#include <QLabel>
#include <QPaintEvent>
#include <QPixmap>
#include <QThread>

#include "Platform/symbols/Symbols.h"
#include "support/KeptPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace weatherviewstest;
using varomint::WeatherSettings;
using varomint::WeatherTemperatureUnit;
using varomint::WeatherTileLayout;
using varomint::WeatherWidgetContent;
using Kind = WeatherTileLayout::Kind;

TEST(WeatherTileLayout, PicksItsLayoutFromTheSizeAndTheDocksOrientation) {
    const struct {
        QSizeF size;
        bool vertical;
        WeatherTileLayout layout;
    } cases[] = {
        {{30, 30}, false, {Kind::compact, false}}, {{30, 30}, true, {Kind::compact, false}},
        {{60, 30}, false, {Kind::wide, false}},    {{100, 30}, false, {Kind::wide, true}},
        {{75, 30}, false, {Kind::wide, false}},  // exactly 2.5 is not long
        {{42, 30}, false, {Kind::compact, false}},  // exactly 1.4 is not wide
        {{30, 80}, true, {Kind::tall, true}},      {{30, 60}, true, {Kind::tall, false}},
        {{30, 60}, false, {Kind::compact, false}}, {{60, 30}, true, {Kind::compact, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(c.size.width()).arg(c.size.height()).arg(c.vertical).toStdString());
        EXPECT_EQ(WeatherTileLayout::forSize(c.size, c.vertical), c.layout);
    }
}

TEST(WeatherTemperatureText, RoundsHalvesAwayFromZeroInTheChosenUnit) {
    const struct {
        double celsius;
        bool fahrenheit;
        const char* text;
    } cases[] = {
        {21.5, false, "22°"}, {-0.5, false, "-1°"}, {0.4, false, "0°"},   {-0.4, false, "0°"},
        {20, true, "68°"},    {21.5, true, "71°"},  {-40, true, "-40°"},  {std::nan(""), false, "--°"},
        {std::numeric_limits<double>::infinity(), true, "--°"},           {1e300, false, "--°"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.celsius);
        EXPECT_EQ(varomint::weatherTemperatureText(c.celsius, c.fahrenheit), QString::fromUtf8(c.text));
    }
}

TEST(WeatherTemperatureText, TheSystemUnitFollowsTheLocalesMeasurementSystem) {
    platform::test::SimScope sim;
    const struct {
        const char* language;
        WeatherTemperatureUnit unit;
        const char* text;
    } cases[] = {
        {"en-US", WeatherTemperatureUnit::system, "68°"},   {"en-GB", WeatherTemperatureUnit::system, "20°"},
        {"de-DE", WeatherTemperatureUnit::system, "20°"},   {"en-US", WeatherTemperatureUnit::celsius, "20°"},
        {"de-DE", WeatherTemperatureUnit::fahrenheit, "68°"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        sim.localizer().setPreferredLanguages({QString::fromUtf8(c.language)});
        EXPECT_EQ(WeatherWidgetContent::formatTemperature(20, c.unit), QString::fromUtf8(c.text));
    }
}

TEST(WeatherRefreshSchedule, BacksOffFromHalfAMinuteToAQuarterHourAndStartsOverAfterASuccess) {
    varomint::WeatherRefreshSchedule schedule;
    std::vector<long> waits;
    for (const bool ok : {false, false, false, false, false, false, false, true, false, false})
        waits.push_back(long(std::chrono::duration_cast<std::chrono::seconds>(schedule.next(ok)).count()));
    EXPECT_EQ(waits, (std::vector<long>{30, 60, 120, 240, 480, 900, 900, 900, 30, 60}));
}

TEST(WeatherTileNotice, EachFailureIsSaidInAFewWordsThatFitTheTile) {
    platform::test::SimScope sim;
    const QString url = QString(platform::kURLErrorDomain);
    using varomint::WeatherError;
    const struct {
        const char* name;
        varomint::WeatherFailure failure;
        const char* reason;
    } cases[] = {
        {"offline", platform::Error{url, platform::kURLErrorNotConnectedToInternet, {}}, "No network"},
        {"no host", platform::Error{url, platform::kURLErrorCannotConnectToHost, {}}, "No network"},
        {"timed out", platform::Error{url, platform::kURLErrorTimedOut, {}}, "No network"},
        {"bad address", platform::Error{url, platform::kURLErrorBadURL, {}}, "Service address not usable"},
        {"too large", platform::Error{url, platform::kURLErrorDataLengthExceedsMaximum, {}}, "Service unavailable"},
        {"other domain", platform::Error{QStringLiteral("Other"), platform::kURLErrorTimedOut, {}}, "Service unavailable"},
        {"service text", WeatherError::serverError(QStringLiteral("Quota exceeded for today")), "Service unavailable"},
        {"invalid answer", WeatherError::invalidResponse(), "Service unavailable"},
        {"unreadable answer", varomint::WeatherDecodingError{QStringLiteral("bad")}, "Service unavailable"},
        {"location denied", WeatherError::locationDenied(), "Location access denied"},
        {"no location", WeatherError::locationUnavailable(), "Location unavailable"},
        {"no city", WeatherError::cityNotFound(), "City not found"},
        {"no location service", WeatherError::noLocationService(), "No location service"},
        {"zone names no city", WeatherError::noTimeZoneCity(), "No city chosen"},
        {"no city search", WeatherError::placeSearchUnavailable(), "City search unavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(varomint::weatherTileReason(c.failure, sim.localizer()), QString::fromUtf8(c.reason));
    }
    EXPECT_EQ(varomint::weatherTileTitle(sim.localizer()), QStringLiteral("Weather"));
}

TEST(WeatherWidgetContent, TheRefreshIdentityNamesThePlaceInItsShortestNumbers) {
    EXPECT_EQ(WeatherWidgetContent::refreshIdentity({.useCurrentLocation = false, .locationLat = 52.52, .locationLon = 13.405}),
              QStringLiteral("false-52.52,13.405"));
    EXPECT_EQ(WeatherWidgetContent::refreshIdentity(WeatherSettings{}), QStringLiteral("true-0.0,0.0"));
}

class WeatherTile : public WeatherViewsTest {
protected:
    WeatherSettings berlin() const {
        return {.temperatureUnit = WeatherTemperatureUnit::celsius,
                .useCurrentLocation = false,
                .locationLat = latitude,
                .locationLon = kLongitude,
                .locationName = QStringLiteral("Berlin")};
    }
    std::unique_ptr<WeatherWidgetContent> shownTile(QSizeF size = {100, 30}, bool vertical = false) {
        auto tile = std::make_unique<WeatherWidgetContent>(size, vertical, berlin(), weather);
        tile->show();
        settle();
        return tile;
    }
    static double sceneOpacity(const WeatherWidgetContent& tile) {
        return tile.scene()->opacity();
    }
};

TEST_F(WeatherTile, FillsItselfFromTheServiceAndShowsTheTextsOfItsLayout) {
    serveForecast(current(21.5, QStringLiteral("rain"), false));
    const auto tile = shownTile({100, 30});
    ASSERT_TRUE(tile->snapshot());
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(tile->temperatureText(), QStringLiteral("22°"));
    EXPECT_EQ(tile->highText(), QStringLiteral("24°"));
    EXPECT_EQ(tile->lowText(), QStringLiteral("12°"));
    EXPECT_EQ(tile->scene()->category(), varomint::WeatherCategory::rain);
    sim.exec().advance(1s);  // the sky has faded in
    EXPECT_EQ(sceneOpacity(*tile), 1.0);
    const auto* text = tile->findChild<varomint::WeatherTileText*>();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->showsCondition());
    EXPECT_EQ(text->texts().condition, tile->snapshot()->conditionDescription);
    // The forecast is in the cache for the next view of the place.
    EXPECT_TRUE(weather->hasFreshForecast(latitude, kLongitude));
    EXPECT_EQ(weather->cachedLocationName(latitude, kLongitude), QStringLiteral("Berlin"));
}

TEST_F(WeatherTile, WithTheServiceDownItStaysDimmedAndRetriesOnItsBackOff) {
    failWith(QStringLiteral("down"));
    const auto tile = shownTile();
    EXPECT_FALSE(tile->snapshot());
    EXPECT_DOUBLE_EQ(sceneOpacity(*tile), WeatherWidgetContent::kDimmedSceneOpacity);
    EXPECT_EQ(tile->scene()->category(), varomint::WeatherCategory::clearDay);
    EXPECT_EQ(requests(), 1);
    // It names itself and says why the sky is empty.
    EXPECT_EQ(tile->titleText(), QStringLiteral("Weather"));
    EXPECT_EQ(tile->unavailableReason(), QStringLiteral("Service unavailable"));
    const auto* text = tile->findChild<varomint::WeatherTileText*>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->texts().title, QStringLiteral("Weather"));
    EXPECT_EQ(text->texts().reason, QStringLiteral("Service unavailable"));
    qsizetype expected = 1;
    for (const int wait : {30, 60, 120, 240, 480, 900, 900}) {
        SCOPED_TRACE(wait);
        sim.exec().advance(std::chrono::seconds(wait) - 1s);
        EXPECT_EQ(requests(), expected) << "not before the delay";
        sim.exec().advance(1s);
        EXPECT_EQ(requests(), ++expected);
    }
    EXPECT_FALSE(tile->snapshot());
}

// Shown fully, the texts and their shadow are drawn as one picture: it looks as the shadow's
// passes and the texts drawn over them in turn (as they are while fading), on the screen's
// pixels and in a tile's picture rendered at a magnified density.
TEST_F(WeatherTile, TextsShownFullyLookAsTheirShadowAndTextsDrawnInTurn) {
    using Texts = varomint::WeatherTileText::Texts;
    const Texts reading{QStringLiteral("22°"), QStringLiteral("Light rain"), QStringLiteral("24°"), QStringLiteral("12°")};
    const Texts notice{.title = QStringLiteral("Weather"), .reason = QStringLiteral("Location access")};
    const QColor sky(70, 130, 220);
    const struct {
        const char* what;
        QSize size;
        bool vertical;
        Texts texts;
        double scale;
        QPoint at;  // where the texts are drawn in the picture, in points
    } cases[] = {
        {"a reading, wide", {110, 40}, false, reading, 1, {}},
        {"a reading, wide, magnified", {110, 40}, false, reading, 1.6, {}},
        {"a reading, compact, at twice the pixels", {40, 40}, false, reading, 2, {}},
        {"a reading, tall", {40, 110}, true, reading, 1, {}},
        {"the notice", {45, 45}, false, notice, 1, {}},
        {"the notice, magnified, between pixels", {45, 45}, false, notice, 1.6, {3, 1}},
    };
    for (const auto& c : cases) {
        varomint::WeatherTileText text(nullptr);
        text.resize(c.size);
        text.setContent(WeatherTileLayout::forSize(QSizeF(c.size), c.vertical), c.texts);
        const auto drawn = [&](double opacity) {
            text.setOpacity(opacity);
            QImage image((QSizeF(c.size + QSize(c.at.x(), c.at.y())) * c.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.scale);
            image.fill(sky);
            text.render(&image, c.at, QRegion(), QWidget::DrawChildren);
            return image;
        };
        const QImage whole = drawn(1);
        const QImage inTurn = drawn(0.999);
        int largest = 0, shadowed = 0, lit = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const QColor a = whole.pixelColor(x, y), b = inTurn.pixelColor(x, y);
                largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue())});
                shadowed += a.blue() < sky.blue() - 40;
                lit += a.red() > sky.red() + 100;
            }
        // Fourteen blends rounded to 8 bits over the sky or over nothing first: a few levels apart.
        EXPECT_LE(largest, 4) << c.what;
        EXPECT_GT(shadowed, 10) << c.what << ": the shadow is drawn";
        EXPECT_GT(lit, 10) << c.what << ": the texts are drawn";
    }
}

// A reason that needs more lines than the tile has room for shrinks until every word shows:
// its last word is drawn, so the drawing differs from that of the reason without it.
TEST_F(WeatherTile, EveryWordOfTheReasonIsDrawnInASmallTile) {
    using Texts = varomint::WeatherTileText::Texts;
    const auto drawn = [](QSize size, const QString& reason) {
        varomint::WeatherTileText text(nullptr);
        text.resize(size);
        text.setContent(WeatherTileLayout::forSize(QSizeF(size), false),
                        Texts{.title = QStringLiteral("Weather"), .reason = reason});
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(70, 130, 220));
        text.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    for (const QSize size : {QSize(45, 45), QSize(48, 48)})
        for (const char* reason : {"No location service", "Location access denied", "City search unavailable"}) {
            const QString whole = QString::fromUtf8(reason);
            const QString cut = whole.left(whole.lastIndexOf(u' '));
            EXPECT_NE(drawn(size, whole), drawn(size, cut)) << reason << " at " << size.width() << ": its last word shows";
        }
}

// The sky keeps inside the card's rounded corners: it looks as the sky masked to them, on the
// screen's pixels and in a magnified tile's picture, and its repaints stay plain rectangles (a
// masked view's would be cut into a strip of rectangles per rounded row, and everything beneath
// drawn again through them).
TEST_F(WeatherTile, TheSkyKeepsToTheCardsCornersAndRepaintsInPlainRectangles) {
    failWith(QStringLiteral("down"));
    const auto tile = shownTile({60, 60});
    varomint::WeatherScene* scene = tile->scene();
    ASSERT_TRUE(scene);
    ASSERT_GT(scene->frameCount(), 0);
    const QColor beneath(40, 40, 40);
    const auto drawn = [&](double scale) {
        QImage image((QSizeF(tile->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(beneath);
        tile->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };

    struct Repaints : QObject {
        QList<QRegion> regions;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) regions.append(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
    } repaints;
    scene->installEventFilter(&repaints);
    scene->setOpacity(0.5);  // all of it again
    sim.processQtEvents();
    // The next frames, when they are due.
    for (int frame = 0; frame < 3; ++frame) {
        const qsizetype before = repaints.regions.size();
        sim.exec().advance(std::chrono::milliseconds(1000 / 8));
        for (int wait = 0; wait < 100 && repaints.regions.size() == before; ++wait) {
            sim.processQtEvents();
            QThread::msleep(5);
        }
    }
    scene->removeEventFilter(&repaints);
    ASSERT_GE(repaints.regions.size(), 2);
    for (const QRegion& region : repaints.regions) EXPECT_EQ(region.rectCount(), 1);

    const QRegion outline = scene->outline();
    ASSERT_FALSE(outline.isEmpty());
    for (const double scale : {1.0, 1.6, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage clipped = drawn(scale);
        scene->setOutline({});
        scene->setMask(outline);
        const QImage masked = drawn(scale);
        scene->clearMask();
        scene->setOutline(outline);
        EXPECT_EQ(clipped, masked);
        EXPECT_EQ(clipped.pixelColor(0, 0), beneath) << "the corner shows what lies beneath";
        EXPECT_NE(clipped.pixelColor(clipped.width() / 2, 2), beneath) << "the sky reaches the top edge";
    }
}

TEST_F(WeatherTile, AfterASuccessItRefreshesEveryQuarterHourAndChangesOnlyWhenTheAnswerDoes) {
    serveForecast();
    const auto tile = shownTile();
    ASSERT_EQ(requests(), 1);
    serveForecast(current(-3, QStringLiteral("snow")));
    sim.exec().advance(899s);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(tile->temperatureText(), QStringLiteral("22°"));
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(tile->temperatureText(), QStringLiteral("-3°"));
    EXPECT_EQ(tile->scene()->category(), varomint::WeatherCategory::snow);
    // The snowy sky fades in over the rainy one, which then goes.
    EXPECT_EQ(tile->findChildren<varomint::WeatherScene*>().size(), 2);
    sim.exec().advance(300ms);
    const double halfway = tile->scene()->opacity();
    EXPECT_GT(halfway, 0.05);
    EXPECT_LT(halfway, 0.95);
    sim.exec().advance(400ms);
    settle();
    EXPECT_EQ(tile->findChildren<varomint::WeatherScene*>().size(), 1);
    EXPECT_EQ(sceneOpacity(*tile), 1.0);
}

TEST_F(WeatherTile, AFreshCachedForecastFillsANewTileWithoutARequest) {
    cache(5min, current(8, QStringLiteral("cloudy")));
    serveForecast();
    const auto tile = shownTile();
    EXPECT_EQ(requests(), 0);
    ASSERT_TRUE(tile->snapshot());
    EXPECT_EQ(tile->temperatureText(), QStringLiteral("8°"));
}

TEST_F(WeatherTile, AFailedFetchShowsAStaleForecastOnlyWhileTheTileIsEmpty) {
    cache(2h, current(8, QStringLiteral("cloudy")));
    failWith(QStringLiteral("down"));
    const auto empty = shownTile();
    EXPECT_EQ(requests(), 1);
    ASSERT_TRUE(empty->snapshot());
    EXPECT_EQ(empty->temperatureText(), QStringLiteral("8°"));
    empty->hide();

    // A tile that shows its own data keeps it.
    serveForecast(current(30));
    const auto filled = std::make_unique<WeatherWidgetContent>(QSizeF(30, 30), false,
        WeatherSettings{.temperatureUnit = WeatherTemperatureUnit::celsius, .useCurrentLocation = false,
                        .locationLat = latitude + 0.05, .locationLon = kLongitude},
        weather);
    filled->show();
    settle();
    ASSERT_EQ(filled->temperatureText(), QStringLiteral("30°"));
    // An older forecast for its place, and the service down at the next refresh.
    cache(2h, current(8), {}, latitude + 0.05);
    failWith(QStringLiteral("down"));
    sim.exec().advance(900s);
    settle();
    EXPECT_EQ(requests(), 3);
    EXPECT_EQ(filled->temperatureText(), QStringLiteral("30°"));
}

TEST_F(WeatherTile, AUnitChangeRedrawsAndAPlaceChangeRefreshesAtOnce) {
    serveForecast();
    const auto tile = shownTile();
    ASSERT_EQ(requests(), 1);
    WeatherSettings settings = tile->settings();
    settings.temperatureUnit = WeatherTemperatureUnit::fahrenheit;
    settings.locationName = QStringLiteral("Somewhere");
    tile->setSettings(settings);
    settle();
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(tile->temperatureText(), QStringLiteral("71°"));

    settings.locationLat = latitude + 0.05;
    tile->setSettings(settings);
    settle();
    EXPECT_EQ(requests(), 2);
}

// Holds a tile as the dock's picture keepers do, counting the drawing changes it reports.
class DrawingCounter : public QWidget, public varomint::DrawingChangeListener {
public:
    void drawingChanged() override { ++changes; }
    int changes = 0;
};

// The dock keeps a picture of the tile between its changes: the sky's frames and the texts say
// when they change.
TEST_F(WeatherTile, ItsViewsSayWhenTheirDrawingChanges) {
    serveForecast();
    DrawingCounter holder;
    auto* tile = new WeatherWidgetContent({60, 60}, false, berlin(), weather);
    tile->setParent(&holder);
    holder.show();
    settle();
    EXPECT_TRUE(varomint::everyViewReportsDrawingChanges(*tile));
    ASSERT_GT(tile->scene()->frameCount(), 1);

    const int beforeFrames = holder.changes;
    for (int wait = 0; wait < 100 && holder.changes == beforeFrames; ++wait) {
        sim.exec().advance(std::chrono::milliseconds(1000 / 8));
        sim.processQtEvents();
    }
    EXPECT_GT(holder.changes, beforeFrames) << "the sky's next frame";

    const int beforeUnit = holder.changes;
    WeatherSettings settings = tile->settings();
    settings.temperatureUnit = WeatherTemperatureUnit::fahrenheit;
    tile->setSettings(settings);
    settle();
    EXPECT_GT(holder.changes, beforeUnit) << "the temperature in another unit";
}

TEST_F(WeatherTile, ATileHiddenWhileFetchingStoresTheForecastButLeavesItselfUntouched) {
    serve(answer(sim.clock().now()), 200, 5s);
    const auto tile = shownTile();
    EXPECT_EQ(requests(), 1);
    tile->hide();
    sim.exec().advance(10s);
    settle();
    EXPECT_FALSE(tile->snapshot());
    EXPECT_TRUE(weather->hasFreshForecast(latitude, kLongitude));
    // Hidden, it asks no more.
    sim.exec().advance(1h);
    EXPECT_EQ(requests(), 1);
}

TEST_F(WeatherTile, PicturesOfTheTileInEachLayout) {
    const QString dir = varomint::test::pictureFolder();
    if (dir.isEmpty()) GTEST_SKIP() << "no VAROMINT_TEST_PICTURES";
    serveForecast(current(21.5, QStringLiteral("partlyCloudy")));
    const struct {
        QSizeF size;
        bool vertical;
        const char* name;
    } cases[] = {{{40, 40}, false, "compact"}, {{70, 40}, false, "wide"}, {{110, 40}, false, "wide-long"},
                 {{40, 70}, true, "tall"},     {{40, 110}, true, "tall-long"}};
    for (const auto& c : cases) {
        auto tile = std::make_unique<WeatherWidgetContent>(c.size, c.vertical, berlin(), weather);
        tile->show();
        settle();
        sim.exec().advance(2s);
        settle();
        savePicture(*tile, QDir(dir).filePath(QStringLiteral("weather-tile-%1.png").arg(QString::fromUtf8(c.name))));
    }
    // Without a forecast: the tile's name and why, over the dimmed sky.
    failWith(QStringLiteral("down"));
    for (const auto& c : cases) {
        auto tile = std::make_unique<WeatherWidgetContent>(
            c.size, c.vertical, WeatherSettings{.useCurrentLocation = false, .locationLat = -latitude, .locationLon = kLongitude},
            weather);
        tile->show();
        settle();
        sim.exec().advance(2s);
        settle();
        savePicture(*tile, QDir(dir).filePath(QStringLiteral("weather-tile-notice-%1.png").arg(QString::fromUtf8(c.name))));
    }
    // Every condition by day and by night: its sky, and its symbol beside it.
    QWidget sheet;
    sheet.resize(8 * 110, int(platform::kWeatherConditionCount / 4 + 1) * 56);
    sheet.setStyleSheet(QStringLiteral("background: #333"));
    int i = 0;
    for (const platform::WeatherCondition condition : platform::allWeatherConditions()) {
        for (const bool isDay : {true, false}) {
            auto* scene = new varomint::WeatherScene(condition, isDay, &sheet);
            scene->setGeometry((i % 8) * 110, (i / 8) * 56, 48, 48);
            auto* symbol = new QLabel(&sheet);
            symbol->setPixmap(QPixmap::fromImage(sim.platform().symbols().image(
                varomint::weatherConditionSymbolName(condition, isDay), {.pointSize = 40, .color = Qt::white, .scale = 3})));
            symbol->setScaledContents(true);
            symbol->setGeometry((i % 8) * 110 + 54, (i / 8) * 56 + 4, 40, 40);
            ++i;
        }
    }
    sheet.show();
    settle();
    sim.exec().advance(2s);
    settle();
    savePicture(sheet, QDir(dir).filePath(QStringLiteral("weather-tile-every-condition.png")));
}

}  // namespace
