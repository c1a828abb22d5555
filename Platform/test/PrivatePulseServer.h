#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <optional>

namespace platform::test {

// A PulseAudio daemon of the test's own: no system configuration, no autospawn, its socket in a
// private runtime folder, with a null sink per name given. While it lives, PULSE_SERVER and
// PULSE_RUNTIME_PATH of this process point at it, so clients and pactl find it.
class PrivatePulseServer {
public:
    struct Sink {
        QString name;
        QString description;
    };
    explicit PrivatePulseServer(const QList<Sink>& sinks, const QStringList& nullSources = {});
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    // Empty when the daemon answers; else why not.
    QString error() const { return error_; }
    // The server's address ("unix:/…/native"), as clients connect to it.
    QString address() const { return address_; }
    QString log() const;

    // Ends the daemon, as when the sound server goes away under its clients.
    void stop();
    // Starts an ended daemon again on the same address, as after a restart; true once it answers.
    bool start();
    // Stops the daemon without ending it (SIGSTOP), as a hung sound server; resume() lets it go on.
    void pause();
    void resume();

    // While it lives, a paused daemon is let go on after a long while, so that a call that waits
    // for it ends after all; letGo() tells whether it had to.
    class HangGuard {
    public:
        explicit HangGuard(const PrivatePulseServer& server);
        ~HangGuard();
        HangGuard(const HangGuard&) = delete;
        HangGuard& operator=(const HangGuard&) = delete;
        bool letGo() const { return letGo_; }

    private:
        std::atomic<bool> letGo_ = false;
        std::mutex mutex_;
        std::condition_variable_any ended_;
        std::jthread thread_;
    };

    // Runs pactl against the server; its standard output, or nothing when it failed.
    std::optional<QString> pactl(const QStringList& arguments) const;

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString error_;
    QString address_;
    QByteArray savedServer_;
    QByteArray savedRuntime_;
};

// Runs `drive` and checks `done` until it holds; false when it still does not after a while.
bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& drive = {});

}  // namespace platform::test
