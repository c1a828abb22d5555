#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace corvalle {
class SettingsCGFloatSlider;
class SettingsRow;
class SettingsSecondaryButton;
}  // namespace corvalle

namespace varomint {

// A settings row for a custom image: "Choose" (an image copied into the custom icon folder, the
// copy's path handed to `onChoose`), "Reset" while one is configured (`onReset`; what a reset
// removes is the owner's call), a description saying whether the configured file is still there,
// and, when asked for and the file is there, the image's scale in its slot, kept per path in
// `customIconScales`. The row stores neither the path nor the file. Texts come localized. [main]
class CustomIconPickerRow : public QWidget {
    Q_OBJECT

public:
    struct ScaleSlider {
        QString description;
        std::optional<QString> searchTargetId;
    };

    // Without a scale slider.
    CustomIconPickerRow(const QString& title, std::optional<QString> unsetDescription,
                        std::optional<QString> configuredIconPath, std::function<void(const QString&)> onChoose,
                        std::function<void()> onReset, QWidget* parent = nullptr);
    // `scaleSlider` none: no slider, as above.
    CustomIconPickerRow(const QString& title, std::optional<QString> unsetDescription,
                        std::optional<QString> configuredIconPath, std::optional<ScaleSlider> scaleSlider,
                        std::function<void(const QString&)> onChoose, std::function<void()> onReset,
                        QWidget* parent = nullptr);

    // "Custom icon set", "Custom icon file missing. …" or the unset description.
    static std::optional<QString> statusDescription(const std::optional<QString>& configuredIconPath,
                                                    const std::optional<QString>& unsetDescription);

    // The owner saved a new path (or none): the row follows.
    void setConfiguredIconPath(std::optional<QString> path);
    const std::optional<QString>& configuredIconPath() const { return path_; }
    // Looks again whether the configured file is there.
    void refresh();

    std::optional<QString> description() const;
    corvalle::SettingsRow* row() const { return row_; }
    corvalle::SettingsSecondaryButton* chooseButton() const { return choose_; }
    // Hidden and disabled while no image is configured.
    corvalle::SettingsSecondaryButton* resetButton() const { return reset_; }
    // Null while not shown.
    corvalle::SettingsCGFloatSlider* scaleSlider() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Scale;
    void rebuildSlider();

    std::optional<QString> unsetDescription_;
    std::optional<QString> path_;
    std::optional<ScaleSlider> scaleSlider_;
    corvalle::SettingsRow* row_;
    corvalle::SettingsSecondaryButton* choose_;
    corvalle::SettingsSecondaryButton* reset_;
    QWidget* sliderSlot_;
    QWidget* slider_ = nullptr;
    corvalle::SettingsCGFloatSlider* sliderControl_ = nullptr;
};

}  // namespace varomint
