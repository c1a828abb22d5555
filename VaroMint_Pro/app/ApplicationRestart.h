#pragma once

#include "Corvalle/controls/SettingsRestart.h"
#include "VaroMint_Pro/app/Restart.h"

namespace varomint {

// The settings library's restarts go through the program's own restart, like the status menu's.
class ApplicationRestart final : public corvalle::SettingsRestart {
public:
    explicit ApplicationRestart(platform::Platform& platform) : platform_(platform) {}
    void restart() override { restartApplication(platform_); }

private:
    platform::Platform& platform_;
};

}  // namespace varomint
