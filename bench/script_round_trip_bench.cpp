// One script command's round trip over D-Bus: the built program on a private session bus, get
// help called as a script calls it. Goal: under 5 ms.
#include "VaroMint_Pro/scripting/ScriptingDictionary.h"
#include "support/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
using varomint::test::PrivateSessionBus;

void BM_GetHelpRoundTrip(benchmark::State& state) {
    PrivateSessionBus bus;
    PrivateSessionBus::Connection connection{bus.address(), u"varomint-bench-caller"_s};
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.insert(QString::fromLatin1(name), home.path());
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VAROMINT_PROGRAM), {});
    const QString service = QString::fromLatin1(varomint::kScriptingServiceName);
    const QDeadlineTimer deadline(30000);
    while (!connection.bus().interface()->isServiceRegistered(service).value() && !deadline.hasExpired())
        QThread::msleep(20);
    if (!connection.bus().interface()->isServiceRegistered(service).value()) {
        state.SkipWithError("the program did not take its name on the bus");
        return;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(service, QString::fromLatin1(varomint::kScriptingObjectPath),
                                                             QString::fromLatin1(varomint::kScriptingInterfaceName), u"GetHelp"_s);
    for (auto _ : state) {
        const QDBusMessage reply = connection.bus().call(call);
        if (reply.type() != QDBusMessage::ReplyMessage) state.SkipWithError("get help failed");
        benchmark::DoNotOptimize(reply);
    }
    program.terminate();
    program.waitForFinished();
}
BENCHMARK(BM_GetHelpRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
