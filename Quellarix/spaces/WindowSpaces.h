#pragma once

#include "Quellarix/spaces/ManagedDisplay.h"
#include "Quellarix/spaces/WindowSpaceError.h"

#include <QList>

#include <expected>
#include <optional>

namespace platform {
class Value;
}

namespace quellarix {

// The desktop spaces of the window server, read through SkyLight.
class WindowSpaces {
public:
    // The managed displays in the window server's order; entries that do not parse are
    // skipped. operationUnavailable("SLSCopyManagedDisplaySpaces") when the entry point is
    // missing or its answer is not a list of dictionaries.
    static std::expected<QList<ManagedDisplay>, WindowSpaceError> managedDisplays();

    // One per-display dictionary; nothing without an identifier or a readable current space.
    static std::optional<ManagedDisplay> parseManagedDisplay(const platform::Value& entry);
};

}  // namespace quellarix
