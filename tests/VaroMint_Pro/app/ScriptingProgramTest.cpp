#include "VaroMint_Pro/scripting/ScriptingDictionary.h"
#include "VaroMint_Pro/scripting/ScriptingHelp.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace {

using namespace Qt::StringLiterals;
using varomint::test::PrivateSessionBus;

constexpr int kPatience = 30000;  // milliseconds a start may take on a busy machine
const QString kService = QString::fromLatin1(varomint::kScriptingServiceName);
const QString kPath = QString::fromLatin1(varomint::kScriptingObjectPath);
const QString kInterface = QString::fromLatin1(varomint::kScriptingInterfaceName);

// The built program in a home of its own, its session bus one of the test's; the test calls
// it on that bus as a script would.
class ScriptingProgramTest : public ::testing::Test {
protected:
    ScriptingProgramTest() {
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(u"HOME"_s, home.path());
        env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u".config"_s));
        env.insert(u"XDG_DATA_HOME"_s, home.filePath(u".local/share"_s));
        env.insert(u"XDG_CACHE_HOME"_s, home.filePath(u".cache"_s));
        env.insert(u"XDG_RUNTIME_DIR"_s, home.path());
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address());
    }
    ~ScriptingProgramTest() override {
        for (QProcess* p : {&program, &replacement}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->kill();
            p->waitForFinished();
        }
    }

    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(connection.isConnected());
        start(program);
        ASSERT_TRUE(waitForOwner(program.processId())) << "the program did not take its name on the bus";
    }

    void start(QProcess& process, const QStringList& arguments = {}) {
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VAROMINT_PROGRAM), arguments);
        ASSERT_TRUE(process.waitForStarted(kPatience));
    }
    // True once the name's owner is the process `pid` (0: until nobody owns it).
    bool waitForOwner(qint64 pid) {
        const QDeadlineTimer deadline(kPatience);
        while (!deadline.hasExpired()) {
            const auto registered = connection.bus().interface()->isServiceRegistered(kService);
            if (pid == 0 ? !registered.value() : registered.value() && connection.bus().interface()->servicePid(kService).value() == pid)
                return true;
            QThread::msleep(20);
        }
        return false;
    }
    QDBusMessage call(const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        message.setArguments(arguments);
        return connection.bus().call(message, QDBus::Block, kPatience);
    }
    int endCleanly(QProcess& process) {
        ::kill(pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(kPatience) || process.exitStatus() != QProcess::NormalExit) return -1;
        return process.exitCode();
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection connection{bus.address(), u"varomint-script-caller"_s};
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QProcess program;
    QProcess replacement;
};

TEST_F(ScriptingProgramTest, GetHelpAnswersTheReferenceOfEveryCommand) {
    const QDBusMessage reply = call(u"GetHelp"_s);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const QString text = reply.arguments().value(0).toString();
    EXPECT_EQ(text, varomint::buildScriptingHelpText(varomint::scriptingDictionaryXml()));
    EXPECT_TRUE(text.startsWith(u"VaroMint Pro D-Bus commands\n\nget help\n  Returns this command reference.\n"_s));
    EXPECT_TRUE(text.contains(u"\nmove window to current space\n"_s));
    EXPECT_NE(text, varomint::fallbackScriptingHelpText());
}

// Every example is a gdbus call on the session bus, and one that only reads runs as shown.
TEST_F(ScriptingProgramTest, GetHelpsExamplesAreGdbusCallsThatRunHere) {
    const QString text = call(u"GetHelp"_s).arguments().value(0).toString();
    QStringList examples;
    for (const QString& line : text.split(u'\n'))
        if (line.startsWith(u"  Example: "_s)) examples << line.mid(11);
    ASSERT_FALSE(examples.isEmpty()) << text.toStdString();
    for (const QString& example : examples)
        EXPECT_TRUE(example.startsWith(u"gdbus call --session --dest "_s + kService + u" --object-path "_s + kPath +
                                       u" --method "_s + kInterface + u"."_s))
            << example.toStdString();

    for (const QString& method : {u"GetHelp"_s, u"GetStatus"_s, u"ListProfiles"_s}) {
        const auto example = std::ranges::find_if(examples, [&](const QString& e) { return e.contains(u"."_s + method); });
        ASSERT_NE(example, examples.end()) << method.toStdString();
        QProcess shell;
        shell.setProcessEnvironment(env);
        shell.start(u"/bin/sh"_s, {u"-c"_s, *example});
        ASSERT_TRUE(shell.waitForFinished(kPatience)) << example->toStdString();
        EXPECT_EQ(shell.exitCode(), 0) << example->toStdString() << ": " << shell.readAllStandardError().toStdString();
        EXPECT_TRUE(shell.readAllStandardOutput().startsWith("(")) << "the answer, as gdbus prints a reply";
    }
}

