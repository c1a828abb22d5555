#include "Corvalle/controls/SettingsSegmentedPicker.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimProcesses.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/settingspages/general/DisplayDockRules.h"
#include "VaroMint_Pro/settingspages/general/NativeDockSettingsSection.h"

#include <gtest/gtest.h>

#include <chrono>

namespace settingsdisplay_test {
namespace {

using namespace varomint;
using namespace std::chrono_literals;
using platform::Value;
namespace K = SettingsKeys;

const QString kDefaults = QStringLiteral("/usr/bin/defaults");
const QString kKillall = QStringLiteral("/usr/bin/killall");

class NativeDockSectionTest : public ::testing::Test {
protected:
    // Without animations the switch's details show and hide at once.
    NativeDockSectionTest() { (void)store().set(K::globalAnimationSpeed(), 4.0); }
    const Defaults& store() { return Defaults::standard(); }
    platform::DefaultsDomain& dock() { return sim.platform().defaults().domain(QStringLiteral("com.apple.dock")); }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }
    NativeDockSettingsSection& section() {
        if (!section_) {
            section_ = std::make_unique<NativeDockSettingsSection>(nullptr);
            section_->resize(640, 400);
            section_->show();
            settle();
        }
        return *section_;
    }
    // The tools the section started: each one's path and first argument.
    QStringList launches() {
        QStringList out;
        for (const platform::sim::JournalEntry& e : sim.journal().entries(QStringLiteral("processes.launch"))) {
            const QList<Value> arguments = e.fields.value(QStringLiteral("arguments")).list();
            out << *e.fields.value(QStringLiteral("path")).toString() + u' ' + *arguments.value(0).toString();
        }
        return out;
    }
    qint64 dockPid() { return sim.desktop().dock()->pid; }
    void failTool(const QString& path) {
        sim.processes().programs().registerProgram(path, [](const platform::ProgramCall&) {
            return platform::RunResult{.launched = true, .exitStatus = 1};
        });
    }

