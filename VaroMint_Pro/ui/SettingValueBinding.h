#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QPointer>

#include <memory>

namespace varomint {

// A settings key as the value of a settings control: the control reads the key, writes it, and
// follows writes made anywhere else, on the main queue. The observation lives as long as `owner`
// (the page or row that holds the control). [main]
//
//     new corvalle::SettingsToggle(title, {}, settingValue(page, SettingsKeys::showDockOnAllDisplays()));
template <StoredValue T>
class SettingValueBinding final : public corvalle::ValueBinding<T> {
public:
    SettingValueBinding(QObject* owner, const SettingsKey<T>& key, const Defaults& defaults)
        : key_(key), defaults_(defaults), follower_(std::make_shared<typename corvalle::ValueBinding<T>::Follower>()) {
        binding_ = new SettingBinding<T>(owner, key, [follower = follower_](const T& value) {
            if (*follower) (*follower)(value);
        }, defaults);
    }
    ~SettingValueBinding() override {
        *follower_ = {};
        delete binding_.data();
    }

    T value() const override { return defaults_.get(key_); }
    void setValue(const T& value) override { defaults_.set(key_, value); }
    void follow(typename corvalle::ValueBinding<T>::Follower follower) override { *follower_ = std::move(follower); }

private:
    const SettingsKey<T>& key_;
    const Defaults& defaults_;
    std::shared_ptr<typename corvalle::ValueBinding<T>::Follower> follower_;
    QPointer<SettingBinding<T>> binding_;
};

template <StoredValue T>
std::shared_ptr<corvalle::ValueBinding<T>> settingValue(QObject* owner, const SettingsKey<T>& key,
                                                        const Defaults& defaults = Defaults::standard()) {
    return std::make_shared<SettingValueBinding<T>>(owner, key, defaults);
}

}  // namespace varomint
