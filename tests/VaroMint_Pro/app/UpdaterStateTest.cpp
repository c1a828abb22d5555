#include "VaroMint_Pro/app/DockUpdateDriver.h"
#include "VaroMint_Pro/app/UpdaterDockStatus.h"
#include "VaroMint_Pro/app/UpdaterState.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimSoftwareUpdate.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Platform/update/LinuxSoftwareUpdate.h"
#include "Platform/update/UpdateUserDriver.h"
#include "Platform/update/Updater.h"

#include <gtest/gtest.h>

using platform::sim::SimUpdateItem;
using varomint::UpdateStatus;
using Kind = UpdateStatus::Kind;
namespace K = varomint::SettingsKeys;

namespace {

SimUpdateItem newerItem(SimUpdateItem::Signature signature = SimUpdateItem::Signature::valid) {
    SimUpdateItem item;
    item.item.versionString = QStringLiteral("99.0");
    item.item.displayVersionString = QStringLiteral("99.0");
    item.item.date = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    item.item.itemDescription = QStringLiteral("Faster previews.");
    item.signature = signature;
    item.length = 100;
    item.chunks = 4;
    return item;
}

}  // namespace

class UpdaterStateTest : public ::testing::Test {
protected:
    UpdaterStateTest() {
        QObject::connect(state.get(), &varomint::UpdateServiceProtocol::updateStatusChanged,
                         [this] { statuses.append(state->updateStatus()); });
    }

    void start() {
        updater = sim.softwareUpdate().makeUpdater(bundle, driver, *state);
        ASSERT_TRUE(updater->start().has_value());
        state->setUpdater(updater.get());
        sim.exec().runUntilIdle();
    }
    void checkAndFinish() {
        state->checkForUpdates();
        sim.exec().advance(std::chrono::seconds(5));
    }
    bool installed() { return sim.journal().count(QStringLiteral("update.install")) > 0; }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    platform::Bundle bundle = sim.platform().bundles().mainBundle();
    std::shared_ptr<varomint::UpdaterState> state = std::make_shared<varomint::UpdaterState>(sim.platform());
    varomint::DockUpdateDriver driver{sim.platform(), bundle, state};
    std::unique_ptr<platform::Updater> updater;
    QList<UpdateStatus> statuses;
};

TEST_F(UpdaterStateTest, AFoundUpdateIsDownloadedExtractedAndInstalledStepByStep) {
    sim.softwareUpdate().setItems({newerItem()});
    start();
    EXPECT_TRUE(state->canCheckForUpdates());

    checkAndFinish();

    const UpdateStatus found = UpdateStatus::available(QStringLiteral("99.0"), QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC),
                                                       QStringLiteral("Faster previews."));
    EXPECT_EQ(statuses, (QList<UpdateStatus>{
                            UpdateStatus::of(Kind::checking),
                            found,  // the delegate and the driver report it alike: once
                            UpdateStatus::downloading(0),
                            UpdateStatus::downloading(0.25),
                            UpdateStatus::downloading(0.5),
                            UpdateStatus::downloading(0.75),
                            UpdateStatus::downloading(1.0),
                            UpdateStatus::extracting(0),
                            UpdateStatus::extracting(0.5),
                            UpdateStatus::extracting(1.0),
                            UpdateStatus::of(Kind::readyToInstall),
                            UpdateStatus::of(Kind::installing),
                            UpdateStatus::of(Kind::noUpdates),
                        }));
    EXPECT_TRUE(installed());
    EXPECT_TRUE(state->canCheckForUpdates());
    EXPECT_TRUE(state->lastUpdateCheckDate().has_value());
}

