#include "Platform/sharing/KdeConnectSharing.h"

#include "fixtures/kdeconnect/FakeKdeConnectProcess.h"
#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <chrono>
#include <memory>
#include <optional>

namespace {

using namespace Qt::StringLiterals;
using platform::KdeConnectSharing;
using platform::SharingUnavailability;
using varomint::test::FakeKdeConnectProcess;
using varomint::test::PrivateSessionBus;
using varomint::test::pumpUntil;

const QString kSendToDevice = QString(platform::kNSSharingServiceNameSendViaAirDrop);

class KdeConnectSharingTest : public ::testing::Test {
public:
    void SetUp() override {
        if (bus.address().isEmpty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
        connection = std::make_unique<PrivateSessionBus::Connection>(bus.address(), u"kdeconnect-test"_s);
    }

    // The sharing backend with a chooser that records what it offered and picks `pick`.
    std::unique_ptr<KdeConnectSharing> makeSharing() {
        auto sharing = std::make_unique<KdeConnectSharing>(
            connection->bus(), [this](const QList<KdeConnectSharing::Device>& devices, auto chosen) {
                offered = devices;
                if (pick) chosen(*pick);
            });
        changes = sharing->onServicesChanged([this] { ++changeCount; });
        return sharing;
    }
    // Lets the bus's replies and signals in flight arrive.
    static void settle() { pumpUntil([] { return false; }, {}, std::chrono::milliseconds(300)); }
    SharingUnavailability why(const KdeConnectSharing& sharing) const { return sharing.unavailability(kSendToDevice); }
    static QStringList shares(FakeKdeConnectProcess& daemon) {
        return daemon.calls().filter(QRegularExpression(u"^shareUrl "_s));
    }

    PrivateSessionBus bus;
    std::unique_ptr<PrivateSessionBus::Connection> connection;
    QList<KdeConnectSharing::Device> offered;
    std::optional<QString> pick;
    platform::Subscription changes;
    int changeCount = 0;
};

TEST_F(KdeConnectSharingTest, FollowsTheDaemonAndItsPairedDevicesAsTheyComeAndGo) {
    auto sharing = makeSharing();
    settle();
    EXPECT_EQ(why(*sharing), SharingUnavailability::noService) << "no daemon runs, and none is started";
    EXPECT_EQ(sharing->sharingServiceNamed(kSendToDevice), nullptr);

    auto daemon = std::make_unique<FakeKdeConnectProcess>(bus.address());
    ASSERT_TRUE(daemon->isReady());
    ASSERT_TRUE(pumpUntil([&] { return why(*sharing) == SharingUnavailability::noReachableDevice; }));
    const int seen = changeCount;
    EXPECT_GE(seen, 1);

    daemon->send("stranger s1 Someone's Laptop");
    settle();
    EXPECT_EQ(why(*sharing), SharingUnavailability::noReachableDevice) << "a device not paired is no target";

    daemon->send("device phone_1 Pixel 8");
    ASSERT_TRUE(pumpUntil([&] { return why(*sharing) == SharingUnavailability::none; }));
    EXPECT_GT(changeCount, seen);
    EXPECT_EQ(sharing->devices(), (QList<KdeConnectSharing::Device>{{u"phone_1"_s, u"Pixel 8"_s}}));
    EXPECT_NE(sharing->sharingServiceNamed(kSendToDevice), nullptr);
    EXPECT_EQ(sharing->sharingServiceNamed(u"com.example.other"_s), nullptr);

    daemon->send("remove phone_1");
    ASSERT_TRUE(pumpUntil([&] { return why(*sharing) == SharingUnavailability::noReachableDevice; }));
    daemon.reset();
    ASSERT_TRUE(pumpUntil([&] { return why(*sharing) == SharingUnavailability::noService; }));
}

TEST_F(KdeConnectSharingTest, SendsEveryItemToTheOnlyDeviceOrToTheOneTheUserPicks) {
    FakeKdeConnectProcess daemon(bus.address());
    ASSERT_TRUE(daemon.isReady());
    daemon.send("device phone_1 Pixel 8");
    auto sharing = makeSharing();
    ASSERT_TRUE(pumpUntil([&] { return why(*sharing) == SharingUnavailability::none; }));

    const QUrl photo = QUrl::fromLocalFile(u"/home/user/Pictures/a b.png"_s);
    const QUrl link(u"https://example.org/page"_s);
    sharing->sharingServiceNamed(kSendToDevice)->perform({photo, link}, [](const QString&) { ADD_FAILURE() << "the device took them"; });
    ASSERT_TRUE(pumpUntil([&] { return shares(daemon).size() == 2; }));
    EXPECT_EQ(shares(daemon), (QStringList{u"shareUrl phone_1 "_s + photo.toString(), u"shareUrl phone_1 "_s + link.toString()}));
    EXPECT_TRUE(offered.isEmpty()) << "one device needs no choice";

    daemon.send("device tablet Galaxy Tab");
    ASSERT_TRUE(pumpUntil([&] { return sharing->devices().size() == 2; }));
    pick = u"tablet"_s;
    sharing->share({photo});
    ASSERT_TRUE(pumpUntil([&] { return shares(daemon).size() == 3; }));
    EXPECT_EQ(shares(daemon).last(), u"shareUrl tablet "_s + photo.toString());
    EXPECT_EQ(offered, (QList<KdeConnectSharing::Device>{{u"phone_1"_s, u"Pixel 8"_s}, {u"tablet"_s, u"Galaxy Tab"_s}}));

    // A pick that is no longer among the devices sends nothing.
    pick = u"gone"_s;
    sharing->share({link});
    settle();
    EXPECT_EQ(shares(daemon).size(), 3);
}

TEST_F(KdeConnectSharingTest, ASendTheDeviceRefusesIsToldOnceByTheDevicesName) {
    FakeKdeConnectProcess daemon(bus.address());
    ASSERT_TRUE(daemon.isReady());
    daemon.send("device phone_1 Pixel 8");
    daemon.send("refuse phone_1");
    auto sharing = makeSharing();
    ASSERT_TRUE(pumpUntil([&] { return why(*sharing) == SharingUnavailability::none; }));

    QStringList told;
    sharing->sharingServiceNamed(kSendToDevice)
        ->perform({QUrl::fromLocalFile(u"/home/user/a.png"_s), QUrl::fromLocalFile(u"/home/user/b.png"_s)},
                  [&](const QString& device) { told.append(device); });
    ASSERT_TRUE(pumpUntil([&] { return shares(daemon).size() == 2 && !told.isEmpty(); }));
    settle();
    EXPECT_EQ(told, QStringList{u"Pixel 8"_s}) << "one send, one notice";
}

TEST_F(KdeConnectSharingTest, ADeviceIdThatIsNoPathElementIsIgnored) {
    FakeKdeConnectProcess daemon(bus.address());
    ASSERT_TRUE(daemon.isReady());
    daemon.send("device ../../evil Evil");
    daemon.send("device a/b Slashed");
    daemon.send("device ok Fine");
    auto sharing = makeSharing();
    ASSERT_TRUE(pumpUntil([&] { return !sharing->devices().isEmpty(); }));
    EXPECT_EQ(sharing->devices(), (QList<KdeConnectSharing::Device>{{u"ok"_s, u"Fine"_s}}));
}

}  // namespace
