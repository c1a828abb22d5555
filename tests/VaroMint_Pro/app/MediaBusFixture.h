#pragma once

#include "support/PrivateSessionBus.h"

#include "Platform/sim/SimPlatform.h"

#include <QString>

// A session bus of the test's own and the connection the program's now-playing bridge listens
// on; made before the simulated desktop, which is given the connection's name.
struct MediaBus {
    varomint::test::PrivateSessionBus bus;
    varomint::test::PrivateSessionBus::Connection connection{bus.address(), QStringLiteral("varomint-program-media")};

    // The desk's options with the now-playing bridge on `connectionName`.
    static platform::sim::SimPlatform::Options busOptions(const QString& connectionName) {
        platform::sim::SimPlatform::Options options;
        options.nowPlayingBus = connectionName;
        return options;
    }
};
