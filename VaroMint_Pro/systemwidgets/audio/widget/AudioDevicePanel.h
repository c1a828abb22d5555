#pragma once

#include "VaroMint_Pro/systemwidgets/audio/AudioDevice.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace varomint {

class AudioDeviceServiceProtocol;
class DrawerActionRow;
class PanelSection;

// The audio device widget's panel: the output devices and, when there are any, the input
// devices, the default of each checked. A row makes its device the system default and stays
// open. The lists are read when the panel is built and each time it is shown again; they do
// not follow changes made elsewhere while it is open. [main]
class AudioDevicePanel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 240;
    static constexpr double kMaxWidth = 360;

    AudioDevicePanel(std::shared_ptr<AudioDeviceServiceProtocol> audioService, std::function<void()> onDismiss,
                     QWidget* parent = nullptr);
    ~AudioDevicePanel() override;

    const QList<AudioDevice>& outputDevices() const { return outputDevices_; }
    const std::optional<AudioDevice>& currentOutputDevice() const { return currentOutputDevice_; }
    const QList<AudioDevice>& inputDevices() const { return inputDevices_; }
    const std::optional<AudioDevice>& currentInputDevice() const { return currentInputDevice_; }
    const std::function<void()>& onDismiss() const { return onDismiss_; }

    PanelSection* outputSection() const { return outputSection_; }
    PanelSection* inputSection() const { return inputSection_; }
    const QList<DrawerActionRow*>& outputRows() const { return outputRows_; }
    const QList<DrawerActionRow*>& inputRows() const { return inputRows_; }

    // Reads the four lists and defaults from the service and rebuilds the rows.
    void loadDevices();
    void selectOutputDevice(const AudioDevice& device);
    void selectInputDevice(const AudioDevice& device);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildRows();
    void refreshCheckmarks();

    const std::shared_ptr<AudioDeviceServiceProtocol> audioService_;
    const std::function<void()> onDismiss_;
    QList<AudioDevice> outputDevices_;
    std::optional<AudioDevice> currentOutputDevice_;
    QList<AudioDevice> inputDevices_;
    std::optional<AudioDevice> currentInputDevice_;
    PanelSection* outputSection_ = nullptr;
    PanelSection* inputSection_ = nullptr;
    QVBoxLayout* outputList_ = nullptr;
    QVBoxLayout* inputList_ = nullptr;
    QList<DrawerActionRow*> outputRows_;
    QList<DrawerActionRow*> inputRows_;
    bool shownBefore_ = false;
};

}  // namespace varomint
