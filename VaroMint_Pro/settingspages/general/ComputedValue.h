#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <functional>
#include <memory>
#include <utility>

namespace varomint {

// A control's value worked out from settings (an entry of a per-display map, a shown edge): read
// afresh each time, written through `set`. Its owner calls refresh() after any of the settings it
// is made from changed, so the control shows the new value. [main]
template <typename T>
class ComputedValue final : public corvalle::ValueBinding<T> {
public:
    ComputedValue(std::function<T()> get, std::function<void(const T&)> set) : get_(std::move(get)), set_(std::move(set)) {}

    T value() const override { return get_(); }
    void setValue(const T& value) override { set_(value); }
    void follow(typename corvalle::ValueBinding<T>::Follower follower) override { follower_ = std::move(follower); }
    void refresh() const {
        if (follower_) follower_(get_());
    }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    typename corvalle::ValueBinding<T>::Follower follower_;
};

template <typename T>
std::shared_ptr<ComputedValue<T>> computedValue(std::function<T()> get, std::function<void(const T&)> set) {
    return std::make_shared<ComputedValue<T>>(std::move(get), std::move(set));
}

}  // namespace varomint
