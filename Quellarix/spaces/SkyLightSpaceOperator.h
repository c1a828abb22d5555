#pragma once

#include <QtGlobal>

#include <optional>

namespace quellarix {

// Owns one private, non-managed space at absolute level 400 and moves windows into it (the
// overlay windows). Main thread only.
class SkyLightSpaceOperator {
public:
    explicit SkyLightSpaceOperator(qint32 connection);

    // Whether the window server can make such a space at all; only a window in one stands above
    // full-screen spaces and the lock screen.
    static bool spacesAvailable();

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
};

}  // namespace quellarix
