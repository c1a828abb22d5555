#pragma once

namespace platform {

// Placeholder until the area is built.
class Localizer {
public:
    virtual ~Localizer() = default;
};

}  // namespace platform
