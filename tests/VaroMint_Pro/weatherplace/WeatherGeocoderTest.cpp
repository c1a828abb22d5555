#include "VaroMint_Pro/weather/WeatherGeocoder.h"

#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/SimLocationManager.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/weather/WeatherKeys.h"
#include "VaroMint_Pro/weather/WeatherClient.h"

#include "http/LoopbackHttpServer.h"
#include "http/RunTask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Qt::StringLiterals;
using varomint::GeocodingResult;
using varomint::WeatherClient;
using varomint::WeatherGeocoder;
using varomint::WeatherPlacemark;

QJsonObject placeJson(const QString& lat, const QString& lon, const QString& name, const QJsonObject& address) {
    return QJsonObject{{"lat", lat}, {"lon", lon}, {"name", name}, {"address", address}};
}

QByteArray json(const QJsonArray& array) { return QJsonDocument(array).toJson(); }
QByteArray json(const QJsonObject& object) { return QJsonDocument(object).toJson(); }

TEST(WeatherGeocoderAddress, OnlyHttpsOrThisMachineAndNoPathOrUserInTheBase) {
    const struct {
        QString base;
        bool accepted;
    } cases[] = {
        {u"https://nominatim.openstreetmap.org"_s, true},
        {u"https://nominatim.openstreetmap.org/"_s, true},
        {u"https://geo.example.org:8443"_s, true},
        {u"http://127.0.0.1:8080"_s, true},
        {u"http://nominatim.openstreetmap.org"_s, false},
        {u"https://geo.example.org/collect"_s, false},
        {u"https://user@geo.example.org"_s, false},
        {u"https://geo.example.org?x=1"_s, false},
        {u"ftp://geo.example.org"_s, false},
        {u"not an address"_s, false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeatherGeocoder::searchURL(c.base, u"Berlin"_s).has_value(), c.accepted) << c.base.toStdString();
        EXPECT_EQ(WeatherGeocoder::reverseURL(c.base, 52.5, 13.4).has_value(), c.accepted) << c.base.toStdString();
    }
    EXPECT_FALSE(WeatherGeocoder::reverseURL(u"https://geo.example.org"_s, std::nan(""), 13.4));
}

TEST(WeatherGeocoderAddress, SearchAsksForAddressesOnlyAndReverseForTheExactCoordinate) {
    const QUrl search = *WeatherGeocoder::searchURL(u"https://geo.example.org"_s, u"São Paulo & more"_s);
    EXPECT_EQ(search.path(), u"/search"_s);
    const QUrlQuery searchQuery(search);
    EXPECT_EQ(searchQuery.queryItemValue(u"q"_s, QUrl::FullyDecoded), u"São Paulo & more"_s);
    EXPECT_EQ(searchQuery.queryItemValue(u"format"_s), u"jsonv2"_s);
    EXPECT_EQ(searchQuery.queryItemValue(u"addressdetails"_s), u"1"_s);
    EXPECT_EQ(searchQuery.queryItemValue(u"layer"_s), u"address"_s);

    const QUrl reverse = *WeatherGeocoder::reverseURL(u"https://geo.example.org"_s, 52.520008, -0.1276);
    EXPECT_EQ(reverse.path(), u"/reverse"_s);
    const QUrlQuery reverseQuery(reverse);
    EXPECT_EQ(reverseQuery.queryItemValue(u"lat"_s), u"52.520008"_s);
    EXPECT_EQ(reverseQuery.queryItemValue(u"lon"_s), u"-0.1276"_s);
}

TEST(WeatherGeocoderAnswer, AddressPartsBecomePlacemarkFields) {
    const QJsonArray answer{
        placeJson(u"52.5170365"_s, u"13.3888599"_s, u"Berlin"_s,
                  {{"city", "Berlin"}, {"state", "Berlin"}, {"country", "Deutschland"}}),
        placeJson(u"50.1"_s, u"8.6"_s, u"Hauptstraße 1"_s,
                  {{"village", "Dorf"}, {"county", "Kreis"}, {"state", "Hessen"}, {"country", "Deutschland"}}),
        placeJson(u"x"_s, u"8.6"_s, QString(), {{"country", ""}}),
        QJsonValue(u"not a place"_s),
    };
    const auto places = WeatherGeocoder::decodeAnswer(json(answer));
    ASSERT_TRUE(places);
    ASSERT_EQ(places->size(), 3);
    EXPECT_EQ(places->at(0), (WeatherPlacemark{52.5170365, 13.3888599, u"Berlin"_s, std::nullopt, u"Berlin"_s,
                                               u"Berlin"_s, u"Deutschland"_s}));
    EXPECT_EQ(places->at(1), (WeatherPlacemark{50.1, 8.6, u"Dorf"_s, u"Kreis"_s, u"Hessen"_s, u"Hauptstraße 1"_s,
                                               u"Deutschland"_s}));
    EXPECT_TRUE(std::isnan(places->at(2).latitude));
    EXPECT_EQ(places->at(2).name, std::nullopt);
    EXPECT_EQ(places->at(2).country, std::nullopt);
}

