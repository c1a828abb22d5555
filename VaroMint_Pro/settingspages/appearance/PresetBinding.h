#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/appearance/AppearancePresets.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QObject>
#include <QPointer>

#include <initializer_list>
#include <memory>

namespace varomint {

// A preset as the value of a card row: read, it is recognised from the stored keys; written, it
// applies its values; a write of any key it is recognised from, made anywhere, is heard. Nothing
// of its own is stored. The observations live as long as `owner`. [main]
template <typename Preset>
class PresetBinding final : public corvalle::ValueBinding<Preset> {
public:
    PresetBinding(QObject* owner, std::initializer_list<const SettingsKey<double>*> recognisedFrom, const Defaults& defaults)
        : defaults_(defaults), follower_(std::make_shared<typename corvalle::ValueBinding<Preset>::Follower>()) {
        for (const SettingsKey<double>* key : recognisedFrom) {
            watches_.append(new SettingBinding<double>(owner, *key, [this, follower = follower_](double) {
                if (*follower) (*follower)(value());
            }, defaults));
        }
    }
    ~PresetBinding() override {
        *follower_ = {};
        for (const QPointer<SettingBinding<double>>& watch : watches_) delete watch.data();
    }

    Preset value() const override {
        if constexpr (std::is_same_v<Preset, SpacingPreset>) return storedSpacingPreset(defaults_);
        else if constexpr (std::is_same_v<Preset, RadiusPreset>) return storedRadiusPreset(defaults_);
        else return storedBorderPreset(defaults_);
    }
    void setValue(const Preset& preset) override { applyPreset(defaults_, preset); }
    void follow(typename corvalle::ValueBinding<Preset>::Follower follower) override { *follower_ = std::move(follower); }

private:
    const Defaults& defaults_;
    std::shared_ptr<typename corvalle::ValueBinding<Preset>::Follower> follower_;
    QList<QPointer<SettingBinding<double>>> watches_;
};

std::shared_ptr<corvalle::ValueBinding<SpacingPreset>> spacingPresetBinding(QObject* owner,
                                                                          const Defaults& defaults = Defaults::standard());
std::shared_ptr<corvalle::ValueBinding<RadiusPreset>> radiusPresetBinding(QObject* owner,
                                                                        const Defaults& defaults = Defaults::standard());
std::shared_ptr<corvalle::ValueBinding<BorderPreset>> borderPresetBinding(QObject* owner,
                                                                        const Defaults& defaults = Defaults::standard());

}  // namespace varomint
