#include "VaroMint_Pro/app/UpdateSection.h"

#include "Corvalle/controls/SettingsTextStyle.h"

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
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

const QString kTitleComment = QStringLiteral("Settings control title");
const QString kDescriptionComment = QStringLiteral("Settings control description");

UpdateServiceProtocol& serviceOr(UpdateServiceProtocol* service, std::shared_ptr<UpdaterState>& fallback) {
    if (service) return *service;
    fallback = UpdaterState::shared().shared_from_this();
    return *fallback;
}

// A description line under a control's title: smaller, in the secondary text colour, wrapped.
QLabel* descriptionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    corvalle::applySecondaryTextStyle(*label, 1.5, 0.6);
    return label;
}

// One row of the section: its title with the description beneath on the left, its control on
// the right.
QWidget* settingsRow(const QString& title, QLabel* description, QWidget* control, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleLabel = new QLabel(title, row);
    titleLabel->setTextFormat(Qt::PlainText);
    texts->addWidget(titleLabel);
    if (description) {
        description->setParent(row);
        texts->addWidget(description);
    }
    layout->addLayout(texts, 1);
    if (control) {
        control->setParent(row);
        layout->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    return row;
}

}  // namespace

UpdateSection::UpdateSection(UpdateServiceProtocol* service, QWidget* parent, platform::Platform* platform)
    : QGroupBox(parent), platform_(platform ? *platform : platform::Platform::current()),
      service_(serviceOr(service, fallback_)) {
    const auto& l = platform_.localizer();
    setTitle(l.localized(QStringLiteral("Updates"), QStringLiteral("Settings section title")));
    auto* rows = new QVBoxLayout(this);
    rows->setSpacing(6);

    status_ = new QLabel(this);
    status_->setTextFormat(Qt::PlainText);
    rows->addWidget(settingsRow(l.localized(QStringLiteral("Status"), kTitleComment), nullptr, status_, this));

    unavailable_ = descriptionLabel(QString(), this);
    rows->addWidget(unavailable_);

    automatic_ = new QCheckBox(this);
    automatic_->setAccessibleName(l.localized(QStringLiteral("Automatic Updates"), kTitleComment));
    rows->addWidget(settingsRow(
        l.localized(QStringLiteral("Automatic Updates"), kTitleComment),
        descriptionLabel(l.localized(QStringLiteral("Check for updates in the background"), kDescriptionComment), this),
        automatic_, this));
    connect(automatic_, &QCheckBox::toggled, this, [this](bool on) {
        if (on != service_.automaticChecksEnabled()) service_.setAutomaticChecksEnabled(on);
    });

    channel_ = new QComboBox(this);
    channel_->setObjectName(QStringLiteral("about.updateChannel"));
    for (const UpdateChannel c : {UpdateChannel::stable, UpdateChannel::beta}) channel_->addItem(displayName(c), int(c));
    rows->addWidget(settingsRow(
        l.localized(QStringLiteral("Update Channel"), kTitleComment),
        descriptionLabel(l.localized(QStringLiteral("Beta builds arrive before stable releases and may be less "
                                                    "reliable. Switching back to Stable keeps the current build "
                                                    "until the next stable release."),
                                     kDescriptionComment),
                         this),
        channel_, this));
    connect(channel_, &QComboBox::activated, this, [this](int index) {
        const auto chosen = UpdateChannel(channel_->itemData(index).toInt());
        if (chosen != service_.updateChannel()) service_.setUpdateChannel(chosen);
    });

    checkNow_ = new QPushButton(QIcon::fromTheme(QStringLiteral("view-refresh")),
                                l.localized(QStringLiteral("Check Now"), kTitleComment), this);
    checkNow_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    checkNow_->setDefault(true);
    lastCheck_ = descriptionLabel(QString(), this);
    rows->addWidget(settingsRow(l.localized(QStringLiteral("Check for Updates"), kTitleComment), lastCheck_,
                                checkNow_, this));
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