TEST_F(UpdaterStateTest, OutcomesOtherThanInstalling) {
    struct Case {
        const char* name;
        QList<SimUpdateItem> items;
        platform::UpdateChoice choice;
        bool frameworkChecksSignatures;
        UpdateStatus last;
    };
    SimUpdateItem older = newerItem();
    older.item.versionString = QStringLiteral("0.0.1");
    SimUpdateItem silent = newerItem();
    silent.reportsLength = false;
    SimUpdateItem broken = newerItem();
    broken.failAfterChunk = 2;
    SimUpdateItem betaOnly = newerItem();
    betaOnly.item.channel = QStringLiteral("beta");
    const auto available = UpdateStatus::available(QStringLiteral("99.0"), newerItem().item.date, newerItem().item.itemDescription);
    const Case cases[] = {
        {"nothing newer", {older}, platform::UpdateChoice::install, true, UpdateStatus::of(Kind::noUpdates)},
        {"only on a channel not chosen", {betaOnly}, platform::UpdateChoice::install, true, UpdateStatus::of(Kind::noUpdates)},
        {"the user declines", {newerItem()}, platform::UpdateChoice::dismiss, true, available},
        {"unsigned: never offered", {newerItem(SimUpdateItem::Signature::missing)}, platform::UpdateChoice::install, true,
         UpdateStatus::error(QStringLiteral("The update is not signed and cannot be installed."))},
        {"wrong signature", {newerItem(SimUpdateItem::Signature::wrong)}, platform::UpdateChoice::install, true,
         UpdateStatus::error(QStringLiteral("The update is improperly signed and could not be validated."))},
        {"wrong signature the framework let through", {newerItem(SimUpdateItem::Signature::wrong)},
         platform::UpdateChoice::install, false, UpdateStatus::error(varomint::DockUpdateDriver::unverifiedUpdateText())},
        {"broken off mid-download", {broken}, platform::UpdateChoice::install, true,
         UpdateStatus::error(QStringLiteral("Download failed: The Internet connection appears to be offline."))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.journal().clear();
        statuses.clear();
        sim.softwareUpdate().setItems(c.items);
        sim.softwareUpdate().setUserChoice(c.choice);
        sim.softwareUpdate().setChecksSignatures(c.frameworkChecksSignatures);
        if (!updater) start();

        checkAndFinish();

        ASSERT_FALSE(statuses.isEmpty());
        EXPECT_EQ(statuses.first(), UpdateStatus::of(Kind::checking));
        EXPECT_EQ(state->updateStatus(), c.last);
        EXPECT_FALSE(installed());
        EXPECT_TRUE(state->canCheckForUpdates());
        const bool offered = std::any_of(statuses.begin(), statuses.end(), [](const UpdateStatus& s) { return s.kind == Kind::available; });
        EXPECT_EQ(offered, c.items.first().signature != SimUpdateItem::Signature::missing &&
                               c.last.kind != Kind::noUpdates);
    }
}

TEST_F(UpdaterStateTest, DownloadProgressIsTheFractionReceivedAtMostOne) {
    struct Case {
        const char* name;
        std::uint64_t expected;
        QList<std::uint64_t> chunks;
        QList<double> progress;
    };
    const Case cases[] = {
        {"two chunks", 100, {50, 25}, {0.5, 0.75}},
        {"more than expected", 100, {80, 80}, {0.8, 1.0}},
        {"no expected length", 0, {50, 25}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int download = 0; download < 2; ++download) {  // a second download starts from nothing
            statuses.clear();
            driver.showDownloadInitiated([] {});
            driver.showDownloadDidReceiveExpectedContentLength(c.expected);
            for (const std::uint64_t chunk : c.chunks) driver.showDownloadDidReceiveData(chunk);
            sim.exec().runUntilIdle();
            QList<double> seen;
            for (const UpdateStatus& s : statuses)
                if (s.kind == Kind::downloading && s != UpdateStatus::downloading(0)) seen.append(s.progress);
            QList<double> wanted;
            for (const double p : c.progress)
                if (p != 0) wanted.append(p);
            EXPECT_EQ(seen, wanted);
            EXPECT_EQ(state->updateStatus(), UpdateStatus::downloading(c.progress.last()));
        }
    }
}

TEST_F(UpdaterStateTest, ReportsOfNoUpdateAreNotErrorsOnlyInTheFrameworksDomain) {
    state->didNotFindUpdate({QStringLiteral("UpdaterErrorDomain"), 1001, QStringLiteral("You're up to date!")});
    sim.exec().runUntilIdle();
    EXPECT_EQ(state->updateStatus(), UpdateStatus::of(Kind::noUpdates));
    state->didNotFindUpdate({QStringLiteral("NSURLErrorDomain"), 1001, QStringLiteral("Timed out")});
    sim.exec().runUntilIdle();
    EXPECT_EQ(state->updateStatus(), UpdateStatus::error(QStringLiteral("Timed out")));
}

TEST_F(UpdaterStateTest, ACheckThatMayNotStartChangesNothing) {
    state->checkForUpdates();  // no updater at all
    sim.softwareUpdate().setItems({newerItem()});
    start();
    state->checkForUpdates();  // a check runs: no second one may start
    sim.exec().runUntilIdle();
    const QList<UpdateStatus> before = statuses;
    EXPECT_FALSE(state->canCheckForUpdates());
    state->checkForUpdates();
    EXPECT_EQ(statuses, before);
    EXPECT_EQ(sim.journal().count(QStringLiteral("update.check")), 1);
    sim.exec().advance(std::chrono::seconds(5));
}

TEST_F(UpdaterStateTest, MovingToBetaChecksInTheBackgroundOnceWhenAutomatic) {
    start();
    struct Case {
        const char* name;
        bool automatic;
        varomint::UpdateChannel from, to;
        int checks;
    };
    const Case cases[] = {
        {"stable to beta", true, varomint::UpdateChannel::stable, varomint::UpdateChannel::beta, 1},
        {"beta to beta", true, varomint::UpdateChannel::beta, varomint::UpdateChannel::beta, 0},
        {"beta to stable", true, varomint::UpdateChannel::beta, varomint::UpdateChannel::stable, 0},
        {"stable to beta, manual", false, varomint::UpdateChannel::stable, varomint::UpdateChannel::beta, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->setAutomaticChecksEnabled(c.automatic);
        varomint::Defaults(sim.platform().defaults().standard()).set(K::updateChannel(), c.from);
        sim.exec().advance(std::chrono::seconds(5));
        sim.journal().clear();
        state->setUpdateChannel(c.to);
        const auto checks = sim.journal().entries(QStringLiteral("update.check"));
        ASSERT_EQ(checks.size(), c.checks);
        if (c.checks) {
            EXPECT_EQ(checks[0].fields.value(QStringLiteral("background")), platform::Value(true));
        }
        EXPECT_EQ(state->allowedChannels(),
                  c.to == varomint::UpdateChannel::beta ? QSet<QString>{QStringLiteral("beta")} : QSet<QString>{});
        sim.exec().advance(std::chrono::seconds(5));
    }
}

TEST_F(UpdaterStateTest, AnEqualStatusTellsNobody) {
    state->setUpdateStatus(UpdateStatus::error(QStringLiteral("x")));
    state->setUpdateStatus(UpdateStatus::error(QStringLiteral("x")));
    state->setUpdateStatus(UpdateStatus::of(Kind::noUpdates));
    EXPECT_EQ(statuses.size(), 2);
}

// The docks see each status as the step the update is at, and are told of every change.
TEST_F(UpdaterStateTest, TheDocksSeeTheUpdatesStepAndProgress) {
    using Phase = varomint::UpdateOverlayLook::Phase;
    varomint::UpdaterDockStatus dock(*state);
    int told = 0;
    QObject::connect(&dock, &varomint::DockUpdateStatus::statusChanged, [&] { ++told; });
    const struct {
        UpdateStatus status;
        Phase phase;
        bool available;
    } cases[] = {
        {UpdateStatus::available(QStringLiteral("99.0"), std::nullopt, std::nullopt), Phase::idle, true},
        {UpdateStatus::downloading(0.4), Phase::downloading, false},
        {UpdateStatus::extracting(0.6), Phase::extracting, false},
        {UpdateStatus::of(Kind::readyToInstall), Phase::readyToInstall, false},
        {UpdateStatus::of(Kind::installing), Phase::installing, false},
        {UpdateStatus::of(Kind::checking), Phase::idle, false},
        {UpdateStatus::error(QStringLiteral("x")), Phase::idle, false},
        {UpdateStatus::of(Kind::noUpdates), Phase::idle, false},
    };
    for (const auto& c : cases) {
        state->setUpdateStatus(c.status);
        EXPECT_EQ(dock.updatePhase(), c.phase) << int(c.status.kind);
        EXPECT_DOUBLE_EQ(dock.updateProgress(), c.status.progress);
        EXPECT_EQ(dock.isUpdateAvailable(), c.available) << int(c.status.kind);
    }
    EXPECT_EQ(told, int(std::size(cases)));
}

TEST(LinuxUpdates, TheUpdaterNeverStartsAndSaysWhatIsTrueForTheBuild) {
    using BuildKind = platform::LinuxSoftwareUpdate::BuildKind;
    const struct {
        BuildKind kind;
        QString says;
        QString neverSays;
    } cases[] = {
        {BuildKind::package, QStringLiteral("package manager"), QStringLiteral("source")},
        {BuildKind::source, QStringLiteral("built from source"), QStringLiteral("package manager")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        platform::LinuxSoftwareUpdate updates(c.kind);
        ASSERT_TRUE(updates.unavailableReason().has_value());
        EXPECT_TRUE(updates.unavailableReason()->contains(c.says));
        EXPECT_FALSE(updates.unavailableReason()->contains(c.neverSays));
        auto driver = updates.makeStandardUserDriver(platform::Bundle(QString(), {}));
        struct NoDelegate : platform::UpdaterDelegate {
            QSet<QString> allowedChannels() override { return {}; }
            void didFindValidUpdate(const platform::UpdateItem&) override {}
            void didNotFindUpdate(const platform::Error&) override {}
            void didAbortWithError(const platform::Error&) override {}
            void didFailToDownloadUpdate(const platform::UpdateItem&, const platform::Error&) override {}
        } delegate;
        auto updater = updates.makeUpdater(platform::Bundle(QString(), {}), *driver, delegate);
        const auto started = updater->start();
        ASSERT_FALSE(started.has_value());
        EXPECT_EQ(started.error().text, *updates.unavailableReason());
        EXPECT_FALSE(updater->canCheckForUpdates());
    }
}
