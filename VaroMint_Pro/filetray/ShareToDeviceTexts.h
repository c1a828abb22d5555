#pragma once

#include "Platform/sharing/Sharing.h"

#include <QString>

#include <optional>

namespace varomint {

// What the user reads for sending files to nearby devices (the desktop's KDE Connect or
// GSConnect), wherever the program offers it.
QString shareToDeviceName();

// Why sending to a nearby device cannot be done now, short enough for a tile; none when it can.
std::optional<QString> shareUnavailableText(platform::SharingUnavailability why);

}  // namespace varomint
