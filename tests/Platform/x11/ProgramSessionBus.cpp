#include "PrivateBus.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>

namespace varomint::test {

namespace {
// A session bus with the standard session policy, listening in `folder` and starting services
// from `services` alone.
QByteArray configuration(const QString& folder, const QString& services) {
    return QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                          " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                          "<busconfig>\n<type>session</type>\n<listen>unix:tmpdir=%1</listen>\n"
                          "<auth>EXTERNAL</auth>\n<servicedir>%2</servicedir>\n"
                          "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                          "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>\n</busconfig>\n")
        .arg(folder, services)
        .toUtf8();
}

ProgramSessionBus* const registered =
    static_cast<ProgramSessionBus*>(::testing::AddGlobalTestEnvironment(new ProgramSessionBus));
}  // namespace

ProgramSessionBus& ProgramSessionBus::instance() { return *registered; }

void ProgramSessionBus::SetUp() {
    folder_.emplace();
    const QString runtime = folder_->filePath(QStringLiteral("runtime"));
    const QString config = folder_->filePath(QStringLiteral("session.conf"));
    QFile file(config);
    ASSERT_TRUE(folder_->isValid() && QDir().mkpath(serviceFolder()) &&
                QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
                file.open(QIODevice::WriteOnly) && file.write(configuration(folder_->path(), serviceFolder())) > 0);
    file.close();
    daemon_ = ChildProcess::startAnnouncing(
        QStringLiteral("dbus-daemon"),
        {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
         QStringLiteral("--print-address=%fd")},
        QProcessEnvironment::systemEnvironment().toStringList(), std::chrono::seconds(10));
    ASSERT_FALSE(address().isEmpty()) << "dbus-daemon is installed";
    qputenv("DBUS_SESSION_BUS_ADDRESS", address().toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
}

void ProgramSessionBus::TearDown() {
    daemon_ = {};
    folder_.reset();
}

bool ProgramSessionBus::reload() const {
    const QDBusMessage reply = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace varomint::test
