#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerAudioSection.h"

#include "Corvalle/controls/SettingsDisclosure.h"
#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceManager.h"
#include "VaroMint_Pro/systemwidgets/audio/AudioDeviceServiceProtocol.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceRow.h"
#include "VaroMint_Pro/systemwidgets/controls/InlineSlider.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerButtonSpacing.h"
#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerInputSummary.h"
#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerSymbolButton.h"
#include "VaroMint_Pro/ui/SettingsSpringAtSpeed.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

DrawerAudioDevices DrawerAudioDevices::read(const AudioDeviceServiceProtocol* service) {
    const AudioDeviceManager manager;
    const AudioDeviceServiceProtocol& s = service ? *service : manager;
    return {.audioDevices = s.outputDevices(),
            .currentAudioDevice = s.defaultOutputDevice(),
            .inputDevices = s.inputDevices(),
            .currentInputDevice = s.defaultInputDevice()};
}

DrawerAudioSection::DrawerAudioSection(const DrawerAudioDevices& devices, QWidget* parent,
                                       std::shared_ptr<AudioDeviceServiceProtocol> service, VolumeController* volume)
    : QWidget(parent),
      devices_(devices),
      service_(service ? std::move(service) : std::make_shared<AudioDeviceManager>()),
      volume_(volume),
      showAudioDevices_(corvalle::localValue(false)),
      showInputDevices_(corvalle::localValue(false)) {
    const PanelSpacingMetrics spacing = DrawerActionRow::currentSpacingMetrics();
    const double radius =
        DrawerActionRow::cardCornerRadius(Defaults::standard().get(SettingsKeys::panelCornerRadius()));

    auto cards = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(cards.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(kDrawerButtonSpacing));
    auto output = outputCard(radius);
    outputCard_ = output.get();
    column->addWidget(output.release());
    if (!devices_.inputDevices.isEmpty()) {
        auto input = inputCard(radius);
        inputCard_ = input.get();
        column->addWidget(input.release());
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    section_ = new PanelSection(localizedText(u"System", u"System actions section header"), false, true, std::nullopt,
                                spacing, std::move(cards), this);
    outer->addWidget(section_);

    if (volume_) connect(volume_, &VolumeController::changed, this, &DrawerAudioSection::refreshVolume);
    refreshVolume();
}

DrawerAudioSection::~DrawerAudioSection() = default;

std::unique_ptr<corvalle::SettingsDisclosure> DrawerAudioSection::outputCard(double cornerRadius) {
    auto* summary = new QWidget;
    summary->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(summary);
    row->setContentsMargins(0, 0, 0, 0);
    muteButton_ = new DrawerSymbolButton(VolumeController::symbolName(0, false), summary);
    connect(muteButton_, &QAbstractButton::clicked, this, [this] {
        if (volume_) volume_->toggleMute();
    });
    slider_ = new InlineSlider(Qt::Horizontal, kTrackHeight, kThumbSize, summary);
    slider_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(slider_, &InlineSlider::valueChanged, this, [this](double value) {
        if (volume_) volume_->setVolume(float(value));
    });
    row->addWidget(muteButton_, 0, Qt::AlignVCenter);
    row->addWidget(slider_, 1, Qt::AlignVCenter);

    QVBoxLayout* rows = nullptr;
    std::unique_ptr<QWidget> list = AudioDeviceRow::column(rows);
    const QPointer<DrawerAudioSection> self(this);
    outputRows_ = AudioDeviceRow::addRows(*rows, devices_.audioDevices, devices_.currentAudioDevice,
                                          [self](const AudioDevice& d) {
                                              if (self) self->selectOutputDevice(d);
                                          });
    return std::make_unique<corvalle::SettingsDisclosure>(showAudioDevices_, cornerRadius, summary, list.release());
}

QString DrawerAudioSection::inputLabel() const {
    return devices_.currentInputDevice ? devices_.currentInputDevice->name
                                       : localizedText(u"Input", u"Input device label");
}

std::unique_ptr<corvalle::SettingsDisclosure> DrawerAudioSection::inputCard(double cornerRadius) {
    inputSummary_ = new DrawerInputSummary(inputLabel());

    QVBoxLayout* rows = nullptr;
    std::unique_ptr<QWidget> list = AudioDeviceRow::column(rows);
    const QPointer<DrawerAudioSection> self(this);
    inputRows_ = AudioDeviceRow::addRows(*rows, devices_.inputDevices, devices_.currentInputDevice,
                                         [self](const AudioDevice& d) {
                                             if (self) self->selectInputDevice(d);
                                         });
    return std::make_unique<corvalle::SettingsDisclosure>(showInputDevices_, cornerRadius, inputSummary_,
                                                          list.release());
}

bool DrawerAudioSection::showsAudioDevices() const { return showAudioDevices_->value(); }
bool DrawerAudioSection::showsInputDevices() const { return showInputDevices_->value(); }
void DrawerAudioSection::setShowsAudioDevices(bool shown) { showAudioDevices_->setValue(shown); }
void DrawerAudioSection::setShowsInputDevices(bool shown) { showInputDevices_->setValue(shown); }

void DrawerAudioSection::selectOutputDevice(const AudioDevice& device) {
    devices_.currentAudioDevice = AudioDeviceRow::choose(service_.get(), device, AudioDeviceRow::Direction::output);
    refreshCheckmarks();
    collapse(*outputCard_);
}

void DrawerAudioSection::selectInputDevice(const AudioDevice& device) {
    devices_.currentInputDevice = AudioDeviceRow::choose(service_.get(), device, AudioDeviceRow::Direction::input);
    refreshCheckmarks();
    if (inputSummary_) inputSummary_->setText(inputLabel());
    if (inputCard_) collapse(*inputCard_);
}

void DrawerAudioSection::collapse(corvalle::SettingsDisclosure& card) {
    card.setExpanded(false, settingsSpringAtSpeed(kDrawerSpring));
}

void DrawerAudioSection::refreshCheckmarks() {
    AudioDeviceRow::markCurrent(outputRows_, devices_.currentAudioDevice);
    AudioDeviceRow::markCurrent(inputRows_, devices_.currentInputDevice);
}

void DrawerAudioSection::refreshVolume() {
    if (!volume_) return;
    muteButton_->setSymbolName(volume_->symbolName());
    // A drag owns the thumb; the controller's echo of it must not pull it back.
    if (!slider_->isDragging()) slider_->setValue(double(volume_->volume()));
}

}  // namespace varomint
