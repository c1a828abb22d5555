#include "VaroMint_Pro/settingspages/widgets/WidgetContentScaleSlider.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"

#include <QVBoxLayout>

namespace varomint {

namespace {

// The instance's scale as the slider's value.
class ContentScaleBinding final : public corvalle::ValueBinding<double> {
public:
    explicit ContentScaleBinding(Binding<WidgetInstance> instance) : instance_(std::move(instance)) {}
    double value() const override { return instance_.get().contentScale; }
    void setValue(const double& value) override {
        WidgetInstance instance = instance_.get();
        instance.contentScale = value;
        instance_.set(instance);
        if (follower_) follower_(value);
    }
    void follow(Follower follower) override { follower_ = std::move(follower); }

private:
    Binding<WidgetInstance> instance_;
    Follower follower_;
};

}  // namespace

WidgetContentScaleSlider::WidgetContentScaleSlider(Binding<WidgetInstance> instance,
                                                   std::optional<QString> searchTargetID, QWidget* parent)
    : QWidget(parent) {
    slider_ = new corvalle::SettingsCGFloatSlider(
        settingsrows::localized("Content Scale", "Widget content scale slider title"),
        settingsrows::localized("Make this widget's content bigger or smaller inside its slot",
                                "Widget content scale slider description"),
        std::make_shared<ContentScaleBinding>(std::move(instance)), {kMinimum, kMaximum}, kStep,
        QStringLiteral("%.2f×"), true, false, 1.0, this);
    if (searchTargetID) settingsrows::markSearchable(*slider_, *searchTargetID);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider_);
}

}  // namespace varomint
