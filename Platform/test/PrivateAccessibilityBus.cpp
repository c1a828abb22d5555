#include "Platform/test/PrivateAccessibilityBus.h"

#include "Platform/atspi/AtspiConstants.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>

#include <atomic>
#include <chrono>
#include <csignal>

#include <sys/prctl.h>

namespace platform::test {

namespace {

using namespace std::chrono_literals;

constexpr QLatin1StringView kLauncher{"/usr/libexec/at-spi-bus-launcher"};

// A test that crashes takes the buses along: left behind, they would hold the test runner's
// output open until its timeout.
void dieWithTheTest(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5'000)) {
        process.kill();
        process.waitForFinished(5'000);
    }
}

}  // namespace

PrivateAccessibilityBus::PrivateAccessibilityBus(Launcher launcher) {
    if (!runtime_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    if (!startSessionBus()) return;
    if (launcher == Launcher::started) startLauncher();
}

PrivateAccessibilityBus::~PrivateAccessibilityBus() {
    if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
    // The launcher takes its accessibility bus, and with it the registry, along.
    end(launcher_);
    end(sessionBus_);
}

bool PrivateAccessibilityBus::isInstalled() { return QFileInfo(QString(kLauncher)).isExecutable(); }

bool PrivateAccessibilityBus::startSessionBus() {
    sessionBus_.setProgram(QStringLiteral("dbus-daemon"));
    sessionBus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                              QStringLiteral("--print-address")});
    sessionBus_.setStandardErrorFile(QProcess::nullDevice());
    dieWithTheTest(sessionBus_);
    sessionBus_.start();
    if (!sessionBus_.waitForStarted(10'000)) {
        error_ = QStringLiteral("dbus-daemon does not start");
        return false;
    }
    while (!sessionBus_.canReadLine() && sessionBus_.waitForReadyRead(10'000)) {
    }
    sessionAddress_ = QString::fromUtf8(sessionBus_.readLine()).trimmed();
    static std::atomic<int> serial{0};
    connectionName_ = QStringLiteral("platform.test.accessibility-session.%1").arg(++serial);
    if (sessionAddress_.isEmpty() || !QDBusConnection::connectToBus(sessionAddress_, connectionName_).isConnected()) {
        error_ = QStringLiteral("the session bus does not answer");
        return false;
    }
    return true;
}

bool PrivateAccessibilityBus::startLauncher() {
    if (!isInstalled()) {
        error_ = QStringLiteral("at-spi2-core's bus launcher is not installed");
        return false;
    }
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), runtime_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress_);
    // The launcher keeps its switch in GNOME's settings: never the tester's own.
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    launcher_.setProcessEnvironment(env);
    launcher_.setStandardOutputFile(QProcess::nullDevice());
    launcher_.setStandardErrorFile(QProcess::nullDevice());
    dieWithTheTest(launcher_);
    launcher_.start(QString(kLauncher), {QStringLiteral("--launch-immediately")});
    if (!launcher_.waitForStarted(10'000)) {
        error_ = QStringLiteral("at-spi-bus-launcher does not start");
        return false;
    }
    // A safety net against a hang, not a speed goal.
    const QDBusConnection session(connectionName_);
    QDeadlineTimer deadline(10s);
    while (!deadline.hasExpired()) {
        // Asked without activation: until our launcher holds the name, the bus would start the
        // system's own launcher for it, in the tester's runtime folder, where launchers of other
        // tests running at the same time meet it.
        QDBusMessage ask = QDBusMessage::createMethodCall(QString(atspi::kA11yBusService), QString(atspi::kA11yBusPath),
                                                          QString(atspi::kA11yBusInterface), QString(atspi::kGetAddressMethod));
        ask.setAutoStartService(false);
        const QDBusMessage reply = session.call(ask, QDBus::Block, 2'000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
            !reply.arguments().constFirst().toString().isEmpty()) {
            accessibilityAddress_ = reply.arguments().constFirst().toString();
            return true;
        }
        QThread::msleep(20);
    }
    error_ = QStringLiteral("the accessibility bus does not come up");
    return false;
}

QStringList PrivateAccessibilityBus::clientEnvironment() const {
    return {QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + sessionAddress_,
            QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path(), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"),
            QStringLiteral("QT_QPA_PLATFORM=xcb")};
}

}  // namespace platform::test
