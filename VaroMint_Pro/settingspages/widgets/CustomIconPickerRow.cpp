#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/CustomIconScales.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Settings control title";
constexpr QStringView kDescriptionComment = u"Settings control description";

}  // namespace

// The scale of one path's image, read from and written to `customIconScales`; follows writes
// made anywhere, so rows of the same path move together.
class CustomIconPickerRow::Scale final : public corvalle::ValueBinding<double> {
public:
    Scale(QObject* owner, QString path)
        : path_(std::move(path)), follower_(std::make_shared<Follower>()) {
        watch_ = new SettingBinding<QMap<QString, double>>(
            owner, SettingsKeys::customIconScales(), [path = path_, follower = follower_](const QMap<QString, double>& m) {
                if (*follower) (*follower)(customIconScale(m, path));
            });
    }
    ~Scale() override {
        *follower_ = {};
        delete watch_.data();
    }

    double value() const override {
        return customIconScale(Defaults::standard().get(SettingsKeys::customIconScales()), path_);
    }
    void setValue(const double& value) override { CustomIconManager::setScale(path_, value); }
    void follow(Follower follower) override { *follower_ = std::move(follower); }

private:
    QString path_;
    std::shared_ptr<Follower> follower_;
    QPointer<SettingBinding<QMap<QString, double>>> watch_;
};

CustomIconPickerRow::CustomIconPickerRow(const QString& title, std::optional<QString> unsetDescription,
                                         std::optional<QString> configuredIconPath,
                                         std::function<void(const QString&)> onChoose, std::function<void()> onReset,
                                         QWidget* parent)
    : CustomIconPickerRow(title, std::move(unsetDescription), std::move(configuredIconPath), std::nullopt,
                          std::move(onChoose), std::move(onReset), parent) {}

CustomIconPickerRow::CustomIconPickerRow(const QString& title, std::optional<QString> unsetDescription,
                                         std::optional<QString> configuredIconPath,
                                         std::optional<ScaleSlider> scaleSlider,
                                         std::function<void(const QString&)> onChoose, std::function<void()> onReset,
                                         QWidget* parent)
    : QWidget(parent), unsetDescription_(std::move(unsetDescription)), scaleSlider_(std::move(scaleSlider)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* controls = new QWidget;
    row_ = new corvalle::SettingsRow(title, std::nullopt, controls, this);
    auto* buttons = new QHBoxLayout(controls);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(6);
    // The panel answers later; the row may be gone by then, and a cancel hands on nothing.
    choose_ = new corvalle::SettingsSecondaryButton(
        localizedText(u"Choose", kTitleComment), std::nullopt, false, false,
        [this, onChoose = std::move(onChoose)] {
            CustomIconManager::chooseIcon([row = QPointer(this), onChoose](std::optional<QString> path) {
                if (row && path && onChoose) onChoose(*path);
            });
        },
        controls);
    buttons->addWidget(choose_);
    reset_ = new corvalle::SettingsSecondaryButton(localizedText(u"Reset", kTitleComment), std::nullopt, false, false,
                                                   [onReset = std::move(onReset)] {
                                                       if (onReset) onReset();
                                                   },
                                                   controls);
    buttons->addWidget(reset_);
    column->addWidget(row_);
    sliderSlot_ = new QWidget(this);
    auto* slot = new QVBoxLayout(sliderSlot_);
    slot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(sliderSlot_);
    setConfiguredIconPath(std::move(configuredIconPath));
}

std::optional<QString> CustomIconPickerRow::statusDescription(const std::optional<QString>& configuredIconPath,
                                                              const std::optional<QString>& unsetDescription) {
    if (!configuredIconPath) return unsetDescription;
    if (CustomIconManager::iconFileExists(*configuredIconPath))
        return localizedText(u"Custom icon set", kDescriptionComment);
    return localizedText(u"Custom icon file missing. Choose a new image or reset it.", kDescriptionComment);
}

void CustomIconPickerRow::setConfiguredIconPath(std::optional<QString> path) {
    const bool samePath = path == path_;
    path_ = std::move(path);
    reset_->setVisible(path_.has_value());
    reset_->setDisabled(!path_.has_value());
    if (!samePath) {
        delete slider_;
        slider_ = nullptr;
        sliderControl_ = nullptr;
    }
    refresh();
}

void CustomIconPickerRow::refresh() {
    row_->setDescription(statusDescription(path_, unsetDescription_));
    rebuildSlider();
}

void CustomIconPickerRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The file may have come or gone while the row was away.
    refresh();
}

void CustomIconPickerRow::rebuildSlider() {
    const bool shows = scaleSlider_ && path_ && CustomIconManager::iconFileExists(*path_);
    if (!shows) {
        delete slider_;
        slider_ = nullptr;
        sliderControl_ = nullptr;
        sliderSlot_->setVisible(false);
        return;
    }
    if (!slider_) {
        sliderControl_ = new corvalle::SettingsCGFloatSlider(
            localizedText(u"Custom Icon Scale", u"Custom icon scale slider title"), scaleSlider_->description,
            std::make_shared<Scale>(this, *path_), {kMinCustomIconScale, kMaxCustomIconScale}, 0.05,
            QStringLiteral("%.2f\u00D7"), true, false, kNaturalCustomIconScale);
        if (scaleSlider_->searchTargetId) settingsrows::markSearchable(*sliderControl_, *scaleSlider_->searchTargetId);
        slider_ = settingsrows::indented(sliderControl_);
        sliderSlot_->layout()->addWidget(slider_);
    }
    sliderSlot_->setVisible(true);
}

std::optional<QString> CustomIconPickerRow::description() const { return row_->description(); }

corvalle::SettingsCGFloatSlider* CustomIconPickerRow::scaleSlider() const { return sliderControl_; }

}  // namespace varomint
