#pragma once

namespace platform {

// Placeholder until the area is built.
class Bundles {
public:
    virtual ~Bundles() = default;
};

}  // namespace platform
