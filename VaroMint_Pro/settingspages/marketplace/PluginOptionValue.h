#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/widgets/marketplace/PluginWidgetOptionStore.h"

#include <QString>

#include <functional>
#include <memory>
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

// A text option's value as the user's settings hold it (pickers and text fields).
inline std::shared_ptr<PluginOptionValue<QString>> storedStringOption(const QString& widgetId, const QString& key,
                                                                      const QString& defaultValue) {
    return std::make_shared<PluginOptionValue<QString>>(
        PluginWidgetOptionStore::standard().stringValue(widgetId, key, defaultValue),
        [widgetId, key](const QString& value) { PluginWidgetOptionStore::standard().setString(widgetId, key, value); });
}

}  // namespace varomint
