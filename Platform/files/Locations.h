#pragma once

#include "Platform/core/Error.h"

#include <QString>
#include <QStringList>

namespace platform {

// Where the system keeps things. Paths are absolute, without a trailing slash.
class Locations {
public:
    virtual ~Locations() = default;
    virtual QString home() const = 0;
    // A private per-user folder (mode 0700, owned by the user); created when missing.
    // Never the shared temporary folder itself.
    [[nodiscard]] virtual Result<QString> temporary() const = 0;
    // "Application Support"/VaroMintPro: the program's data folder.
    virtual QString applicationSupport() const = 0;
    virtual QString caches() const = 0;
    // The folder holding the application's own defaults domain file.
    virtual QString preferences() const = 0;
    // The user's configuration folder, where applications keep their settings and state
    // ($XDG_CONFIG_HOME).
    virtual QString configuration() const = 0;
    virtual QString trash() const = 0;
    // The folders applications are installed in: the user's first, then the computer's.
    virtual QStringList applicationDirectories() const = 0;
};

}  // namespace platform
