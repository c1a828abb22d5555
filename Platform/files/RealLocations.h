#pragma once

#include "Platform/files/Locations.h"

#include <sys/types.h>

namespace platform {

// The user's folders on a freedesktop system: the XDG data, configuration and cache folders,
// the XDG Trash, a private temporary folder, and the desktop entry folders where applications are
// installed.
class RealLocations final : public Locations {
public:
    // What the folders derive from; tests give their own.
    struct Inputs {
        QString home;
        QString runtimeDirectory;  // $XDG_RUNTIME_DIR; may be empty
        QString temporaryRoot;     // the shared temporary folder, used only as a parent
        QString genericData;       // $XDG_DATA_HOME
        QString genericConfig;     // $XDG_CONFIG_HOME
        QString genericCache;      // $XDG_CACHE_HOME
        uid_t user = 0;            // the owner the temporary folder must have
        // The desktop entry folders, the user's first: the applications folder of each XDG
        // data folder.
        QStringList applications;
        static Inputs fromEnvironment();
    };

    RealLocations();
    explicit RealLocations(Inputs inputs);

    QString home() const override;
    [[nodiscard]] Result<QString> temporary() const override;
    QString applicationSupport() const override;
    QString caches() const override;
    QString preferences() const override;
    QString configuration() const override;
    QString trash() const override;
    QStringList applicationDirectories() const override;

    // Creates `path` (mode 0700) when missing and checks that it is a folder, not a symbolic
    // link, owned by `owner` and closed to group and others; otherwise refuses it.
    [[nodiscard]] static Result<QString> ensurePrivateFolder(const QString& path, uid_t owner);

private:
    Inputs inputs_;
};

}  // namespace platform
