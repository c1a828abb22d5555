#include "Quellarix/system/ScreenLockObserver.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/notifications/Constants.h"
#include "Platform/notifications/DistributedNotifications.h"
#include "Quellarix/system/Logger.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace quellarix {

namespace {

struct Observation {
    QLatin1StringView name;
    const char* logLine;
    Logger::Level level;
    bool locked;
};

constexpr Observation kObservations[] = {
    {platform::kScreenIsLockedNotification, "ScreenLock: screen locked", Logger::Level::info, true},
    {platform::kScreenIsUnlockedNotification, "ScreenLock: screen unlocked", Logger::Level::info, false},
    {platform::kScreensaverDidStartNotification, "ScreenLock: screensaver started", Logger::Level::debug, true},
    {platform::kScreensaverDidStopNotification, "ScreenLock: screensaver stopped", Logger::Level::debug, false},
};

}  // namespace

ScreenLockObserver::ScreenLockObserver(platform::Platform& platform, QObject* parent) : QObject(parent) {
    platform::DistributedNotifications& center = platform.distributedNotifications();
    platform::Queue& main = platform.executor().main();
    for (const Observation& observation : kObservations) {
        QPointer<ScreenLockObserver> self(this);
        observations_.push_back(center.observe(QString(observation.name), main, [self, observation](const QString&) {
            if (!self) return;
            Logger::log(observation.level, QString::fromUtf8(observation.logLine));
            self->handle(observation.locked);
        }));
    }
}

ScreenLockObserver::~ScreenLockObserver() = default;

platform::Subscription ScreenLockObserver::subscribe(Callback callback) {
    // Main thread only, so the last delivered value needs no lock.
    auto lastDelivered = std::make_shared<std::optional<bool>>();
    return eventSubject_.add([callback = std::move(callback), lastDelivered](const bool& locked) {
        if (*lastDelivered == locked) return;
        *lastDelivered = locked;
        callback(locked);
    });
}

void ScreenLockObserver::handle(bool locked) {
    const bool changed = isLocked_ != locked;
    isLocked_ = locked;
    eventSubject_.notify(locked);
    if (changed) emit isLockedChanged(locked);
}

}  // namespace quellarix
