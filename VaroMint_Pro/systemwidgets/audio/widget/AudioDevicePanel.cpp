#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanel.h"

#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceServiceProtocol.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceRow.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QPointer>
#include <QVBoxLayout>

#include <utility>

namespace varomint {

AudioDevicePanel::AudioDevicePanel(std::shared_ptr<AudioDeviceServiceProtocol> audioService,
                                   std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent), audioService_(std::move(audioService)), onDismiss_(std::move(onDismiss)) {
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto layout = std::make_unique<PanelLayout>(kWidth, kMaxWidth, spacing);
    auto output = std::make_unique<PanelSection>(localizedText(u"Output", u"Audio output section header"), false, false,
                                                 std::nullopt, spacing, AudioDeviceRow::column(outputList_));
    auto input = std::make_unique<PanelSection>(localizedText(u"Input", u"Audio input section header"), false, false,
                                                std::nullopt, spacing, AudioDeviceRow::column(inputList_));
    outputSection_ = output.get();
    inputSection_ = input.get();
    inputSection_->hide();
    layout->addWidget(std::move(output));
    layout->addWidget(std::move(input));
    outer->addWidget(layout.release());
    // Read now as well as at every showing: the shared panel takes its size from the content
    // before it shows it.
    loadDevices();
}

AudioDevicePanel::~AudioDevicePanel() = default;

void AudioDevicePanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first showing follows the construction at once; later ones read the system again.
    if (std::exchange(shownBefore_, true)) loadDevices();
}

void AudioDevicePanel::loadDevices() {
    if (!audioService_) return;
    outputDevices_ = audioService_->outputDevices();
    currentOutputDevice_ = audioService_->defaultOutputDevice();
    inputDevices_ = audioService_->inputDevices();
    currentInputDevice_ = audioService_->defaultInputDevice();
    rebuildRows();
}

void AudioDevicePanel::rebuildRows() {
    for (QList<DrawerActionRow*>* rows : {&outputRows_, &inputRows_}) {
        for (DrawerActionRow* row : *rows) retireWidget(row);
        rows->clear();
    }
    const QPointer<AudioDevicePanel> self(this);
    outputRows_ =
        AudioDeviceRow::addRows(*outputList_, outputDevices_, currentOutputDevice_, [self](const AudioDevice& d) {
            if (self) self->selectOutputDevice(d);
        });
    inputRows_ = AudioDeviceRow::addRows(*inputList_, inputDevices_, currentInputDevice_, [self](const AudioDevice& d) {
        if (self) self->selectInputDevice(d);
    });
    inputSection_->setVisible(!inputDevices_.isEmpty());
    adjustSize();
}

void AudioDevicePanel::selectOutputDevice(const AudioDevice& device) {
    currentOutputDevice_ = AudioDeviceRow::choose(audioService_.get(), device, AudioDeviceRow::Direction::output);
    refreshCheckmarks();
}

void AudioDevicePanel::selectInputDevice(const AudioDevice& device) {
    currentInputDevice_ = AudioDeviceRow::choose(audioService_.get(), device, AudioDeviceRow::Direction::input);
    refreshCheckmarks();
}

void AudioDevicePanel::refreshCheckmarks() {
    AudioDeviceRow::markCurrent(outputRows_, currentOutputDevice_);
    AudioDeviceRow::markCurrent(inputRows_, currentInputDevice_);
}

}  // namespace varomint
