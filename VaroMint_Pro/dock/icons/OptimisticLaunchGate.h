#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/TaskHandle.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <optional>

namespace platform {
class Queue;
}

namespace varomint {

// The launching state a tile shows from the launch click until the system reports the launch,
// the application runs, the tile goes, or kTimeout has passed. [main]
class OptimisticLaunchGate : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLaunching READ isLaunching WRITE setIsLaunching NOTIFY isLaunchingChanged)

public:
    static constexpr platform::Duration kTimeout = std::chrono::seconds(10);

    // The timeout runs on `main` and sleeps on its executor's continuous clock.
    explicit OptimisticLaunchGate(platform::Queue& main, QObject* parent = nullptr);
    ~OptimisticLaunchGate() override;

    bool isLaunching() const { return isLaunching_; }
    // Notifies only on a change.
    void setIsLaunching(bool launching);

    // Shows the launching state and (re)starts the timeout.
    void begin();
    void cancel();
    // The system's launching state or the running state takes over once it turns true; its turn
    // to false leaves the gate alone.
    void cancelWhenStarted(bool started);

signals:
    void isLaunchingChanged(bool launching);

private:
    static platform::Task<void> expire(QPointer<OptimisticLaunchGate> gate);

    platform::Queue& main_;
    bool isLaunching_ = false;
    // The finished task stays until the next begin or cancel.
    std::optional<platform::TaskHandle<void>> timeoutTask_;
};

}  // namespace varomint
