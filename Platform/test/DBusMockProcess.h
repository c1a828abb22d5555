#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>

namespace platform::test {

// python-dbusmock serving one of its templates as a system service, on a bus of the test's own
// (its address given as the system bus's). Ended with the object.
class DBusMockProcess {
public:
    struct Options {
        QString busAddress;
        QString connectionName;  // a connected QDBusConnection to that bus
        QString templateName;    // "upower", "logind", …, or a template file's path
        QString serviceName;     // the name the template owns once it is up
    };

    // Waits until the mock owns its service; isReady() tells whether it did.
    explicit DBusMockProcess(Options options);
    ~DBusMockProcess();
    DBusMockProcess(const DBusMockProcess&) = delete;
    DBusMockProcess& operator=(const DBusMockProcess&) = delete;

    // Whether python-dbusmock can run here at all.
    static bool isInstalled();
    bool isReady() const { return ready_; }
    const QString& connectionName() const { return options_.connectionName; }

    // The method calls the mock received so far, one each as "Method arg…" (strings quoted,
    // booleans as True or False).
    QStringList calls();
    // Waits, running the event loop, until `call` is among calls().
    bool waitForCall(const QString& call, std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    void readCalls();

    Options options_;
    QProcess process_;
    QByteArray pending_;
    QStringList calls_;
    bool ready_ = false;
};

}  // namespace platform::test
