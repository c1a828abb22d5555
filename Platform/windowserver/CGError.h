#pragma once

#include <cstdint>

namespace platform {

// Window-server result codes.
enum class CGError : std::int32_t {
    success = 0,
    failure = 1000,
    illegalArgument = 1001,
    invalidConnection = 1002,
    noneAvailable = 1011,
};

}  // namespace platform
