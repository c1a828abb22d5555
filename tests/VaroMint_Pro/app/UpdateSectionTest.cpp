#include "VaroMint_Pro/app/DockUpdateViews.h"
#include "VaroMint_Pro/app/UpdateServiceProtocol.h"
#include "VaroMint_Pro/app/UpdateSection.h"
#include "VaroMint_Pro/app/UpdateSectionText.h"
#include "VaroMint_Pro/app/UpdaterState.h"

#include "Platform/core/Platform.h"
#include "Platform/sim/Scenario.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsToggle.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

using varomint::UpdateStatus;
using Kind = UpdateStatus::Kind;
using namespace std::chrono_literals;

TEST(UpdateSectionText, StatusAndLastCheckTexts) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    const auto& l = sim.platform().localizer();
    const std::pair<UpdateStatus, QString> statuses[] = {
        {UpdateStatus::available(QStringLiteral("2.1"), std::nullopt, std::nullopt), "Version 2.1 available"},
        {UpdateStatus::downloading(0.3), "Downloading update..."},
        {UpdateStatus::extracting(0.3), "Installing update..."},
        {UpdateStatus::error(QStringLiteral("Download failed: offline")), "Download failed: offline"},
        {UpdateStatus::of(Kind::noUpdates), "Up to date"},
        {UpdateStatus::of(Kind::checking), "Checking..."},
        {UpdateStatus::of(Kind::readyToInstall), "Ready to install"},
        {UpdateStatus::of(Kind::installing), "Installing..."},
    };
    const QDateTime now(QDate(2026, 12, 27), QTime(10, 0), Qt::UTC);
    for (const auto& [status, text] : statuses) EXPECT_EQ(varomint::updateStatusText(status, now, l), text);
    // Nothing newer found is claimed only after a check.
    EXPECT_EQ(varomint::updateStatusText(UpdateStatus::of(Kind::noUpdates), std::nullopt, l), QStringLiteral("Not checked"));

    EXPECT_EQ(varomint::lastUpdateCheckText(std::nullopt, now, l), QStringLiteral("Never checked"));
    EXPECT_EQ(varomint::lastUpdateCheckText(now.addSecs(-300), now, l), QStringLiteral("Last checked 5 minutes ago"));
    EXPECT_EQ(varomint::relativeDateText(now.addSecs(-3600), now, l), QStringLiteral("1 hour ago"));
    EXPECT_EQ(varomint::relativeDateText(now.addDays(2), now, l), QStringLiteral("in 2 days"));
    EXPECT_EQ(varomint::relativeDateText(now, now, l), QStringLiteral("now"));
}

TEST(UpdateSectionText, TheLastCheckIsToldInTheUsersLanguage) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    sim.localizer().setPreferredLanguages({QStringLiteral("de-DE")});
    sim.localizer().setTranslation(QStringLiteral("Last checked %@"), QStringLiteral("Zuletzt gesucht: %@"));
    sim.localizer().setTranslation(QStringLiteral("%@ minutes ago"), QStringLiteral("vor %@ Minuten"));
    sim.localizer().setTranslation(QStringLiteral("%@ day ago"), QStringLiteral("vor %@ Tag"));
    sim.localizer().setTranslation(QStringLiteral("in %@ years"), QStringLiteral("in %@ Jahren"));
    const auto& l = sim.platform().localizer();
    const QDateTime now(QDate(2026, 12, 27), QTime(10, 0), Qt::UTC);
    EXPECT_EQ(varomint::lastUpdateCheckText(now.addSecs(-300), now, l), QStringLiteral("Zuletzt gesucht: vor 5 Minuten"));
    EXPECT_EQ(varomint::relativeDateText(now.addDays(-1), now, l), QStringLiteral("vor 1 Tag"));
    // The number as the user's language writes it.
    EXPECT_EQ(varomint::relativeDateText(now.addSecs(qint64(1234) * 31536000), now, l), QStringLiteral("in 1.234 Jahren"));
}

TEST(DockUpdateFill, CoversTheDockByStatusAndGrowsFromItsLeadingOrBottomEdge) {
    EXPECT_EQ(varomint::dockUpdateFillProgress(UpdateStatus::downloading(0.4)), 0.2);
    EXPECT_EQ(varomint::dockUpdateFillProgress(UpdateStatus::extracting(0.4)), 0.7);
    EXPECT_EQ(varomint::dockUpdateFillProgress(UpdateStatus::of(Kind::readyToInstall)), 1.0);
    EXPECT_EQ(varomint::dockUpdateFillProgress(UpdateStatus::of(Kind::installing)), 1.0);
    EXPECT_EQ(varomint::dockUpdateFillProgress(UpdateStatus::of(Kind::checking)), std::nullopt);
    EXPECT_EQ(varomint::dockUpdateFillProgress(UpdateStatus::available("1", {}, {})), std::nullopt);

    const QRectF dock(10, 20, 400, 60);
    EXPECT_EQ(varomint::dockProgressFillRect(dock, 0.25, varomint::DockPosition::bottom), QRectF(10, 20, 100, 60));
    EXPECT_EQ(varomint::dockProgressFillRect(dock, 0.5, varomint::DockPosition::left), QRectF(10, 50, 400, 30));
    EXPECT_EQ(varomint::dockProgressFillRect(dock, -1, varomint::DockPosition::top), QRectF(10, 20, 0, 60));
    EXPECT_EQ(varomint::dockProgressFillRect(dock, std::nan(""), varomint::DockPosition::right), QRectF(10, 80, 400, 0));
}

