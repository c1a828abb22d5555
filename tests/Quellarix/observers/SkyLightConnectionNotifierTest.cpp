#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimSkyLight.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/windowserver/ExposeStateSignal.h"
#include "Quellarix/windowserver/SkyLightConnectionNotifier.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <utility>
#include <vector>

namespace quellarix {
namespace {

struct Received {
    SkyLightEvent event;
    std::optional<quint32> window;
    bool onMain;
    bool operator==(const Received&) const = default;
};

// Records what a notifier's handler receives, and on which thread.
struct Recorder {
    std::vector<Received> received;
    SkyLightConnectionNotifier::Handler handler() {
        return [this](SkyLightEvent event, const std::optional<QByteArray>& data) {
            received.push_back({event, SkyLightConnectionNotifier::windowID(data),
                                platform::Platform::current().executor().main().isCurrent()});
        };
    }
};

QByteArray membershipData(qsizetype length, quint32 window) {
    QByteArray data(length, '\0');
    if (length >= 12) qToLittleEndian<quint32>(window, data.data() + 8);
    return data;
}

struct DecodeCase {
    const char* name;
    std::optional<QByteArray> data;
    std::optional<quint32> window;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class WindowIDDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(WindowIDDecoding, ReadsLittleEndianWordAtByteEight) {
    EXPECT_EQ(SkyLightConnectionNotifier::windowID(GetParam().data), GetParam().window);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowIDDecoding,
    ::testing::Values(DecodeCase{"noData", std::nullopt, std::nullopt},
                      DecodeCase{"elevenBytes", QByteArray(11, '\x7f'), std::nullopt},
                      DecodeCase{"twelveBytes", membershipData(12, 0x0102'0304), 0x0102'0304},
                      DecodeCase{"sixteenBytes", membershipData(16, 901), 901u},
                      DecodeCase{"highBitSet", membershipData(12, 0xFFFF'FFFE), 0xFFFF'FFFEu}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct EventCase {
    quint32 raw;
    std::optional<SkyLightEvent> event;
};

TEST(SkyLightEvent, OnlyTheFourNumbersAreEvents) {
    const EventCase cases[] = {{1325, SkyLightEvent::windowAddedToSpace},
                               {1326, SkyLightEvent::windowRemovedFromSpace},
                               {1327, SkyLightEvent::exposeTransitionBegan},
                               {1508, SkyLightEvent::dockExposeStateChanged},
                               {1324, std::nullopt},
                               {1328, std::nullopt},
                               {0, std::nullopt}};
    for (const EventCase& c : cases) EXPECT_EQ(skyLightEventFromRaw(c.raw), c.event) << c.raw;
}

TEST(SkyLightConnectionNotifier, DeliversSpaceMembershipOnTheMainQueueWithTheWindow) {
    platform::test::SimScope sim;
    Recorder recorder;
    const auto notifier = SkyLightConnectionNotifier::create(
        {SkyLightEvent::windowAddedToSpace, SkyLightEvent::windowRemovedFromSpace}, recorder.handler());
    ASSERT_TRUE(notifier);
    EXPECT_EQ(notifier->registeredEvents(),
              (QList<SkyLightEvent>{SkyLightEvent::windowAddedToSpace, SkyLightEvent::windowRemovedFromSpace}));

    sim.skyLight().postWindowNotification(1326, 901);
    sim.skyLight().postWindowNotification(1325, 1202);
    sim.skyLight().postWindowNotification(1327, 0);  // not asked for
    sim.exec().runUntilIdle();

    EXPECT_EQ(recorder.received, (std::vector<Received>{{SkyLightEvent::windowRemovedFromSpace, 901u, true},
                                                        {SkyLightEvent::windowAddedToSpace, 1202u, true}}));
}

TEST(SkyLightConnectionNotifier, TokensCountUpAcrossReleasedNotifiers) {
    platform::test::SimScope sim;
    Recorder recorder;
    auto first = SkyLightConnectionNotifier::create({SkyLightEvent::windowAddedToSpace}, recorder.handler());
    ASSERT_TRUE(first);
    const std::uintptr_t firstToken = first->token();
    EXPECT_GE(firstToken, 1u);
    first.reset();
    const auto second = SkyLightConnectionNotifier::create({SkyLightEvent::windowAddedToSpace}, recorder.handler());
    const auto third = SkyLightConnectionNotifier::create({SkyLightEvent::windowAddedToSpace}, recorder.handler());
    ASSERT_TRUE(second && third);
    EXPECT_EQ(second->token(), firstToken + 1);
    EXPECT_EQ(third->token(), firstToken + 2);
}

TEST(SkyLightConnectionNotifier, IsNotMadeWithoutTheRegisterFunction) {
    platform::test::SimScope sim;
    sim.faults()
        .on("skylight.symbol")
        .where({{QStringLiteral("name"), QStringLiteral("SLSRegisterConnectionNotifyProc")}})
        .missing();
    Recorder recorder;
    const auto notifier = SkyLightConnectionNotifier::create(
        {SkyLightEvent::windowAddedToSpace, SkyLightEvent::windowRemovedFromSpace}, recorder.handler());
    EXPECT_FALSE(notifier);
    EXPECT_FALSE(sim.skyLight().hasNotifyProc(1325));
    EXPECT_FALSE(sim.skyLight().hasNotifyProc(1326));
}

TEST(SkyLightConnectionNotifier, ReleaseUnregistersAndLaterNotificationsCallNothing) {
    platform::test::SimScope sim;
    Recorder recorder;
    auto notifier = SkyLightConnectionNotifier::create({SkyLightEvent::windowAddedToSpace}, recorder.handler());
    ASSERT_TRUE(notifier);
    const std::uintptr_t token = notifier->token();
    notifier.reset();
    EXPECT_FALSE(sim.skyLight().hasNotifyProc(1325));

    // A stray call with the dead token, as a late window-server callback would make.
    const QByteArray data = membershipData(16, 901);
    SkyLightConnectionNotifier::dispatchNotification(1325, data.constData(), quint32(data.size()), token);
    sim.exec().runUntilIdle();
    EXPECT_TRUE(recorder.received.empty());
}

TEST(SkyLightConnectionNotifier, NotificationQueuedBeforeReleaseIsNotHandledAfterIt) {
    platform::test::SimScope sim;
    Recorder recorder;
    auto notifier = SkyLightConnectionNotifier::create({SkyLightEvent::windowAddedToSpace}, recorder.handler());
    ASSERT_TRUE(notifier);
    const QByteArray data = membershipData(16, 901);
    SkyLightConnectionNotifier::dispatchNotification(1325, data.constData(), quint32(data.size()), notifier->token());
    notifier.reset();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(recorder.received.empty());
}

TEST(ExposeStateSignal, MissionControlNotificationsBecomeEvents) {
    platform::test::SimScope sim;
    ExposeStateSignal signal;
    std::vector<std::pair<ExposeEvent, bool>> events;
    QObject::connect(&signal, &ExposeStateSignal::events, [&](ExposeEvent event) {
        events.emplace_back(event, platform::Platform::current().executor().main().isCurrent());
    });
    signal.start();
    signal.start();  // registers once
    ASSERT_TRUE(signal.isStarted());

    sim.desktop().missionControl();
    sim.exec().runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::pair<ExposeEvent, bool>>{{ExposeEvent::transitionBegan, true},
                                                                 {ExposeEvent::stateChanged, true}}));

    signal.stop();
    EXPECT_FALSE(sim.skyLight().hasNotifyProc(1327));
    EXPECT_FALSE(sim.skyLight().hasNotifyProc(1508));
    sim.desktop().missionControl();
    sim.exec().runUntilIdle();
    EXPECT_EQ(events.size(), 2u);
}

TEST(ExposeStateSignal, StaysStoppedWhenRegistrationFails) {
    platform::test::SimScope sim;
    sim.faults()
        .on("skylight.symbol")
        .where({{QStringLiteral("name"), QStringLiteral("SLSRegisterConnectionNotifyProc")}})
        .missing();
    ExposeStateSignal signal;
    signal.start();
    EXPECT_FALSE(signal.isStarted());
}

}  // namespace
}  // namespace quellarix
