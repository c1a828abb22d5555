#pragma once

namespace platform {

// Placeholder until the area is built.
class Application {
public:
    virtual ~Application() = default;
};

}  // namespace platform
