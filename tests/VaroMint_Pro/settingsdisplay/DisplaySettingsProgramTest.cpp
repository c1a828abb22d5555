#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/DisplayState.h"
#include "Platform/sim/Scenario.h"
#include "VaroMint_Pro/app/AppDelegate.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"
#include "VaroMint_Pro/settingspages/general/DisplayDockRows.h"
#include "VaroMint_Pro/settingspages/general/NativeDockSettingsSection.h"
#include "VaroMint_Pro/settingspages/general/PerDisplayDockSettingsSection.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "fixtures/TestPictures.h"
#include "tests/VaroMint_Pro/app/DockProgramFixture.h"

#include <QComboBox>

#include <chrono>

namespace settingsdisplay_test {
namespace {

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

class DisplaySettingsProgramTest : public DockProgramTest {
protected:
    QString secondKey() {
        varomint::ScreenFunctionsState memory;
        varomint::ScreenFunctions functions(sim.platform().screens(), memory);
        return functions.stableIdentifier(functions.screens().at(1));
    }
};

TEST_F(DisplaySettingsProgramTest, TheRunningDockOfTheSecondDisplayFollowsItsEdgePicker) {
    launch();
    varomint::DockContainerView* second = container(secondKey());
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->dockEdge(), varomint::DockPosition::bottom);

    varomint::PerDisplayDockSettingsSection section(delegate.get(), profiles(), screenMemory());
    section.show();
    settle();
    ASSERT_EQ(section.displayGroups().size(), 2);
    QComboBox* edge = section.displayGroups()[1]->edgePicker()->menu();
    edge->setCurrentIndex(2);
    emit edge->activated(2);  // "Left"
    settle();
    second = container(secondKey());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->dockEdge(), varomint::DockPosition::left);
    EXPECT_GT(second->window()->height(), second->window()->width()) << "a dock standing on the left edge";
    varomint::DockContainerView* first = container(mainKey());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dockEdge(), varomint::DockPosition::bottom) << "the other display keeps the global edge";
}

TEST_F(DisplaySettingsProgramTest, EachFlipOfTheHideSwitchRebuildsTheDockWindowsOneAndAHalfSecondsLater) {
    launch();
    varomint::ScreenCoordinator* coordinator = delegate->windowsManager();
    ASSERT_NE(coordinator, nullptr);
    // A rebuild tears every window down and sets them up again: the coordinator tells each step.
    int changes = 0;
    QObject counting;  // goes before `changes`, and with it the connection
    QObject::connect(coordinator, &varomint::ScreenCoordinator::windowsChanged, &counting, [&changes] { ++changes; });
    const auto rebuilds = [&changes] { return changes / 2; };

    varomint::NativeDockSettingsSection section(delegate.get());
    section.show();
    settle();
    ASSERT_EQ(rebuilds(), 0);
    section.hideSwitch()->click();
    sim.exec().advance(1000ms);
    section.hideSwitch()->click();
    EXPECT_FALSE(get(K::nativeDockDisabled()));
    sim.exec().advance(499ms);
    EXPECT_EQ(rebuilds(), 0);
    sim.exec().advance(2ms);
    EXPECT_EQ(rebuilds(), 1) << "1.5 s after the first flip";
    sim.exec().advance(998ms);
    EXPECT_EQ(rebuilds(), 1);
    sim.exec().advance(2ms);
    EXPECT_EQ(rebuilds(), 2) << "and 1.5 s after the second";
}

