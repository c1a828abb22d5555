#pragma once

#include "DockProgramFixture.h"

#include "VaroMint_Pro/scripting/ScriptingDictionary.h"
#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

// A session bus of the test's own: the program offers its script commands on one connection,
// the test calls them as a script would from another. Made before the simulated desktop.
struct ScriptBus {
    varomint::test::PrivateSessionBus bus;
    varomint::test::PrivateSessionBus::Connection host{bus.address(), QStringLiteral("varomint-program-scripts")};
    varomint::test::PrivateSessionBus::Connection caller{bus.address(), QStringLiteral("varomint-script-caller")};
};

// The program on the desk with its script commands on the test's bus.
class ScriptProgramTest : protected ScriptBus, public DockProgramTest {
protected:
    ScriptProgramTest() : DockProgramTest(busOptions(host.name())) {}

    static platform::sim::SimPlatform::Options busOptions(const QString& connectionName) {
        platform::sim::SimPlatform::Options options;
        options.scriptBus = connectionName;
        return options;
    }

    // What one call answered: the text, or the error's name and message.
    struct Answer {
        bool ok = false;
        QString text;
        QString errorName;
        QString message;

        // The text read as JSON (null when it is not).
        QJsonValue json() const {
            const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
            if (document.isObject()) return document.object();
            if (document.isArray()) return document.array();
            return QJsonValue();
        }
    };

    // A direct parameter or named value as a script sends it.
    static QVariant value(const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); }
    // Named values as a script sends them.
    static QVariant named(const QVariantMap& values) {
        QVariantMap out;
        for (auto it = values.cbegin(); it != values.cend(); ++it) out.insert(it.key(), value(it.value()));
        return out;
    }
    // The error name of a script error case: "InvalidParameter", "NotFound", "CommandFailed".
    static QString errorName(const QString& suffix) {
        return QString::fromLatin1(varomint::kScriptingServiceName) + QStringLiteral(".Error.") + suffix;
    }

    // Calls `method` on the program over the bus, driving the program until it answers; the
    // simulated desktop runs what the command left to do only on a later settle().
    Answer call(const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(varomint::kScriptingServiceName),
                                                              QString::fromLatin1(varomint::kScriptingObjectPath),
                                                              QString::fromLatin1(varomint::kScriptingInterfaceName), method);
        message.setArguments(arguments);
        QDBusPendingCall pending = caller.bus().asyncCall(message, 30000);
        const bool answered = varomint::test::pumpUntil([&] { return pending.isFinished(); }, [this] { sim.processQtEvents(); });
        EXPECT_TRUE(answered) << method.toStdString() << " got no answer";
        const QDBusMessage reply = pending.reply();
        Answer answer;
        answer.ok = reply.type() == QDBusMessage::ReplyMessage;
        if (answer.ok) answer.text = reply.arguments().value(0).toString();
        else {
            answer.errorName = reply.errorName();
            answer.message = reply.errorMessage();
        }
        return answer;
    }
};
