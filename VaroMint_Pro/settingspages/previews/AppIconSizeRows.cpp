#include "VaroMint_Pro/settingspages/previews/AppIconSizeRows.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <memory>

namespace varomint {

namespace {

constexpr double kMinimumSize = 16;
constexpr double kMaximumSize = 64;

// The size key seen as "automatic or not".
class AutomaticSize final : public corvalle::ValueBinding<bool> {
public:
    AutomaticSize(std::shared_ptr<corvalle::ValueBinding<double>> size, double manualSize)
        : size_(std::move(size)), manualSize_(manualSize) {}

    bool value() const override { return size_->value() == 0; }
    void setValue(const bool& automatic) override { size_->setValue(automatic ? 0 : manualSize_); }
    void follow(Follower follower) override {
        size_->follow([follower = std::move(follower)](const double& size) {
            if (follower) follower(size == 0);
        });
    }

private:
    std::shared_ptr<corvalle::ValueBinding<double>> size_;
    double manualSize_;
};

// The size key as the slider shows it: the manual size stands in for 0 and below.
class ManualSize final : public corvalle::ValueBinding<double> {
public:
    ManualSize(std::shared_ptr<corvalle::ValueBinding<double>> size, double manualSize)
        : size_(std::move(size)), manualSize_(manualSize) {}

    double value() const override { return shown(size_->value()); }
    void setValue(const double& size) override { size_->setValue(size); }
    void follow(Follower follower) override {
        size_->follow([this, follower = std::move(follower)](const double& size) {
            if (follower) follower(shown(size));
        });
    }

private:
    double shown(double size) const { return size > 0 ? size : manualSize_; }

    std::shared_ptr<corvalle::ValueBinding<double>> size_;
    double manualSize_;
};

}  // namespace

AppIconSizeRows AppIconSizeRows::make(QObject* owner, const SettingsKey<double>& key, double manualSize,
                                      const Texts& texts) {
    using namespace settingsrows;
    auto* automatic = marked(new corvalle::SettingsToggle(
                                 named("Automatic Icon Size"), texts.automaticDescription,
                                 std::make_shared<AutomaticSize>(settingValue(owner, key), manualSize)),
                             texts.id);
    auto* size = new corvalle::SettingsCGFloatSlider(
        named("App Icon Size"), texts.sliderDescription, std::make_shared<ManualSize>(settingValue(owner, key), manualSize),
        {kMinimumSize, kMaximumSize}, 1, QStringLiteral("%.0fpt"), true, false, manualSize);
    return {automatic, size};
}

void AppIconSizeRows::followKey(const SettingsKey<double>& key) const {
    settingsrows::showWhile(size, [&key] { return settingsrows::stored(key) > 0; }, key);
}

}  // namespace varomint
