#pragma once

namespace platform {

// Placeholder until the area is built.
class ModalUI {
public:
    virtual ~ModalUI() = default;
};

}  // namespace platform
