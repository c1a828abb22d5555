// The launcher counts applications send on a session bus of the test's own, as the desktop's
// docks read them: the Update signal of com.canonical.Unity.LauncherEntry from any object, each
// one changing only the properties it carries.

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/launcher/UnityLauncherBadges.h"
#include "Platform/test/SimScope.h"

#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Qt::StringLiterals;
using varomint::test::PrivateSessionBus;

constexpr auto kListener = "varomint-launcher-listener"_L1;
constexpr auto kSender = "varomint-launcher-sender"_L1;

// An application's launcher entry object: it answers Query with its whole state.
class EntryObject final : public QDBusVirtualObject {
public:
    EntryObject(QString appUri, QVariantMap state) : appUri_(std::move(appUri)), state_(std::move(state)) {}

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != u"Query"_s) return false;
        ++queries;
        QDBusMessage reply = message.createReply();
        reply << appUri_ << state_;
        return connection.send(reply);
    }
    int queries = 0;

private:
    const QString appUri_;
    const QVariantMap state_;
};

class UnityLauncherBadgesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(listener.isConnected() && sender.isConnected());
    }

    // What an application sends; libunity sends from an object of its own per entry.
    void update(const QString& appUri, const QVariantMap& properties,
                const QString& path = u"/com/canonical/unity/launcherentry/1"_s) {
        QDBusMessage signal = QDBusMessage::createSignal(path, u"com.canonical.Unity.LauncherEntry"_s, u"Update"_s);
        signal << appUri << properties;
        ASSERT_TRUE(QDBusConnection(QString(kSender)).send(signal));
    }

    // Waits for the label to become `expected`, the bus's signals and the main queue run meanwhile.
    ::testing::AssertionResult labelBecomes(const QString& id, const std::optional<QString>& expected) {
        if (varomint::test::pumpUntil([&] { return badges.label(id) == expected; }, [&] { sim.exec().runUntilIdle(); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "label of " << id.toStdString() << " is "
                                             << badges.label(id).value_or(u"(none)"_s).toStdString();
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection listener{bus.address(), QString(kListener)};
    PrivateSessionBus::Connection sender{bus.address(), QString(kSender)};
    platform::test::SimScope sim;
    platform::UnityLauncherBadges badges{QString(kListener)};
};

// The count shows while it is visible and above zero; an update that carries one property keeps
// the others, and a count sent as a 32-bit integer (as shell tools send it) counts too.
TEST_F(UnityLauncherBadgesTest, AVisibleCountIsTheLabelUntilItIsHiddenOrZero) {
    const QString uri = u"application://org.example.Chat.desktop"_s;
    const QString id = u"org.example.Chat"_s;
    EXPECT_EQ(badges.label(id), std::nullopt);

    const struct {
        const char* name;
        QVariantMap properties;
        std::optional<QString> label;
    } steps[] = {
        {"a count not yet visible", {{u"count"_s, QVariant::fromValue(qint64(3))}}, std::nullopt},
        {"made visible", {{u"count-visible"_s, true}}, u"3"_s},
        {"a new count, visibility kept", {{u"count"_s, QVariant::fromValue(qint64(12))}}, u"12"_s},
        {"other properties change no label", {{u"urgent"_s, true}, {u"progress"_s, 0.5}}, u"12"_s},
        {"hidden", {{u"count-visible"_s, false}}, std::nullopt},
        {"shown again with a 32-bit count", {{u"count"_s, 7}, {u"count-visible"_s, true}}, u"7"_s},
        {"a mistyped count is ignored", {{u"count"_s, u"9"_s}}, u"7"_s},
        {"zero", {{u"count"_s, QVariant::fromValue(qint64(0))}}, std::nullopt},
    };
    for (const auto& step : steps) {
        update(uri, step.properties);
        EXPECT_TRUE(labelBecomes(id, step.label)) << step.name;
    }
}

// Only "application://<id>.desktop" names an application; each id has its own entry.
TEST_F(UnityLauncherBadgesTest, EntriesAreKeptPerDesktopIdAndOtherAddressesAreIgnored) {
    const QVariantMap four{{u"count"_s, QVariant::fromValue(qint64(4))}, {u"count-visible"_s, true}};
    update(u"file:///usr/share/applications/org.example.Mail.desktop"_s, four);
    update(u"application://org.example.Mail"_s, four);
    update(u"application://org.example.Mail.desktop"_s, four, u"/"_s);
    EXPECT_TRUE(labelBecomes(u"org.example.Mail"_s, u"4"_s));
    EXPECT_EQ(badges.label(u"org.example.Chat"_s), std::nullopt);
}

// A change is told on the subscriber's queue with the desktop id; an update that changes no
// label tells nothing, and a cancelled subscription hears no more.
TEST_F(UnityLauncherBadgesTest, ChangesAreToldOnTheSubscribersQueue) {
    QStringList told;
    QStringList queues;
    platform::Subscription subscription = badges.observe(sim.platform().executor().main(), [&](const QString& id) {
        told.append(id);
        const platform::Queue* queue = sim.platform().executor().currentQueue();
        queues.append(queue ? queue->label() : QString());
    });
    const QString uri = u"application://org.example.Chat.desktop"_s;
    update(uri, {{u"count"_s, QVariant::fromValue(qint64(2))}, {u"count-visible"_s, true}});
    ASSERT_TRUE(labelBecomes(u"org.example.Chat"_s, u"2"_s));
    update(uri, {{u"urgent"_s, true}});
    update(uri, {{u"count"_s, QVariant::fromValue(qint64(5))}});
    ASSERT_TRUE(labelBecomes(u"org.example.Chat"_s, u"5"_s));
    sim.exec().runUntilIdle();
    EXPECT_EQ(told, (QStringList{u"org.example.Chat"_s, u"org.example.Chat"_s}));
    EXPECT_EQ(queues.value(0), sim.platform().executor().main().label());

    subscription.cancel();
    update(uri, {{u"count-visible"_s, false}});
    ASSERT_TRUE(labelBecomes(u"org.example.Chat"_s, std::nullopt));
    sim.exec().runUntilIdle();
    EXPECT_EQ(told.size(), 2);
}

// The program started after the application had set its count: its first update, which carries
// only what changed, is followed by the entry's Query, whose answer is the whole state. Later
// updates ask no more.
TEST_F(UnityLauncherBadgesTest, TheFirstUpdateOfAnEntryIsFollowedByItsQuery) {
    const QString uri = u"application://org.example.Chat.desktop"_s;
    const QString path = u"/com/canonical/unity/launcherentry/7"_s;
    EntryObject entry(uri, {{u"count"_s, QVariant::fromValue(qint64(8))}, {u"count-visible"_s, true},
                            {u"urgent"_s, true}});
    ASSERT_TRUE(QDBusConnection(QString(kSender)).registerVirtualObject(path, &entry));

    update(uri, {{u"urgent"_s, true}}, path);
    EXPECT_TRUE(labelBecomes(u"org.example.Chat"_s, u"8"_s));
    update(uri, {{u"count"_s, QVariant::fromValue(qint64(9))}}, path);
    EXPECT_TRUE(labelBecomes(u"org.example.Chat"_s, u"9"_s));
    EXPECT_EQ(entry.queries, 1);
    QDBusConnection(QString(kSender)).unregisterObject(path);
}

}  // namespace
