#pragma once

// Plank, the peer dock Debian ships, run beside the program on a benchmark's X server so that
// both are measured on the same desktop in the same minutes. It gets a home and XDG folders of
// its own, a private session bus, and bamfdaemon on that bus (Plank learns the running
// applications from it, and nothing starts it there by itself). Its settings are its defaults
// but two: the dock sits at the bottom of the screen and never hides (and, when asked, it
// zooms its icons). Its processes are plank and that bamfdaemon: both are the dock's work.

#include "fixtures/x11/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

namespace varomint::bench {

// A session bus of its own for a dock under measurement, ended with the process; its address is
// the announced line (empty when it did not start).
inline test::ChildProcess::Announced privateSessionBus() {
    return test::ChildProcess::startAnnouncing(
        QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
         QStringLiteral("--print-address=%fd")},
        QProcessEnvironment::systemEnvironment().toStringList(), std::chrono::seconds(10));
}

class PlankDock {
public:
    static QString program() { return QStringLiteral("/usr/bin/plank"); }
    static bool installed() { return QFile::exists(program()); }

    // `zoomPercent` (100 to 200) has it zoom the icons under the pointer to that size, as our dock
    // magnifies; 0 keeps its default, which does not zoom.
    explicit PlankDock(const QString& display, int zoomPercent = 0) {
        if (!home_.isValid() || !QDir().mkpath(path("config/glib-2.0/settings")) || !QDir().mkpath(path("runtime")) ||
            !QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            error_ = QStringLiteral("cannot make Plank's home folder");
            return;
        }
        QFile settings(path("config/glib-2.0/settings/keyfile"));
        QByteArray text = "[net/launchpad/plank/docks/dock1]\nposition='bottom'\nhide-mode='none'\n";
        if (zoomPercent >= 100 && zoomPercent <= 200)
            text += "zoom-enabled=true\nzoom-percent=" + QByteArray::number(zoomPercent) + '\n';
        if (!settings.open(QIODevice::WriteOnly) || settings.write(text) != text.size()) {
            error_ = QStringLiteral("cannot write Plank's settings");
            return;
        }
        settings.close();
        test::ChildProcess::Announced bus = privateSessionBus();
        bus_ = std::move(bus.process);
        if (!bus_ || bus.line.isEmpty()) {
            error_ = QStringLiteral("Plank's session bus did not start (is dbus-daemon installed?)");
            return;
        }
        const QStringList environment = this->environment(display, QString::fromUtf8(bus.line));
        bamf_ = test::ChildProcess::start(QStringLiteral("/usr/libexec/bamf/bamfdaemon"), {}, environment);
        if (!bamf_) {
            error_ = QStringLiteral("cannot start bamfdaemon for Plank");
            return;
        }
        started_ = std::chrono::steady_clock::now();
        plank_ = test::ChildProcess::start(program(), {}, environment);
        if (!plank_) error_ = QStringLiteral("cannot start Plank");
    }

    // Empty when Plank was started; else why not.
    QString error() const { return error_; }
    qint64 processId() const { return plank_ ? plank_->processId() : -1; }
    std::vector<qint64> processIds() const {
        return {processId(), bamf_ ? bamf_->processId() : -1};
    }
    bool isRunning() const { return plank_ && plank_->isRunning(); }
    std::chrono::steady_clock::time_point started() const { return started_; }

private:
    QString path(const char* name) const { return home_.filePath(QString::fromLatin1(name)); }
    QStringList environment(const QString& display, const QString& bus) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        // Its settings from the file above, not from a dconf of the machine's.
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        // No gvfs daemons on its bus: they would outlive the run and leave a FUSE mount in its home.
        env.insert(QStringLiteral("GIO_USE_VFS"), QStringLiteral("local"));
        env.remove(QStringLiteral("XAUTHORITY"));
        return env.toStringList();
    }

    QTemporaryDir home_;
    QString error_;
    std::unique_ptr<test::ChildProcess> bus_;
    std::unique_ptr<test::ChildProcess> bamf_;
    std::unique_ptr<test::ChildProcess> plank_;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace varomint::bench