TEST(UpdateSection, CheckNowShowsItsLoadingStateForTwoSecondsAndNeedsAnUpdater) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    auto state = std::make_shared<varomint::UpdaterState>(sim.platform());
    varomint::UpdateSection section(*state, nullptr, &sim.platform());
    EXPECT_FALSE(section.isCheckNowEnabled());  // no updater started
    // Each control's description is shown under its title, not only as a tooltip.
    QStringList shown;
    for (const QLabel* label : section.findChildren<QLabel*>())
        if (label->isVisibleTo(&section)) shown.append(label->text());
    for (const char* text : {"Status", "Not checked", "Automatic Updates", "Check for updates in the background",
                             "Update Channel", "Check for Updates", "Never checked"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(), [](const QString& t) { return t.startsWith("Beta builds arrive"); }));
    EXPECT_EQ(section.statusText(), QStringLiteral("Not checked"));
    EXPECT_EQ(section.lastCheckText(), QStringLiteral("Never checked"));

    section.pressCheckNow();
    EXPECT_TRUE(section.isChecking());
    sim.exec().advance(1999ms);
    EXPECT_TRUE(section.isChecking());
    sim.exec().advance(1ms);
    EXPECT_FALSE(section.isChecking());

    state->setUpdateStatus(UpdateStatus::error(QStringLiteral("Download failed: x")));
    EXPECT_EQ(section.statusText(), QStringLiteral("Download failed: x"));

    varomint::UpdateNotificationDot dot(*state);
    EXPECT_TRUE(dot.isHidden());
    state->setUpdateStatus(UpdateStatus::available(QStringLiteral("3.0"), std::nullopt, std::nullopt));
    EXPECT_FALSE(dot.isHidden());
    state->setUpdateStatus(UpdateStatus::of(Kind::checking));
    EXPECT_TRUE(dot.isHidden());
}

namespace {

// An update service whose answers a test sets, as a build that the package manager updates.
class PackagedUpdateService final : public varomint::UpdateServiceProtocol {
public:
    bool canCheckForUpdates() const override { return false; }
    std::optional<QDateTime> lastUpdateCheckDate() const override { return std::nullopt; }
    UpdateStatus updateStatus() const override { return UpdateStatus::of(Kind::noUpdates); }
    bool automaticChecksEnabled() const override { return automatic; }
    void setAutomaticChecksEnabled(bool on) override {
        automatic = on;
        emit automaticChecksEnabledChanged();
    }
    varomint::UpdateChannel updateChannel() const override { return channel; }
    void setUpdateChannel(varomint::UpdateChannel c) override {
        channel = c;
        ++channelWrites;
        emit updateChannelChanged();
    }
    std::optional<QString> unavailableReason() const override { return QStringLiteral("Updated by your package manager."); }
    void checkForUpdates() override {}
    void checkInBackgroundIfAutomatic() override {}

    bool automatic = true;
    varomint::UpdateChannel channel = varomint::UpdateChannel::stable;
    int channelWrites = 0;
};

}  // namespace

TEST(UpdateSection, ABuildThatDoesNotUpdateItselfSaysWhyAndOffersNoChecks) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    PackagedUpdateService service;
    varomint::UpdateSection section(service, nullptr, &sim.platform());
    QStringList shown;
    for (const QLabel* label : section.findChildren<QLabel*>()) shown.append(label->text());
    EXPECT_TRUE(shown.contains(QStringLiteral("Updated by your package manager.")));
    EXPECT_FALSE(section.automaticToggle()->isEnabled());
    EXPECT_TRUE(section.checkNowButton()->isDisabled());
    EXPECT_FALSE(section.channelPicker()->isEnabled()) << "no build arrives from either channel";

    // The stored channel still follows the service, once per real change.
    QComboBox* menu = section.channelPicker()->menu();
    emit menu->activated(1);
    EXPECT_EQ(service.channel, varomint::UpdateChannel::beta);
    emit menu->activated(1);
    EXPECT_EQ(service.channelWrites, 1);
    service.setUpdateChannel(varomint::UpdateChannel::stable);
    EXPECT_EQ(menu->currentIndex(), 0);
}
