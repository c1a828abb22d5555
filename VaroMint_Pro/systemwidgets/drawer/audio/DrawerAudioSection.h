#pragma once

#include "VaroMint_Pro/systemwidgets/audio/AudioDevice.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace corvalle {
class SettingsDisclosure;
template <typename T>
class ValueBinding;
}  // namespace corvalle

namespace varomint {

class AudioDeviceServiceProtocol;
class DrawerActionRow;
class DrawerInputSummary;
class DrawerSymbolButton;
class InlineSlider;
class PanelSection;
class VolumeController;

// The devices the drawer lists, read once when it opens.
struct DrawerAudioDevices {
    QList<AudioDevice> audioDevices;
    std::optional<AudioDevice> currentAudioDevice;
    QList<AudioDevice> inputDevices;
    std::optional<AudioDevice> currentInputDevice;

    // As the drawer's construction reads them, from `service` (the system's devices through a
    // device manager when none is given).
    static DrawerAudioDevices read(const AudioDeviceServiceProtocol* service = nullptr);
};

// The drawer's "System" section: the output card (mute button and volume slider, opening into
// the output devices) and, when there are inputs, the input card (the current microphone,
// opening into the input devices). Choosing a device makes it the system default, checks the
// default the system then reports and folds its list on the drawer's spring. The lists stay
// those of the opening; the volume and mute follow the controller. [main]
class DrawerAudioSection : public QWidget {
    Q_OBJECT

public:
    // The drawer's own animated changes.
    static constexpr SpringCurve kDrawerSpring{0.25, 0.85};
    static constexpr double kTrackHeight = 4;
    static constexpr double kThumbSize = 14;

    // `service` sets the default devices (a device manager over the system when none is given);
    // `volume` drives the output card (none: the card shows no volume).
    explicit DrawerAudioSection(const DrawerAudioDevices& devices, QWidget* parent = nullptr,
                                std::shared_ptr<AudioDeviceServiceProtocol> service = nullptr,
                                VolumeController* volume = nullptr);
    ~DrawerAudioSection() override;

    const DrawerAudioDevices& devices() const { return devices_; }
    bool showsAudioDevices() const;
    bool showsInputDevices() const;
    void setShowsAudioDevices(bool shown);
    void setShowsInputDevices(bool shown);

    void selectOutputDevice(const AudioDevice& device);
    void selectInputDevice(const AudioDevice& device);

    PanelSection* section() const { return section_; }
    corvalle::SettingsDisclosure* outputCard() const { return outputCard_; }
    corvalle::SettingsDisclosure* inputCard() const { return inputCard_; }
    DrawerSymbolButton* muteButton() const { return muteButton_; }
    InlineSlider* slider() const { return slider_; }
    // Null without input devices.
    DrawerInputSummary* inputSummary() const { return inputSummary_; }
    const QList<DrawerActionRow*>& outputRows() const { return outputRows_; }
    const QList<DrawerActionRow*>& inputRows() const { return inputRows_; }

private:
    std::unique_ptr<corvalle::SettingsDisclosure> outputCard(double cornerRadius);
    std::unique_ptr<corvalle::SettingsDisclosure> inputCard(double cornerRadius);
    // The current input device's name, or "Input" without one.
    QString inputLabel() const;
    void refreshVolume();
    void refreshCheckmarks();
    // Folds a card on the drawer's spring at the global animation speed.
    static void collapse(corvalle::SettingsDisclosure& card);

    DrawerAudioDevices devices_;
    std::shared_ptr<AudioDeviceServiceProtocol> service_;
    QPointer<VolumeController> volume_;
    std::shared_ptr<corvalle::ValueBinding<bool>> showAudioDevices_;
    std::shared_ptr<corvalle::ValueBinding<bool>> showInputDevices_;
    PanelSection* section_ = nullptr;
    corvalle::SettingsDisclosure* outputCard_ = nullptr;
    corvalle::SettingsDisclosure* inputCard_ = nullptr;
    DrawerSymbolButton* muteButton_ = nullptr;
    InlineSlider* slider_ = nullptr;
    DrawerInputSummary* inputSummary_ = nullptr;
    QList<DrawerActionRow*> outputRows_;
    QList<DrawerActionRow*> inputRows_;
};

}  // namespace varomint
