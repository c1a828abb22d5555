#pragma once

#include <QtGlobal>

#include <functional>

namespace varomint {

// What a settings import brings in line with the restored settings: the dock profile manager
// and its automatic profile switching. Called on the main thread, in the order of the fields;
// an empty hook is skipped, and without a profile count the import reports none.
struct SettingsImportHooks {
    // Cancels the automatic switcher's pending return and clears its switching state.
    std::function<void()> resetAppSenseSession;
    // Sets the manager's profiles from "dockProfiles" and its active id from "activeProfileId".
    std::function<void()> reloadProfiles;
    // Drops cached custom icons that changed and bumps the manager's custom-icon version.
    std::function<void()> refreshCustomIconVersion;
    // The number of profiles the manager holds.
    std::function<qint64()> profileCount;
};

}  // namespace varomint
