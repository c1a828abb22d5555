#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <functional>
#include <utility>

namespace varomint {

// An option row's own value: read once when the row is made, and handed to `write` on every
// change after that. Setting the value it already has is no change and writes nothing.
template <typename T>
class PluginOptionValue final : public corvalle::ValueBinding<T> {
public:
    using Writer = std::function<void(const T&)>;

    PluginOptionValue(T initial, Writer write) : value_(std::move(initial)), write_(std::move(write)) {}

    T value() const override { return value_; }
    void setValue(const T& value) override {
        if (value == value_) return;
        value_ = value;
        write_(value_);
        if (follower_) follower_(value_);
    }
    void follow(typename corvalle::ValueBinding<T>::Follower follower) override { follower_ = std::move(follower); }

private:
    T value_;
    Writer write_;
    typename corvalle::ValueBinding<T>::Follower follower_;
};

}  // namespace varomint
