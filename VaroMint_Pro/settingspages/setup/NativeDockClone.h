#pragma once

#include "Platform/ui/Alert.h"

#include <QString>

namespace platform {
class Platform;
}

namespace varomint {

// Copying the system Dock's items into a dock profile from the set-up page: the count read for
// the question, the question itself, and the import once it is answered "Clone". A read that
// gives nothing, or a Dock file that cannot be read, never replaces a profile: the user is told
// and nothing changes.
namespace nativedockclone {

struct DockReading {
    // The Dock's preference file was there and readable.
    bool readable = false;
    qsizetype count = 0;
};

// Reads the file; any thread.
DockReading read(platform::Platform& platform);

platform::Alert confirmation(const QString& profileName, qsizetype count);
platform::Alert failure(const QString& reason);
// Why a reading cannot be cloned; empty when it can.
QString refusal(const DockReading& reading, const QString& profileName);

// Asks (or says why it cannot) and, on "Clone", imports the Dock into the profile `profileId`;
// an import that fails is reported. [main]
void askAndClone(platform::Platform& platform, const DockReading& reading, const QString& profileId,
                 const QString& profileName);

}  // namespace nativedockclone

}  // namespace varomint
