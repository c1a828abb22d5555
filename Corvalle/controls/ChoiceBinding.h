#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace corvalle {

// A picker's selected position over a value bound elsewhere: position i stands for choices[i];
// a value among none of the choices is position -1 and selects nothing.
template <typename T>
class ChoiceBinding final : public ValueBinding<int> {
public:
    ChoiceBinding(std::shared_ptr<ValueBinding<T>> value, std::vector<T> choices)
        : value_(std::move(value)), choices_(std::move(choices)) {}

    int value() const override { return positionOf(value_->value()); }
    void setValue(const int& position) override {
        if (position >= 0 && position < int(choices_.size())) value_->setValue(choices_[std::size_t(position)]);
    }
    void follow(Follower follower) override {
        value_->follow([this, follower = std::move(follower)](const T& v) {
            if (follower) follower(positionOf(v));
        });
    }

private:
    int positionOf(const T& v) const {
        const auto it = std::find(choices_.begin(), choices_.end(), v);
        return it == choices_.end() ? -1 : int(it - choices_.begin());
    }

    std::shared_ptr<ValueBinding<T>> value_;
    std::vector<T> choices_;
};

template <typename T>
std::shared_ptr<ValueBinding<int>> choiceBinding(std::shared_ptr<ValueBinding<T>> value, std::vector<T> choices) {
    return std::make_shared<ChoiceBinding<T>>(std::move(value), std::move(choices));
}

}  // namespace corvalle
