#pragma once

#include <functional>

namespace varomint {

// A read and write hold on a value that lives elsewhere (a setting, a profile field).
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

}  // namespace varomint
