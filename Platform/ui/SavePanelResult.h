#pragma once

#include "Platform/ui/Constants.h"

#include <QString>

#include <optional>

namespace platform {

struct SavePanelResult {
    int response = kModalResponseCancel;  // kModalResponseOK or kModalResponseCancel
    std::optional<QString> path;          // the chosen file, with OK

    bool operator==(const SavePanelResult&) const = default;
};

}  // namespace platform
