#include "Platform/test/PrivatePulseServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <optional>

#include <signal.h>
#include <sys/types.h>

namespace platform::test {

namespace {

using namespace std::chrono_literals;

QProcessEnvironment daemonEnvironment(const QString& home) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), home + QStringLiteral("/state"));
    return env;
}

}  // namespace

PrivatePulseServer::PrivatePulseServer(const QList<Sink>& sinks, const QStringList& nullSources)
    : savedServer_(qgetenv("PULSE_SERVER")), savedRuntime_(qgetenv("PULSE_RUNTIME_PATH")) {
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    const QString socket = dir_.filePath(QStringLiteral("native"));
    QString script = QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n").arg(socket);
    for (const Sink& sink : sinks)
        script += QStringLiteral("load-module module-null-sink sink_name=%1 sink_properties=device.description=%2\n")
                      .arg(sink.name, sink.description);
    for (const QString& source : nullSources)
        script += QStringLiteral("load-module module-null-source source_name=%1\n").arg(source);
    QFile file(dir_.filePath(QStringLiteral("server.pa")));
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0) {
        error_ = QStringLiteral("cannot write the server script");
        return;
    }
    file.close();

    address_ = QStringLiteral("unix:") + socket;
    qputenv("PULSE_SERVER", address_.toUtf8());
    qputenv("PULSE_RUNTIME_PATH", dir_.filePath(QStringLiteral("client")).toUtf8());
    daemon_.setProcessEnvironment(daemonEnvironment(dir_.path()));
    daemon_.setWorkingDirectory(dir_.path());
    daemon_.setStandardOutputFile(dir_.filePath(QStringLiteral("log")), QIODevice::Append);
    daemon_.setStandardErrorFile(dir_.filePath(QStringLiteral("log")), QIODevice::Append);
    start();
}

bool PrivatePulseServer::start() {
    if (daemon_.state() != QProcess::NotRunning) return true;
    const QString socket = dir_.filePath(QStringLiteral("native"));
    daemon_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("--use-pid-file=no"), QStringLiteral("--disallow-exit"), QStringLiteral("-F"),
                   dir_.filePath(QStringLiteral("server.pa"))});
    if (!daemon_.waitForStarted()) {
        error_ = QStringLiteral("pulseaudio does not start: ") + daemon_.errorString();
        return false;
    }
    const bool answers = pumpUntil([&] { return QFile::exists(socket) && pactl({QStringLiteral("info")}); });
    if (!answers) error_ = QStringLiteral("pulseaudio does not answer: ") + log();
    return answers;
}

void PrivatePulseServer::pause() {
    if (daemon_.state() == QProcess::Running) ::kill(pid_t(daemon_.processId()), SIGSTOP);
}

void PrivatePulseServer::resume() {
    if (daemon_.state() == QProcess::Running) ::kill(pid_t(daemon_.processId()), SIGCONT);
}

void PrivatePulseServer::stop() {
    if (daemon_.state() == QProcess::NotRunning) return;
    resume();
    daemon_.terminate();
    if (!daemon_.waitForFinished()) daemon_.kill();
    daemon_.waitForFinished();
}

PrivatePulseServer::HangGuard::HangGuard(const PrivatePulseServer& server)
    : thread_([this, pid = pid_t(server.daemon_.processId())](std::stop_token stop) {
          // Far beyond any deadline of the program's, short of the test's own time limit.
          constexpr std::chrono::seconds kLongWhile{20};
          std::unique_lock lock(mutex_);
          if (ended_.wait_for(lock, stop, kLongWhile, [] { return false; }) || stop.stop_requested()) return;
          letGo_ = true;
          if (pid > 0) ::kill(pid, SIGCONT);
      }) {}

PrivatePulseServer::HangGuard::~HangGuard() {
    thread_.request_stop();
    thread_.join();
}

PrivatePulseServer::~PrivatePulseServer() {
    stop();
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    };
    restore("PULSE_SERVER", savedServer_);
    restore("PULSE_RUNTIME_PATH", savedRuntime_);
}

QString PrivatePulseServer::log() const {
    QFile file(dir_.filePath(QStringLiteral("log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::optional<QString> PrivatePulseServer::pactl(const QStringList& arguments) const {
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& drive) {
    // A safety net against a hang, not a speed goal.
    QDeadlineTimer deadline(10s);
    for (;;) {
        if (drive) drive();
        if (done()) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(10);
    }
}

}  // namespace platform::test
