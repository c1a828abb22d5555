#pragma once

#include <new>
#include <utility>

namespace varomint {

// A process-wide constant that is built in place and never destroyed, so code running during
// static destruction can still use it. Meant for function-local statics (thread-safe first use).
template <typename T>
class Immortal {
public:
    template <typename... Args>
    explicit Immortal(Args&&... args) {
        ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
    }
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;
    ~Immortal() = default;

    const T& operator*() const { return *std::launder(reinterpret_cast<const T*>(storage_)); }
    const T* operator->() const { return &**this; }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace varomint
