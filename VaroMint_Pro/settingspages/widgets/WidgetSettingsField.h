#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <functional>
#include <memory>
#include <utility>

namespace varomint {

// Writes `settings` as the instance's record, the instance's other properties kept.
template <typename Settings>
void writeWidgetSettings(const Binding<WidgetInstance>& binding, Settings settings) {
    WidgetInstance instance = binding.get();
    instance.builtInSettings = BuiltInWidgetSettings(std::move(settings));
    binding.set(instance);
}

// One field of a widget's settings record as a control's binding. Reading takes the field from
// the instance's record, or from the defaults when it holds another case; writing replaces only
// that field in that record and writes the instance back, the other fields kept.
template <typename Settings, typename T>
class WidgetSettingsField final : public corvalle::ValueBinding<T> {
public:
    using Read = std::function<Settings(const WidgetInstance&)>;

    WidgetSettingsField(Binding<WidgetInstance> instance, Read read, T Settings::* field, std::function<void()> written)
        : instance_(std::move(instance)), read_(std::move(read)), field_(field), written_(std::move(written)) {}

    T value() const override { return read_(instance_.get()).*field_; }
    void setValue(const T& value) override {
        Settings settings = read_(instance_.get());
        settings.*field_ = value;
        writeWidgetSettings(instance_, std::move(settings));
        if (follower_) follower_(value);
        if (written_) written_();
    }
    void follow(typename corvalle::ValueBinding<T>::Follower follower) override { follower_ = std::move(follower); }

private:
    Binding<WidgetInstance> instance_;
    Read read_;
    T Settings::* field_;
    std::function<void()> written_;
    typename corvalle::ValueBinding<T>::Follower follower_;
};

template <typename Settings, typename T>
std::shared_ptr<corvalle::ValueBinding<T>> widgetSettingsField(Binding<WidgetInstance> instance,
                                                               typename WidgetSettingsField<Settings, T>::Read read,
                                                               T Settings::* field,
                                                               std::function<void()> written = {}) {
    return std::make_shared<WidgetSettingsField<Settings, T>>(std::move(instance), std::move(read), field,
                                                              std::move(written));
}

// The case `Settings` of the instance's record, or `fallback` when it holds none or another.
template <typename Settings>
Settings widgetSettingsOr(const WidgetInstance& instance, Settings fallback) {
    if (instance.builtInSettings)
        if (const auto* settings = instance.builtInSettings->as<Settings>()) return *settings;
    return fallback;
}

}  // namespace varomint
