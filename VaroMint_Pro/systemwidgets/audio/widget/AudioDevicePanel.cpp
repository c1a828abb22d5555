#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanel.h"

#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/settings/LocalizedText.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceServiceProtocol.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceRow.h"

#include <QPointer>
#include <QVBoxLayout>

#include <utility>

namespace varomint {

namespace {

// A section's column of rows, centred, without gaps.
std::unique_ptr<QWidget> rowColumn(QVBoxLayout*& list) {
    auto column = std::make_unique<QWidget>();
    list = new QVBoxLayout(column.get());
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    return column;
}

bool sameId(const std::optional<AudioDevice>& current, const AudioDevice& device) {
    return current && current->id == device.id;
}

}  // namespace

AudioDevicePanel::AudioDevicePanel(std::shared_ptr<AudioDeviceServiceProtocol> audioService,
                                   std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent), audioService_(std::move(audioService)), onDismiss_(std::move(onDismiss)) {
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto layout = std::make_unique<PanelLayout>(kWidth, kMaxWidth, spacing);
    auto output = std::make_unique<PanelSection>(localizedText(u"Output", u"Audio output section header"), false, false,
                                                 std::nullopt, spacing, rowColumn(outputList_));
    auto input = std::make_unique<PanelSection>(localizedText(u"Input", u"Audio input section header"), false, false,
                                                std::nullopt, spacing, rowColumn(inputList_));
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
        qDeleteAll(*rows);
        rows->clear();
    }
    const QPointer<AudioDevicePanel> self(this);
    for (const AudioDevice& device : outputDevices_) {
        auto row = AudioDeviceRow::make(device, sameId(currentOutputDevice_, device), [self, device] {
            if (self) self->selectOutputDevice(device);
        });
        outputRows_.append(row.get());
        outputList_->addWidget(row.release());
    }
    for (const AudioDevice& device : inputDevices_) {
        auto row = AudioDeviceRow::make(device, sameId(currentInputDevice_, device), [self, device] {
            if (self) self->selectInputDevice(device);
        });
        inputRows_.append(row.get());
        inputList_->addWidget(row.release());
    }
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
    for (DrawerActionRow* row : outputRows_)
        AudioDeviceRow::setCurrent(*row, currentOutputDevice_ && currentOutputDevice_->id == AudioDeviceRow::deviceId(*row));
    for (DrawerActionRow* row : inputRows_)
        AudioDeviceRow::setCurrent(*row, currentInputDevice_ && currentInputDevice_->id == AudioDeviceRow::deviceId(*row));
}

}  // namespace varomint
