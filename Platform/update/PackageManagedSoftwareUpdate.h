#pragma once

#include "Platform/update/SoftwareUpdate.h"

namespace platform {

// A Linux system: the package manager updates the program, so the updater never starts and
// says why.
class PackageManagedSoftwareUpdate : public SoftwareUpdate {
public:
    std::optional<QString> unavailableReason() const override;
    std::unique_ptr<UpdateUserDriver> makeStandardUserDriver(const Bundle& host) override;
    std::unique_ptr<Updater> makeUpdater(const Bundle& host, UpdateUserDriver& driver,
                                         UpdaterDelegate& delegate) override;
};

}  // namespace platform
