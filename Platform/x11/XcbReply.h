#pragma once

#include <cstdlib>
#include <memory>

namespace platform::x11 {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// An xcb reply, freed with it.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeReply>;

template <typename Reply>
XcbReply<Reply> xcbReply(Reply* reply) {
    return XcbReply<Reply>(reply);
}

}  // namespace platform::x11
