#pragma once

#include <optional>

namespace platform::sim {

// Where the simulated computer is, and whether its location services are on.
struct LocationState {
    bool servicesEnabled = true;
    struct Fix {
        double latitude = 0;
        double longitude = 0;
        bool operator==(const Fix&) const = default;
    };
    // Reported, stamped then, whenever updating starts; none: no fix ever comes by itself.
    std::optional<Fix> fix;

    bool operator==(const LocationState&) const = default;
};

}  // namespace platform::sim
