#pragma once

namespace platform {

// Placeholder until the area is built.
class FileSystem {
public:
    virtual ~FileSystem() = default;
};

}  // namespace platform
