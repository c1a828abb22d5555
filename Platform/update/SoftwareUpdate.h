#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace platform {

class Bundle;
class UpdateUserDriver;
class Updater;
class UpdaterDelegate;

// The software-update framework. [main]
class SoftwareUpdate {
public:
    virtual ~SoftwareUpdate() = default;
    // Why this system does not update the program itself; none where it does.
    virtual std::optional<QString> unavailableReason() const = 0;
    // The framework's own alerts and windows.
    virtual std::unique_ptr<UpdateUserDriver> makeStandardUserDriver(const Bundle& host) = 0;
    // `driver` and `delegate` must outlive the updater.
    virtual std::unique_ptr<Updater> makeUpdater(const Bundle& host, UpdateUserDriver& driver,
                                                 UpdaterDelegate& delegate) = 0;
};

}  // namespace platform
