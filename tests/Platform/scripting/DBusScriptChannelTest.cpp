#include "Platform/scripting/DBusScriptChannel.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using platform::ScriptCall;
using varomint::test::PrivateSessionBus;

const QString kService = u"org.example.ScriptTarget"_s;
const QString kPath = u"/org/example/ScriptTarget"_s;
const QString kInterface = u"org.example.ScriptTarget.Commands"_s;

// The channel offered on one connection of a private bus and called from another, in this
// process: the calls wait with a local event loop so the offering side can answer.
class DBusScriptChannelTest : public ::testing::Test {
protected:
    platform::ScriptInterface interface() const {
        return {kService, kPath, kInterface, u"<interface name=\"org.example.ScriptTarget.Commands\"/>"_s,
                {{u"Echo"_s, {u"v"_s, u"a{sv}"_s}}, {u"Fail"_s, {}}}};
    }
    QDBusMessage call(const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        message.setArguments(arguments);
        return caller.bus().call(message, QDBus::BlockWithGui, 10000);
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection host{bus.address(), u"script-host"_s};
    PrivateSessionBus::Connection caller{bus.address(), u"script-caller"_s};
    platform::DBusScriptChannel channel{u"script-host"_s};
    QList<ScriptCall> calls;
};

TEST_F(DBusScriptChannelTest, CallsReachTheHandlerWithOpenedValuesAndRefusalsDoNot) {
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    platform::Subscription opened = channel.open(interface(), [this](const ScriptCall& c) -> platform::ScriptReply {
        calls.append(c);
        if (c.method == u"Fail") return platform::ScriptFault{u"org.example.Error.Broken"_s, u"it broke"_s};
        return c.arguments.value(0).toString() + u"|"_s + c.arguments.value(1).toMap().value(u"to"_s).toString();
    });
    ASSERT_TRUE(opened.isActive());

    const QDBusMessage echo = call(u"Echo"_s, {QVariant::fromValue(QDBusVariant(u"a/b"_s)),
                                              QVariantMap{{u"to"_s, QVariant::fromValue(QDBusVariant(3))}}});
    ASSERT_EQ(echo.type(), QDBusMessage::ReplyMessage) << echo.errorMessage().toStdString();
    EXPECT_EQ(echo.arguments().value(0).toString(), u"a/b|3"_s);

    const QDBusMessage failed = call(u"Fail"_s, {});
    EXPECT_EQ(failed.errorName(), u"org.example.Error.Broken"_s);
    EXPECT_EQ(failed.errorMessage(), u"it broke"_s);

    EXPECT_EQ(call(u"Nope"_s, {}).errorName(), u"org.freedesktop.DBus.Error.UnknownMethod"_s);
    EXPECT_EQ(call(u"Echo"_s, {u"text"_s}).errorName(), u"org.freedesktop.DBus.Error.InvalidArgs"_s);
    EXPECT_EQ(calls.size(), 2) << "refused calls never reach the handler";

    opened.cancel();
    EXPECT_FALSE(caller.bus().interface()->isServiceRegistered(kService).value()) << "the name goes with the subscription";
}

TEST_F(DBusScriptChannelTest, NoBusNoChannel) {
    platform::DBusScriptChannel nowhere{u"no-such-connection"_s};
    EXPECT_FALSE(nowhere.open(interface(), [](const ScriptCall&) { return platform::ScriptReply(QString()); }).isActive());
}

}  // namespace
