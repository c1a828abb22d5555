#pragma once

#include "Platform/update/SoftwareUpdate.h"

namespace platform {

// A Linux system: the program never updates itself, so the updater never starts and says why,
// as it is true for this build: a package's updates come with the system's, a build from source
// is updated by building a newer one.
class LinuxSoftwareUpdate : public SoftwareUpdate {
public:
    enum class BuildKind { package, source };

    explicit LinuxSoftwareUpdate(BuildKind kind) : kind_(kind) {}

    std::optional<QString> unavailableReason() const override;
    std::unique_ptr<UpdateUserDriver> makeStandardUserDriver(const Bundle& host) override;
    std::unique_ptr<Updater> makeUpdater(const Bundle& host, UpdateUserDriver& driver,
                                         UpdaterDelegate& delegate) override;

private:
    const BuildKind kind_;
};

}  // namespace platform
