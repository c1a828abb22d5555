#include "VaroMint_Pro/app/UpdateSection.h"

#include "VaroMint_Pro/settings/UpdateChannel.h"
#include "VaroMint_Pro/app/UpdateSectionText.h"
#include "VaroMint_Pro/app/UpdaterState.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/locale/Localizer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace varomint {

namespace {

const QString kTitleComment = QStringLiteral("Settings control title");
const QString kDescriptionComment = QStringLiteral("Settings control description");

UpdateServiceProtocol& serviceOr(UpdateServiceProtocol* service, std::shared_ptr<UpdaterState>& fallback) {
    if (service) return *service;
    fallback = UpdaterState::shared().shared_from_this();
    return *fallback;
}

}  // namespace

UpdateSection::UpdateSection(UpdateServiceProtocol* service, QWidget* parent, platform::Platform* platform)
    : QGroupBox(parent), platform_(platform ? *platform : platform::Platform::current()),
      service_(serviceOr(service, fallback_)) {
    const auto& l = platform_.localizer();
    setTitle(l.localized(QStringLiteral("Updates"), QStringLiteral("Settings section title")));
    auto* form = new QFormLayout(this);

    status_ = new QLabel(this);
    form->addRow(l.localized(QStringLiteral("Status"), kTitleComment), status_);

    unavailable_ = new QLabel(this);
    unavailable_->setWordWrap(true);
    form->addRow(unavailable_);

    automatic_ = new QCheckBox(l.localized(QStringLiteral("Automatic Updates"), kTitleComment), this);
    automatic_->setToolTip(l.localized(QStringLiteral("Check for updates in the background"), kDescriptionComment));
    form->addRow(automatic_);
    connect(automatic_, &QCheckBox::toggled, this, [this](bool on) {
        if (on != service_.automaticChecksEnabled()) service_.setAutomaticChecksEnabled(on);
    });

    channel_ = new QComboBox(this);
    channel_->setObjectName(QStringLiteral("about.updateChannel"));
    for (const UpdateChannel c : {UpdateChannel::stable, UpdateChannel::beta}) channel_->addItem(displayName(c), int(c));
    channel_->setToolTip(l.localized(
        QStringLiteral("Beta builds arrive before stable releases and may be less reliable. Switching back to Stable "
                       "keeps the current build until the next stable release."),
        kDescriptionComment));
    form->addRow(l.localized(QStringLiteral("Update Channel"), kTitleComment), channel_);
    connect(channel_, &QComboBox::activated, this, [this](int index) {
        const auto chosen = UpdateChannel(channel_->itemData(index).toInt());
        if (chosen != service_.updateChannel()) service_.setUpdateChannel(chosen);
    });

    auto* checkRow = new QWidget(this);
    auto* checkLayout = new QVBoxLayout(checkRow);
    checkLayout->setContentsMargins(0, 0, 0, 0);
    checkNow_ = new QPushButton(QIcon::fromTheme(QStringLiteral("view-refresh")),
                                l.localized(QStringLiteral("Check Now"), kTitleComment), checkRow);
    checkNow_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lastCheck_ = new QLabel(checkRow);
    checkLayout->addWidget(checkNow_);
    checkLayout->addWidget(lastCheck_);
    form->addRow(l.localized(QStringLiteral("Check for Updates"), kTitleComment), checkRow);
    connect(checkNow_, &QPushButton::clicked, this, &UpdateSection::pressCheckNow);

    for (const auto signal : {&UpdateServiceProtocol::canCheckForUpdatesChanged, &UpdateServiceProtocol::lastUpdateCheckDateChanged,
                              &UpdateServiceProtocol::updateStatusChanged, &UpdateServiceProtocol::automaticChecksEnabledChanged,
                              &UpdateServiceProtocol::updateChannelChanged})
        connect(&service_, signal, this, &UpdateSection::refresh);
    refresh();
}

UpdateSection::~UpdateSection() = default;

QString UpdateSection::statusText() const { return updateStatusText(service_.updateStatus(), platform_.localizer()); }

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

void UpdateSection::refresh() {
    status_->setText(statusText());
    const std::optional<QString> reason = service_.unavailableReason();
    unavailable_->setVisible(reason.has_value());
    if (reason) unavailable_->setText(*reason);
    const QSignalBlocker blockAutomatic(automatic_);
    automatic_->setChecked(service_.automaticChecksEnabled());
    automatic_->setEnabled(!reason);
    const QSignalBlocker blockChannel(channel_);
    channel_->setCurrentIndex(channel_->findData(int(service_.updateChannel())));
    lastCheck_->setText(lastCheckText());
    checkNow_->setEnabled(isCheckNowEnabled() && !isChecking_);
    checkNow_->setText(platform_.localizer().localized(isChecking_ ? QStringLiteral("Checking...") : QStringLiteral("Check Now"),
                                                       isChecking_ ? QStringLiteral("Update status") : kTitleComment));
}

}  // namespace varomint
