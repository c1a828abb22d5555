#pragma once

namespace platform {

// Placeholder until the area is built.
class ProcessInfo {
public:
    virtual ~ProcessInfo() = default;
};

}  // namespace platform
