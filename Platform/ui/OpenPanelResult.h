#pragma once

#include "Platform/ui/Constants.h"

#include <QStringList>

namespace platform {

struct OpenPanelResult {
    int response = kModalResponseCancel;  // kModalResponseOK or kModalResponseCancel
    QStringList paths;                    // the chosen files, with OK

    bool operator==(const OpenPanelResult&) const = default;
};

}  // namespace platform
