#include "VaroMint_Pro/app/UpdateSection.h"

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsInfoRow.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsToggle.h"

#include "VaroMint_Pro/app/UpdateSectionText.h"
#include "VaroMint_Pro/app/UpdateServiceProtocol.h"
#include "VaroMint_Pro/settingsvalues/UpdateChannel.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/general/ComputedValue.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/locale/Localizer.h"

#include <QVBoxLayout>

#include <functional>

namespace varomint {

namespace {

const QString kTitleComment = QStringLiteral("Settings control title");
const QString kDescriptionComment = QStringLiteral("Settings control description");

// A value of the update service as a control binds it, read afresh each time; the service hears
// only real changes.
template <typename T>
std::shared_ptr<ComputedValue<T>> serviceValue(std::function<T()> read, std::function<void(T)> write) {
    return computedValue<T>(read, [read, write](const T& value) {
        if (value != read()) write(value);
    });
}

QString sectionTitle(platform::Platform* platform) {
    return (platform ? *platform : platform::Platform::current())
        .localizer()
        .localized(QStringLiteral("Updates"), QStringLiteral("Settings section title"));
}

}  // namespace

UpdateSection::UpdateSection(UpdateServiceProtocol& service, QWidget* parent, platform::Platform* platform)
    : corvalle::SettingsSection(sectionTitle(platform), parent),
      platform_(platform ? *platform : platform::Platform::current()), service_(service) {
    const auto& l = platform_.localizer();

    status_ = new QWidget;
    auto* statusLayout = new QVBoxLayout(status_);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    addRow(status_);
    showStatus();

    // The service's way of updating is fixed for the system it runs on.
    const std::optional<QString> reason = service_.unavailableReason();
    if (reason)
        addRow(new corvalle::SettingsNote(*reason, QStringLiteral("info.circle"), corvalle::SettingsNote::NoteStyle::info));

    auto automatic = serviceValue<bool>([this] { return service_.automaticChecksEnabled(); },
                                        [this](bool on) { service_.setAutomaticChecksEnabled(on); });
    automatic_ = new corvalle::SettingsToggle(
        l.localized(QStringLiteral("Automatic Updates"), kTitleComment),
        l.localized(QStringLiteral("Check for updates in the background"), kDescriptionComment), automatic);
    automatic_->setEnabled(!reason);
    addRow(automatic_);
    connect(&service_, &UpdateServiceProtocol::automaticChecksEnabledChanged, this, [automatic] { automatic->refresh(); });

    auto channel = serviceValue<UpdateChannel>([this] { return service_.updateChannel(); },
                                               [this](UpdateChannel c) { service_.setUpdateChannel(c); });
    channel_ = settingsrows::marked(
        new corvalle::SettingsPicker(
            l.localized(QStringLiteral("Update Channel"), kTitleComment),
            l.localized(QStringLiteral("Beta builds arrive before stable releases and may be less reliable. Switching "
                                       "back to Stable keeps the current build until the next stable release."),
                        kDescriptionComment),
            std::nullopt, {displayName(UpdateChannel::stable), displayName(UpdateChannel::beta)},
            corvalle::choiceBinding<UpdateChannel>(channel, {UpdateChannel::stable, UpdateChannel::beta})),
        QStringLiteral("about.updateChannel"), false);
    channel_->setEnabled(!reason);  // no build arrives here from either channel
    addRow(channel_);
    connect(&service_, &UpdateServiceProtocol::updateChannelChanged, this, [channel] { channel->refresh(); });

    checkNow_ = new corvalle::SettingsPrimaryButton(l.localized(QStringLiteral("Check Now"), kTitleComment),
                                                    QStringLiteral("arrow.clockwise"), false, !isCheckNowEnabled(), false,
                                                    corvalle::SettingsPrimaryButton::ButtonStyle::filled,
                                                    [this] { pressCheckNow(); });
    checkRow_ = new corvalle::SettingsRow(l.localized(QStringLiteral("Check for Updates"), kTitleComment),
                                          lastCheckText(), checkNow_);
    addRow(checkRow_);

    for (const auto signal : {&UpdateServiceProtocol::canCheckForUpdatesChanged, &UpdateServiceProtocol::lastUpdateCheckDateChanged,
                              &UpdateServiceProtocol::updateStatusChanged})
        connect(&service_, signal, this, &UpdateSection::refresh);
    refresh();
}

UpdateSection::~UpdateSection() = default;

QString UpdateSection::statusText() const {
    return updateStatusText(service_.updateStatus(), service_.lastUpdateCheckDate(), platform_.localizer());
}

QString UpdateSection::lastCheckText() const {
    return lastUpdateCheckText(service_.lastUpdateCheckDate(), platform_.clock().now(), platform_.localizer());
}

bool UpdateSection::isCheckNowEnabled() const { return service_.canCheckForUpdates(); }

void UpdateSection::pressCheckNow() {
    isChecking_ = true;
    refresh();
    service_.checkForUpdates();
    // The loading state lasts its fixed time, whatever the check does.
    platform_.executor().main().postAfter(kCheckingShownFor, [this, weak = std::weak_ptr<bool>(alive_)] {
        if (!weak.lock()) return;
        isChecking_ = false;
        refresh();
    });
}

void UpdateSection::showStatus() {
    const QString text = statusText();
    if (text == shownStatus_ && !status_->layout()->isEmpty()) return;
    shownStatus_ = text;
    retireLayoutItems(*status_->layout());
    status_->layout()->addWidget(
        new corvalle::SettingsInfoRow(platform_.localizer().localized(QStringLiteral("Status"), kTitleComment), text));
}

void UpdateSection::refresh() {
    showStatus();
    checkRow_->setDescription(lastCheckText());
    checkNow_->setDisabled(!isCheckNowEnabled());
    checkNow_->setLoading(isChecking_);
}

}  // namespace varomint