TEST(WeatherGeocoderAnswer, ReverseAnswersAndRefusalsAreBounded) {
    const auto one = WeatherGeocoder::decodeAnswer(
        json(placeJson(u"48.1"_s, u"11.5"_s, u"Marienplatz"_s, {{"town", QString(5000, u'x')}})));
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1);
    EXPECT_EQ(one->first().locality->size(), WeatherGeocoder::kMaxFieldLength);

    const auto nothing = WeatherGeocoder::decodeAnswer(json(QJsonObject{{"error", "Unable to geocode"}}));
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->isEmpty());

    QJsonArray many;
    for (int i = 0; i < 500; ++i) many.append(placeJson(u"1"_s, QString::number(i), u"P"_s, {}));
    EXPECT_EQ(WeatherGeocoder::decodeAnswer(json(many))->size(), WeatherGeocoder::kMaxPlacemarks);

    for (const QByteArray& bad : {QByteArray("<html>"), QByteArray("42"), QByteArray()}) {
        const auto refused = WeatherGeocoder::decodeAnswer(bad);
        ASSERT_FALSE(refused) << bad.constData();
        EXPECT_EQ(refused.error().domain, WeatherGeocoder::kErrorDomain);
    }
}

// The geocoder named by the setting is a loopback server.
class WeatherGeocoderServiceTest : public ::testing::Test {
public:
    WeatherGeocoderServiceTest() {
        QString base = server.url().toString();
        base.chop(1);
        varomint::Defaults::standard().set(varomint::SettingsKeys::weatherGeocodingBaseURL(), base);
        sim.clock().setTimeZone(QTimeZone("Europe/Berlin"));
    }

    platform::test::SimScope sim;
    LoopbackHttpServer server;
    WeatherClient weather{sim.platform()};
};

TEST_F(WeatherGeocoderServiceTest, SearchesIdentifyTheProgramAndReturnTheServicesPlaces) {
    server.serve(u"search"_s,
                 json(QJsonArray{placeJson(u"52.52"_s, u"13.405"_s, u"Berlin"_s,
                                           {{"city", "Berlin"}, {"state", "Berlin"}, {"country", "Germany"}})}),
                 200, "application/json");
    const auto found = runTask(sim, weather.searchLocations(u" Berlin "_s));
    ASSERT_TRUE(found && *found);
    ASSERT_EQ((*found)->size(), 1);
    EXPECT_EQ((*found)->first(), (GeocodingResult{u"Berlin"_s, 52.52, 13.405, u"Germany"_s, u"Berlin"_s}));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().headers.value("user-agent"), QByteArray("VaroMintPro/1.0"));
    EXPECT_TRUE(server.requests().first().target.contains("q=Berlin&"));
}

TEST_F(WeatherGeocoderServiceTest, AFailingServiceIsAnErrorNotAnEmptyAnswer) {
    server.serve(u"search"_s, "busy", 503);
    const auto found = runTask(sim, WeatherGeocoder::search(u"Berlin"_s));
    ASSERT_TRUE(found);
    ASSERT_FALSE(*found);
    EXPECT_EQ(found->error().domain, WeatherGeocoder::kErrorDomain);
}

TEST_F(WeatherGeocoderServiceTest, TheCurrentLocationIsFoundAndNamedThroughTheWeatherClient) {
    sim.locationManager().setAuthorizationStatus(platform::LocationAuthorization::authorizedWhenInUse);
    sim.locationManager().setNextFix(platform::sim::LocationState::Fix{48.137, 11.575});
    server.serve(u"reverse"_s,
                 json(placeJson(u"48.137"_s, u"11.575"_s, u"Marienplatz"_s, {{"city", "München"}, {"state", "Bayern"}})),
                 200, "application/json");
    const auto resolved = runTask(sim, weather.resolveLocation(true, 0, 0, QString()));
    ASSERT_TRUE(resolved && *resolved);
    EXPECT_EQ(**resolved, (WeatherClient::ResolvedLocation{48.137, 11.575, u"München"_s}));
    EXPECT_EQ(weather.cachedResolvedLocation(WeatherClient::locationCacheKey(true, 0, 0)), **resolved);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().target.contains("lat=48.137&lon=11.575"));
}

TEST_F(WeatherGeocoderServiceTest, TheTimeZoneCityIsSearchedThroughTheWeatherClient) {
    server.serve(u"search"_s, json(QJsonArray{}), 200, "application/json");
    const auto resolved = runTask(sim, weather.resolveLocation(false, 0, 0, QString()));
    ASSERT_TRUE(resolved);
    ASSERT_FALSE(*resolved);
    EXPECT_EQ(std::get<varomint::WeatherError>(resolved->error()), varomint::WeatherError::cityNotFound());
    EXPECT_EQ(WeatherClient::timeZoneCityName(), u"Berlin"_s);
    EXPECT_TRUE(server.requests().first().target.contains("q=Berlin&"));
}

TEST_F(WeatherGeocoderServiceTest, APlusOrAmpersandInTheQueryReachesTheServiceAsWritten) {
    server.serve(u"search"_s, json(QJsonArray{}), 200, "application/json");
    ASSERT_TRUE(runTask(sim, WeatherGeocoder::search(u"GMT+5 & Co"_s)));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().target.contains("q=GMT%2B5%20%26%20Co&"))
        << server.requests().first().target.constData();
}

}  // namespace
