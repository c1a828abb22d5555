#pragma once

namespace platform {

// Placeholder until the area is built.
class Locations {
public:
    virtual ~Locations() = default;
};

}  // namespace platform