    platform::test::SimScope sim;
    std::unique_ptr<NativeDockSettingsSection> section_;
};

TEST_F(NativeDockSectionTest, TheSyncReadsTheSystemDockBackWithoutWritingOrRestartingIt) {
    struct Case {
        std::optional<double> delay;
        std::optional<QString> orientation;
        bool storedHidden;
        NativeDockPosition storedEdge;
        bool hidden;
        NativeDockPosition edge;
    };
    ASSERT_TRUE(section().isAvailable());
    int n = 0;
    for (const Case& c : {Case{1000, "left", false, NativeDockPosition::bottom, true, NativeDockPosition::left},
                          Case{std::nullopt, "top", true, NativeDockPosition::left, false, NativeDockPosition::bottom},
                          Case{0.5, std::nullopt, true, NativeDockPosition::right, false, NativeDockPosition::bottom},
                          Case{1500, "right", false, NativeDockPosition::right, true, NativeDockPosition::right}}) {
        SCOPED_TRACE(++n);
        // A stored edge that changes while the page is shown moves the Dock: set it first.
        (void)store().set(K::nativeDockDisabled(), c.storedHidden);
        (void)store().set(K::nativeDockPosition(), c.storedEdge);
        settle();
        if (c.delay) dock().set("autohide-delay", *c.delay);
        else dock().remove("autohide-delay");
        if (c.orientation) dock().set("orientation", *c.orientation);
        else dock().remove("orientation");
        const qint64 pid = dockPid();
        const platform::ValueMap before = dock().persistentDomain();
        sim.journal().clear();

        section().syncNativeDockState();
        EXPECT_EQ(store().get(K::nativeDockDisabled()), c.storedHidden) << "the tools run off the main queue";
        settle();
        EXPECT_EQ(store().get(K::nativeDockDisabled()), c.hidden);
        EXPECT_EQ(store().get(K::nativeDockPosition()), c.edge);
        EXPECT_EQ(section().detailsBlock()->isHidden(), !c.hidden);
        EXPECT_EQ(launches(), (QStringList{kDefaults + " read", kDefaults + " read"}));
        EXPECT_EQ(dock().persistentDomain(), before);
        EXPECT_EQ(dockPid(), pid) << "the Dock was not restarted";
    }
}

TEST_F(NativeDockSectionTest, TheSwitchHidesAndRestoresTheSystemDockAndASecondHideKeepsTheUsersAutoHide) {
    dock().set("autohide", false);
    dock().set("autohide-delay", 0.5);
    EXPECT_TRUE(section().detailsBlock()->isHidden());
    const qint64 pid = dockPid();

    section().hideSwitch()->click();
    EXPECT_TRUE(store().get(K::nativeDockDisabled())) << "stored before the Dock is hidden";
    settle();
    EXPECT_EQ(dock().object("autohide-delay"), Value(1000.0));
    EXPECT_EQ(dock().object("autohide"), Value(true));
    EXPECT_NE(dockPid(), pid) << "restarted";
    EXPECT_FALSE(section().detailsBlock()->isHidden());
    EXPECT_FALSE(store().get(K::nativeDockWasAutohidden()));

    // The flag is lost (another copy of the settings, a failed read) while the Dock stays hidden,
    // and the user hides it again: what the first hide found is what comes back.
    (void)store().set(K::nativeDockDisabled(), false);
    settle();
    section().hideSwitch()->click();
    settle();
    EXPECT_FALSE(store().get(K::nativeDockWasAutohidden()));

    section().hideSwitch()->click();
    settle();
    EXPECT_FALSE(store().get(K::nativeDockDisabled()));
    EXPECT_EQ(dock().object("autohide"), Value(false));
    EXPECT_EQ(dock().object("autohide-delay"), Value(0.5));
    EXPECT_TRUE(section().detailsBlock()->isHidden());
    EXPECT_TRUE(section().problemText().isEmpty());
}

TEST_F(NativeDockSectionTest, AFlipMadeWhileTheReadBackIsUnderWayIsNotUndoneByIt) {
    dock().set("autohide-delay", 0.5);
    section().syncNativeDockState();
    section().hideSwitch()->click();
    settle();
    EXPECT_TRUE(store().get(K::nativeDockDisabled()));
    EXPECT_EQ(dock().object("autohide-delay"), Value(1000.0));
}

TEST_F(NativeDockSectionTest, PickingAnEdgeMovesTheSystemDockOnceAndTheNextSyncLeavesItThere) {
    (void)store().set(K::nativeDockDisabled(), true);
    settle();
    sim.journal().clear();
    const qint64 pid = dockPid();
    section().positionPicker()->chooseSegment(1);
    settle();
    EXPECT_EQ(store().get(K::nativeDockPosition()), NativeDockPosition::left);
    EXPECT_EQ(dock().object("orientation"), Value(QStringLiteral("left")));
    EXPECT_EQ(launches(), (QStringList{kDefaults + " write", kKillall + " Dock"}));
    EXPECT_NE(dockPid(), pid);

    sim.journal().clear();
    section().syncNativeDockState();
    settle();
    EXPECT_EQ(launches(), (QStringList{kDefaults + " read", kDefaults + " read"}));
}

TEST_F(NativeDockSectionTest, AFailedCommandIsShownUnderTheSwitchAndAFailedReadChangesNoSetting) {
    failTool(kKillall);
    section().hideSwitch()->click();
    settle();
    EXPECT_TRUE(section().problemText().startsWith("The system Dock could not be changed: ")) << section().problemText().toStdString();
    EXPECT_TRUE(section().problemText().contains("killall")) << section().problemText().toStdString();

    failTool(kDefaults);
    sim.processes().programs().unregisterProgram(kDefaults);
    (void)store().set(K::nativeDockPosition(), NativeDockPosition::right);
    settle();
    section().syncNativeDockState();
    settle();
    EXPECT_TRUE(store().get(K::nativeDockDisabled())) << "what could not be read is kept";
    EXPECT_EQ(store().get(K::nativeDockPosition()), NativeDockPosition::right);
    EXPECT_TRUE(section().problemText().startsWith("The system Dock's settings could not be read: "));
}

TEST_F(NativeDockSectionTest, WithoutTheSystemDocksToolsTheSwitchCannotBeUsedAndNothingIsRun) {
    sim.processes().programs().unregisterProgram(kDefaults);
    sim.processes().programs().unregisterProgram(kKillall);
    (void)store().set(K::nativeDockDisabled(), true);
    sim.journal().clear();
    EXPECT_FALSE(section().isAvailable());
    EXPECT_FALSE(section().hideSwitch()->isEnabled());
    section().syncNativeDockState();
    settle();
    EXPECT_TRUE(store().get(K::nativeDockDisabled()));
    EXPECT_TRUE(launches().isEmpty());
}

TEST(NativeDockRecommendationTest, TheAdviceNamesTheEdgeOppositeTheProgramsDock) {
    platform::test::SimScope sim;
    EXPECT_EQ(nativeDockRecommendation(DockPosition::left, NativeDockPosition::left),
              "Since VaroMint Pro is on the left, we recommend moving the native dock to the right to avoid overlap.");
    EXPECT_EQ(nativeDockRecommendation(DockPosition::right, NativeDockPosition::left), std::nullopt);
    EXPECT_EQ(nativeDockRecommendation(DockPosition::left, NativeDockPosition::right), std::nullopt);
    EXPECT_EQ(nativeDockRecommendation(DockPosition::bottom, NativeDockPosition::bottom),
              "Since VaroMint Pro is on the bottom, we recommend moving the native dock to the left to avoid overlap.");
    EXPECT_EQ(nativeDockRecommendation(DockPosition::top, NativeDockPosition::right),
              "Since VaroMint Pro is on the top, we recommend moving the native dock to the left to avoid overlap.");
}

}  // namespace
}  // namespace settingsdisplay_test
