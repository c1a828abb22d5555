#include "Platform/test/DBusMockProcess.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcessEnvironment>

#include <functional>
#include <thread>

namespace platform::test {

namespace {

using namespace Qt::StringLiterals;

// dbusmock lives with the system's Python, whichever python3 comes first on the path.
const QString kPython = u"/usr/bin/python3"_s;
constexpr std::chrono::seconds kStartTimeout{10};

bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (done()) return true;
        if (timer.elapsed() > timeout.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

bool DBusMockProcess::isInstalled() {
    QProcess probe;
    probe.start(kPython, {u"-c"_s, u"import dbusmock"_s});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

DBusMockProcess::DBusMockProcess(Options options) : options_(std::move(options)) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, options_.busAddress);
    // A template of a session service finds the same bus.
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, options_.busAddress);
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without a log file the mock writes one line per method call on its standard output.
    process_.start(kPython, {u"-m"_s, u"dbusmock"_s, u"--template"_s, options_.templateName});
    const QDBusConnection bus(options_.connectionName);
    ready_ = process_.waitForStarted() && pumpUntil(
                                              [&] {
                                                  return process_.state() == QProcess::Running && bus.interface() &&
                                                         bus.interface()->isServiceRegistered(options_.serviceName).value();
                                              },
                                              kStartTimeout);
}

DBusMockProcess::~DBusMockProcess() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
}

void DBusMockProcess::readCalls() {
    pending_ += process_.readAllStandardOutput();
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QString line = QString::fromUtf8(pending_.left(end));
        pending_.remove(0, end + 1);
        // "<time> <call>"
        if (const qsizetype space = line.indexOf(u' '); space > 0) calls_ << line.mid(space + 1);
    }
}

QStringList DBusMockProcess::calls() {
    process_.waitForReadyRead(0);
    readCalls();
    return calls_;
}

bool DBusMockProcess::waitForCall(const QString& call, std::chrono::milliseconds timeout) {
    return pumpUntil([&] { return calls().contains(call); }, timeout);
}

}  // namespace platform::test