TEST_F(ScriptingProgramTest, WrongCallsAnswerTheirErrors) {
    struct Case {
        const char* label;
        QString method;
        QVariantList arguments;
        QString errorName;
        QString message;  // empty: not compared
    };
    const QVariant active = QVariant::fromValue(QDBusVariant(u"active"_s));
    const QVariant number = QVariant::fromValue(QDBusVariant(7));
    const Case cases[] = {
        {"unknown method", u"Frobnicate"_s, {}, u"org.freedesktop.DBus.Error.UnknownMethod"_s, {}},
        {"plain text instead of a value", u"GetWindow"_s, {u"active"_s}, u"org.freedesktop.DBus.Error.InvalidArgs"_s, {}},
        {"missing named arguments", u"SetWindowFrame"_s, {active}, u"org.freedesktop.DBus.Error.InvalidArgs"_s, {}},
        {"arguments to a command without any", u"GetHelp"_s, {active}, u"org.freedesktop.DBus.Error.InvalidArgs"_s, {}},
        {"no window", u"SetWindowFrame"_s, {number, QVariantMap{}}, kService + u".Error.InvalidParameter"_s,
         u"set window frame requires a window id or \"active\"."_s},
        {"no frame", u"SetWindowFrame"_s, {active, QVariantMap{}}, kService + u".Error.InvalidParameter"_s,
         u"set window frame requires \"x,y,width,height\"."_s},
        {"a window command judges its specifier", u"MoveWindow"_s,
         {QVariant::fromValue(QDBusVariant(u" "_s)), QVariantMap{{u"toSpace"_s, QVariant::fromValue(QDBusVariant(3))}}},
         kService + u".Error.InvalidParameter"_s, u"Window specifier cannot be empty."_s},
    };
    for (const Case& c : cases) {
        const QDBusMessage reply = call(c.method, c.arguments);
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.label;
        EXPECT_EQ(reply.errorName(), c.errorName) << c.label;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(reply.errorMessage(), c.message) << c.label;
        }
    }
    // Still answering after them all.
    EXPECT_EQ(call(u"GetHelp"_s).type(), QDBusMessage::ReplyMessage);
}

TEST_F(ScriptingProgramTest, TheBusShowsTheInterfaceAndTheNameGoesAtQuit) {
    const QDBusMessage introspect = connection.bus().call(
        QDBusMessage::createMethodCall(kService, kPath, u"org.freedesktop.DBus.Introspectable"_s, u"Introspect"_s));
    ASSERT_EQ(introspect.type(), QDBusMessage::ReplyMessage);
    const QString xml = introspect.arguments().value(0).toString();
    EXPECT_TRUE(xml.contains(u"<interface name=\"com.varomintpro.VaroMintPro.Scripting\">"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<method name=\"SetWindowFrame\">"_s));
    EXPECT_EQ(xml.count(u"<method "_s), 28 + 1) << "the commands and Introspect";

    EXPECT_EQ(endCleanly(program), 0);
    EXPECT_TRUE(waitForOwner(0)) << "the name outlived the program";
}

TEST_F(ScriptingProgramTest, ANewInstanceTakesTheNameOnceTheOldOneQuit) {
    start(replacement, {u"--new-instance"_s});
    ASSERT_TRUE(program.waitForFinished(kPatience));
    ASSERT_TRUE(waitForOwner(replacement.processId()));
    EXPECT_EQ(call(u"GetHelp"_s).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(endCleanly(replacement), 0);
}

// With no display of any kind (a headless start) the program runs on its simulated desktop; a
// Wayland session that offers no X display is a real desktop it cannot follow, and nothing made
// up stands in for its applications and windows.
struct SessionCase {
    const char* name;
    bool waylandSession;
    bool showsSimulatedDesktop;
};

class ProgramSessionTest : public ScriptingProgramTest, public ::testing::WithParamInterface<SessionCase> {
protected:
    void SetUp() override {
        env.remove(u"DISPLAY"_s);
        env.remove(u"WAYLAND_DISPLAY"_s);
        if (GetParam().waylandSession) env.insert(u"WAYLAND_DISPLAY"_s, u"wayland-varomint-test"_s);
        ScriptingProgramTest::SetUp();
    }

    QJsonArray listed(const QString& method, const QString& field) {
        const QDBusMessage reply = call(method);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return QJsonDocument::fromJson(reply.arguments().value(0).toString().toUtf8()).object().value(field).toArray();
    }
};

TEST_P(ProgramSessionTest, ShowsTheSimulatedDesktopOnlyWithoutAnyDisplay) {
    const QJsonArray apps = listed(u"ListApps"_s, u"apps"_s);
    EXPECT_EQ(!apps.isEmpty(), GetParam().showsSimulatedDesktop) << QJsonDocument(apps).toJson().toStdString();
    EXPECT_EQ(endCleanly(program), 0);
}

INSTANTIATE_TEST_SUITE_P(Sessions, ProgramSessionTest,
                         ::testing::Values(SessionCase{"Headless", false, true},
                                           SessionCase{"WaylandWithoutAnXDisplay", true, false}),
                         [](const ::testing::TestParamInfo<SessionCase>& session) { return std::string(session.param.name); });

}  // namespace
