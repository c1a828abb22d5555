#pragma once

namespace platform::sim {

// Placeholder until the simulated desktop is built.
class Desktop {
public:
    virtual ~Desktop() = default;
};

}  // namespace platform::sim
