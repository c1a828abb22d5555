#pragma once

#include "Quellarix/system/PlatformBinding.h"

#include <QtGlobal>

#include <optional>

namespace quellarix {

// Owns one private, non-managed space at absolute level 400 and moves windows into it (the
// overlay windows). Main thread only.
class SkyLightSpaceOperator {
public:
    // Made on first use with the main connection and no space; under a newly installed
    // platform it starts again with that platform's connection and no space.
    static SkyLightSpaceOperator& shared();

    explicit SkyLightSpaceOperator(qint32 connection);

    qint32 connection() const { return connection_; }
    std::optional<quint64> spaceID() const { return spaceID_; }

    // The operator's space, made, raised and shown on first use. None (with an error line in
    // the log) while it cannot be made; the next call tries again.
    std::optional<quint64> ensureSpace();
    // Moves the window into the space, out of all its others; nothing without a space.
    void moveWindow(quint32 windowNumber);

private:
    qint32 connection_;
    std::optional<quint64> spaceID_;
    PlatformBinding binding_;  // of the shared operator only
};

}  // namespace quellarix
