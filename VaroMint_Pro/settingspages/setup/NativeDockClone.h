#pragma once

#include "Platform/ui/Alert.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class DockProfileManager;

// Copying the system Dock's items into a dock profile from the set-up page: the count read for
// the question, the question itself, and the import once it is answered "Clone". A read that
// gives nothing, or a Dock file that cannot be read, never replaces a profile: the user is told
// and nothing changes.
namespace nativedockclone {

struct DockReading {
    // The Dock's preference file, or the desktop's own dock, was there and readable.
    bool readable = false;
    qsizetype count = 0;
    // On a desktop without the Dock, the name of its dock or panel that was read.
    std::optional<QString> desktopDock;
    // Whether this desktop has the Dock at all, so that what is said names the right one.
    bool nativeDock = true;
};

// Reads the Dock's file, or without it the desktop's dock or panel; any thread. `nativeDock`:
// whether the desktop has the Dock.
DockReading read(platform::Platform& platform, bool nativeDock);

platform::Alert confirmation(const QString& profileName, const DockReading& reading);
platform::Alert failure(const QString& reason, bool nativeDock = true);
// Why a reading cannot be cloned; empty when it can.
QString refusal(const DockReading& reading, const QString& profileName);

// Asks (or says why it cannot) and, on "Clone", imports the Dock into the profile `profileId`
// of `profiles`; an import that fails is reported. `finished` runs once all of it is over:
// refused, cancelled, or imported. [main]
void askAndClone(platform::Platform& platform, DockProfileManager& profiles, const DockReading& reading,
                 const QString& profileId, const QString& profileName, std::function<void()> finished);

}  // namespace nativedockclone

}  // namespace varomint
