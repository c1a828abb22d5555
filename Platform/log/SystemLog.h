#pragma once

namespace platform {

// Placeholder until the area is built.
class SystemLog {
public:
    virtual ~SystemLog() = default;
};

}  // namespace platform
