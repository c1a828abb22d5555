#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"

#include <QObject>

#include <functional>
#include <vector>

namespace platform {
class Platform;
}

namespace quellarix {

// Whether the screen is locked or covered by the screen saver, from the system's distributed
// notifications. It assumes unlocked at construction. Main thread: notifications, isLocked and
// every delivery happen there.
class ScreenLockObserver : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY isLockedChanged)

public:
    using Callback = std::function<void(bool locked)>;

    explicit ScreenLockObserver(platform::Platform& platform, QObject* parent = nullptr);
    ~ScreenLockObserver() override;

    bool isLocked() const { return isLocked_; }

    // The lock state as each notification sets it; a value equal to the last one this
    // subscriber received is dropped, so the first one after subscribing always arrives.
    platform::Subscription subscribe(Callback callback);

signals:
    void isLockedChanged(bool isLocked);

private:
    void handle(bool locked);

    bool isLocked_ = false;
    platform::Subscribers<bool> eventSubject_;
    std::vector<platform::Subscription> observations_;
};

}  // namespace quellarix