// The switch's flip brings the system Dock's details in on its spring, scaled by the animation
// speed: part of the way in after 50 ms at speed 1, further at speed 2, at once at speed 4; and
// out again the same way.
TEST_F(DisplaySettingsProgramTest, TheHideSwitchBringsTheDetailsInOnItsSpringAtTheAnimationSpeed) {
    launch();
    struct Case {
        double speed;
        bool animates;
    };
    std::optional<double> atSpeedOne;
    for (const Case c : {Case{1.0, true}, Case{2.0, true}, Case{4.0, false}}) {
        SCOPED_TRACE(c.speed);
        set(K::globalAnimationSpeed(), c.speed);
        set(K::nativeDockDisabled(), false);
        varomint::NativeDockSettingsSection section(delegate.get());
        section.show();
        settle();
        ASSERT_TRUE(section.isAvailable());
        ASSERT_FALSE(section.detailsBlock()->isVisible());
        section.hideSwitch()->click();
        sim.exec().advance(50ms);
        sim.processQtEvents();
        EXPECT_TRUE(get(K::nativeDockDisabled()));
        EXPECT_TRUE(section.detailsBlock()->isVisible());
        const double in = section.detailsReveal();
        if (c.animates) {
            EXPECT_GT(in, 0);
            EXPECT_LT(in, 1);
            if (!atSpeedOne) {
                atSpeedOne = in;
                varomint::test::keepPicture(section, QStringLiteral("native-dock-details-coming-in"));
            }
            else EXPECT_GT(in, *atSpeedOne) << "the faster spring is further in";
        } else {
            EXPECT_EQ(in, 1);
        }
        sim.exec().advance(1500ms);
        settle();
        EXPECT_EQ(section.detailsReveal(), 1);
        // Nothing holds it back any more: neither its height nor a fade.
        EXPECT_GE(section.detailsBlock()->maximumHeight(), section.detailsBlock()->sizeHint().height());
        EXPECT_EQ(section.detailsBlock()->graphicsEffect(), nullptr);

        section.hideSwitch()->click();
        sim.exec().advance(50ms);
        sim.processQtEvents();
        if (c.animates) EXPECT_TRUE(section.detailsBlock()->isVisible()) << "on its way out";
        else EXPECT_FALSE(section.detailsBlock()->isVisible());
        sim.exec().advance(1500ms);
        settle();
        EXPECT_EQ(section.detailsReveal(), 0);
        EXPECT_FALSE(section.detailsBlock()->isVisible());
    }
}

}  // namespace
}  // namespace settingsdisplay_test

namespace settingsdisplay_test {
namespace {

// Two displays of one vendor, model and serial: each is named by its UUID, and an entry under
// the serial form stands for both unless one has its own.
platform::sim::Scenario twins() {
    platform::sim::Scenario scenario;
    for (const quint32 id : {1u, 2u}) {
        platform::sim::DisplayState d;
        d.id = id;
        d.vendor = 1552;
        d.model = 41186;
        d.serial = 7;
        d.uuid = id == 1 ? QStringLiteral("AAAAAAAA-0000-0000-0000-000000000001") : QStringLiteral("AAAAAAAA-0000-0000-0000-000000000002");
        d.bounds = id == 1 ? QRectF(0, 0, 1440, 900) : QRectF(1440, 0, 1440, 900);
        d.main = id == 1;
        scenario.displays.append(d);
    }
    return scenario;
}

class TwinDisplaysSettingsProgramTest : public AppShellTest {
protected:
    TwinDisplaysSettingsProgramTest() : AppShellTest(twins()) { set(K::hasCompletedOnboarding(), true); }
    ~TwinDisplaysSettingsProgramTest() override {
        if (delegate) sim.platform().application().terminate();
    }
    QStringList dockedDisplays() {
        QStringList out;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (auto* c : top->findChildren<varomint::DockContainerView*>()) out.append(c->services().screenIdentifier);
        }
        out.sort();
        return out;
    }
};

TEST_F(TwinDisplaysSettingsProgramTest, TheDockAndTheSwitchesReadAnEntryUnderEveryFormOfADisplay) {
    const QString serialForm = QStringLiteral("1552-41186-7");
    const QString second = QStringLiteral("1552-41186-AAAAAAAA-0000-0000-0000-000000000002");
    set(K::displayDockEnabledMapping(), {{serialForm, false}, {second, true}});
    launch();
    EXPECT_EQ(dockedDisplays(), (QStringList{second})) << "the first twin is off through the serial form";

    varomint::PerDisplayDockSettingsSection section(delegate.get(), profiles(), screenMemory());
    section.show();
    sim.exec().runUntilIdle();
    ASSERT_EQ(section.displayGroups().size(), 2);
    EXPECT_FALSE(section.displayGroups()[0]->showDockToggle()->toggle()->isChecked());
    EXPECT_TRUE(section.displayGroups()[1]->showDockToggle()->toggle()->isChecked());
}

}  // namespace
}  // namespace settingsdisplay_test
