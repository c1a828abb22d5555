#include "DockProgramFixture.h"

#include "Platform/test/UPowerMock.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/systemwidgets/battery/BatteryIcon.h"
#include "VaroMint_Pro/systemwidgets/battery/BatteryWidgetContent.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "support/PrivateSessionBus.h"
#include "fixtures/mpris/TestPlayerProcess.h"
#include "support/PumpUntil.h"

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using platform::test::UPowerMock;
using varomint::test::PrivateSessionBus;

// A system bus of the test's own, on which python-dbusmock's UPower stands in for the
// computer's; made before the simulated desktop, which is given the connection's name.
struct PowerBus {
    PrivateSessionBus bus;
    PrivateSessionBus::Connection connection{bus.address(), u"varomint-program-power"_s};
};

// The program on the desk with a battery stack two tiles wide beside Mail, its power sources
// read from the test's UPower.
class BatteryWidgetProgramTest : protected PowerBus, public DockProgramTest {
protected:
    BatteryWidgetProgramTest() : DockProgramTest(busOptions(connection.name())) {
        varomint::WidgetStackConfig stack;
        stack.id = u"program-battery"_s;
        stack.slotSize = varomint::WidgetStackSlotSize::double_;
        stack.widgetInstances.append({.id = u"battery-1"_s, .typeId = u"battery"_s});
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.stackEdits().addWidgetStack(stack);
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), varomint::DockItem::WidgetStackReference{stack.id}})});
            profiles.setActiveProfile(u"home"_s);
        });
    }

    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(UPowerMock::isInstalled()) << "python3-dbusmock is not installed";
        upower = std::make_unique<UPowerMock>(bus.address(), connection.name());
        ASSERT_TRUE(upower->isReady()) << "the UPower stand-in did not start";
    }

    static platform::sim::SimPlatform::Options busOptions(const QString& connectionName) {
        platform::sim::SimPlatform::Options options;
        options.powerBus = connectionName;
        return options;
    }

    varomint::BatteryWidgetContent* tile() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == u"program-battery"_s && view->isVisible())
                return view->findChild<varomint::BatteryWidgetContent*>();
        return nullptr;
    }

    // Drives the bus and the simulated desktop until the tile shows `texts`.
    bool tileShows(const QStringList& texts) {
        return varomint::test::pumpUntil(
            [&] {
                varomint::BatteryWidgetContent* t = tile();
                return t && t->texts() == texts;
            },
            [this] {
                sim.exec().runUntilIdle();
                sim.processQtEvents();
            });
    }

    std::unique_ptr<UPowerMock> upower;
};

TEST_F(BatteryWidgetProgramTest, TheTileFollowsTheBatteryAsItChargesAndDischarges) {
    launch();
    sim.exec().advance(2s);
    settle();
    varomint::BatteryWidgetContent* battery = tile();
    ASSERT_TRUE(battery);
    EXPECT_EQ(battery->layout(), varomint::BatteryWidgetContent::Layout::row);
    // A desktop without a battery: the tile says so, with no empty battery drawn.
    EXPECT_EQ(battery->texts(), QStringList({"No Battery"}));
    EXPECT_FALSE(battery->reading().isPresent);
    EXPECT_EQ(battery->findChild<varomint::BatteryIcon*>(), nullptr);
    savePicture(*battery, u"varomint-battery-program-none"_s);

    ASSERT_TRUE(upower->setBattery(UPowerMock::kDischarging, 42.0, 125 * 60, 0));
    EXPECT_TRUE(tileShows({"42", "2:05", "remaining"})) << battery->texts().join(u'|').toStdString();

    ASSERT_TRUE(upower->setBattery(UPowerMock::kCharging, 43.0, 0, 45 * 60));
    EXPECT_TRUE(tileShows({"43", "45m", "until full"})) << tile()->texts().join(u'|').toStdString();
    EXPECT_TRUE(tile()->reading().isCharging);

    ASSERT_TRUE(upower->set(u"TimeToFull"_s, QVariant::fromValue(qint64(0))));
    EXPECT_TRUE(tileShows({"43", "43%", "Charging"})) << tile()->texts().join(u'|').toStdString();

    ASSERT_TRUE(upower->setBattery(UPowerMock::kDischarging, 15.0, 20 * 60, 0));
    EXPECT_TRUE(tileShows({"15", "20m", "remaining"})) << tile()->texts().join(u'|').toStdString();
    EXPECT_EQ(tile()->findChild<varomint::BatteryIcon*>()->reading().symbolName(), u"battery.25"_s);
    savePicture(*tile(), u"varomint-battery-program-tile"_s);

    // The battery goes: the tile says there is none again.
    ASSERT_TRUE(upower->set(u"IsPresent"_s, false));
    EXPECT_TRUE(tileShows({"No Battery"})) << tile()->texts().join(u'|').toStdString();
}

// A dock below the design size shrinks the tile's page; the tile reads the battery all the same.
TEST_F(BatteryWidgetProgramTest, ATileShrunkBelowTheDesignSizeShowsTheBatteryLevel) {
    set(varomint::SettingsKeys::dockIconSize(), 40.0);
    ASSERT_TRUE(upower->setBattery(UPowerMock::kDischarging, 64.0, 90 * 60, 0));
    launch();
    sim.exec().advance(2s);
    settle();
    ASSERT_TRUE(tile());
    EXPECT_TRUE(tileShows({"64", "1:30", "remaining"})) << tile()->texts().join(u'|').toStdString();
    ASSERT_TRUE(upower->setBattery(UPowerMock::kCharging, 65.0, 0, 20 * 60));
    EXPECT_TRUE(tileShows({"65", "20m", "until full"})) << tile()->texts().join(u'|').toStdString();
    if (varomint::DockContainerView* c = container(mainKey())) savePicture(*c->window(), u"varomint-battery-program-small-dock"_s);
}

}  // namespace
