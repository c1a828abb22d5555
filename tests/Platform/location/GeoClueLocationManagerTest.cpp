#include "Platform/location/GeoClueLocationManager.h"

#include "Platform/exec/RealClock.h"

#include "fixtures/geoclue/FakeGeoClueProcess.h"
#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using platform::GeoClueLocationManager;
using platform::LocationAuthorization;
using platform::LocationFix;
using varomint::test::FakeGeoClueProcess;
using varomint::test::PrivateSessionBus;
using varomint::test::pumpUntil;

// What the manager told its delegate.
class RecordingDelegate final : public platform::LocationManagerDelegate {
public:
    void didUpdateLocations(const QList<LocationFix>& locations) override { updates << locations; }
    void didFail(const platform::Error& error) override { failures << error; }
    void didChangeAuthorization() override { ++authorizationChanges; }

    QList<QList<LocationFix>> updates;
    QList<platform::Error> failures;
    int authorizationChanges = 0;
};

class GeoClueLocationManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        if (bus.address().isEmpty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
        connection = std::make_unique<PrivateSessionBus::Connection>(bus.address(), u"geoclue-test"_s);
    }

    std::unique_ptr<GeoClueLocationManager> makeManager() {
        auto manager = std::make_unique<GeoClueLocationManager>(
            GeoClueLocationManager::Inputs{.busConnectionName = connection->name(), .clock = clock});
        manager->setDelegate(delegate);
        return manager;
    }

    PrivateSessionBus bus;
    std::unique_ptr<PrivateSessionBus::Connection> connection;
    platform::RealClock clock;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(GeoClueLocationManagerTest, AsksForCityAccuracyUnderTheProgramsIdAndReportsItsFixes) {
    FakeGeoClueProcess geoclue(bus.address());
    ASSERT_TRUE(geoclue.isReady());
    EXPECT_TRUE(GeoClueLocationManager::hasGeoClue(connection->name()));
    auto manager = makeManager();
    EXPECT_TRUE(manager->servicesEnabled());
    EXPECT_EQ(manager->authorizationStatus(), LocationAuthorization::notDetermined);

    manager->startUpdating();
    ASSERT_TRUE(pumpUntil([&] { return geoclue.calls().contains(u"Start"_s); }));
    EXPECT_EQ(geoclue.calls(), (QStringList{u"GetClient"_s, u"Set DesktopId com.varomintpro.VaroMintPro"_s,
                                            u"Set RequestedAccuracyLevel 4"_s, u"Start"_s}));
    ASSERT_TRUE(pumpUntil([&] { return delegate->authorizationChanges == 1; }));
    EXPECT_EQ(manager->authorizationStatus(), LocationAuthorization::authorizedWhenInUse);

    geoclue.send("fix 52.52 13.405 1767000000");
    ASSERT_TRUE(pumpUntil([&] { return !delegate->updates.isEmpty(); }));
    const LocationFix expected{52.52, 13.405, QDateTime::fromSecsSinceEpoch(1767000000, Qt::UTC)};
    EXPECT_EQ(delegate->updates.first(), QList{expected});
    EXPECT_EQ(manager->lastLocation(), expected);

    manager->stopUpdating();
    ASSERT_TRUE(pumpUntil([&] { return geoclue.calls().contains(u"Stop"_s); }));
    manager->startUpdating();
    ASSERT_TRUE(pumpUntil([&] { return geoclue.calls().count(u"Start"_s) == 2; }));
    EXPECT_EQ(geoclue.calls().count(u"GetClient"_s), 1) << "one client for the manager's life";
}

TEST_F(GeoClueLocationManagerTest, TheAgentsRefusalIsADenial) {
    FakeGeoClueProcess geoclue(bus.address());
    ASSERT_TRUE(geoclue.isReady());
    geoclue.send("deny");
    auto manager = makeManager();
    manager->requestWhenInUseAuthorization();
    ASSERT_TRUE(pumpUntil([&] { return delegate->authorizationChanges == 1; }));
    EXPECT_EQ(manager->authorizationStatus(), LocationAuthorization::denied);
    EXPECT_TRUE(delegate->failures.isEmpty());
}

TEST_F(GeoClueLocationManagerTest, AMissingServiceIsNoFixYet) {
    EXPECT_FALSE(GeoClueLocationManager::hasGeoClue(connection->name()));
    auto manager = makeManager();
    manager->startUpdating();
    ASSERT_TRUE(pumpUntil([&] { return !delegate->failures.isEmpty(); }));
    EXPECT_EQ(delegate->failures.first().domain, platform::kLocationErrorDomain);
    EXPECT_EQ(delegate->failures.first().code, platform::kLocationErrorUnknown);
    EXPECT_EQ(manager->authorizationStatus(), LocationAuthorization::notDetermined);
    EXPECT_FALSE(manager->lastLocation());
}

// Connecting to a bus is GeoClue where the bus offers it, and otherwise a system that has no
// location service at all (not one that is switched off).
TEST_F(GeoClueLocationManagerTest, ConnectingFindsGeoClueOnlyWhereTheBusOffersIt) {
    const GeoClueLocationManager::Inputs inputs{.busConnectionName = connection->name(), .clock = clock};
    EXPECT_FALSE(GeoClueLocationManager::connect(inputs)->hasService());
    FakeGeoClueProcess geoclue(bus.address());
    ASSERT_TRUE(geoclue.isReady());
    const std::unique_ptr<platform::LocationManager> manager = GeoClueLocationManager::connect(inputs);
    EXPECT_TRUE(manager->hasService());
    EXPECT_TRUE(dynamic_cast<GeoClueLocationManager*>(manager.get()));
}

}  // namespace
