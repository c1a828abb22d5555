#pragma once

namespace platform {

// Placeholder until the area is built.
class Processes {
public:
    virtual ~Processes() = default;
};

}  // namespace platform
