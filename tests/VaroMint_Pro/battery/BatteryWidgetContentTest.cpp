#include "VaroMint_Pro/systemwidgets/battery/BatteryWidgetContent.h"

#include "fixtures/TestPictures.h"
#include "support/KeptPicture.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimPowerSources.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/systemwidgets/battery/BatteryIcon.h"

#include <QApplication>
#include <QPalette>
#include <QImage>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace varomint {
namespace {

using namespace Qt::StringLiterals;
using Layout = BatteryWidgetContent::Layout;
using platform::Value;
using platform::ValueMap;

TEST(BatteryWidgetLayoutTest, TheLayoutFollowsTheDocksAxisAndStrictRatios) {
    const struct {
        QSizeF size;
        bool vertical;
        Layout layout;
        bool veryWide;
    } cases[] = {
        {{60, 60}, false, Layout::compact, false},
        {{90, 60}, false, Layout::compact, false},  // exactly 1.5
        {{91, 60}, false, Layout::row, false},
        {{150, 60}, false, Layout::row, false},  // exactly 2.5
        {{151, 60}, false, Layout::row, true},
        {{60, 151}, false, Layout::compact, false},  // long across a horizontal dock
        {{60, 91}, true, Layout::column, false},
        {{60, 151}, true, Layout::column, true},
        {{151, 60}, true, Layout::compact, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << (c.vertical ? " vertical" : ""));
        EXPECT_EQ(BatteryWidgetContent::layoutFor(c.size, c.vertical), c.layout);
        EXPECT_EQ(BatteryWidgetContent::isVeryWide(c.size, c.vertical), c.veryWide);
    }
}

class BatteryWidgetContentTest : public ::testing::Test {
protected:
    std::unique_ptr<BatteryWidgetContent> show(QSizeF size, bool vertical = false) {
        auto tile = std::make_unique<BatteryWidgetContent>(size, vertical);
        tile->show();
        sim.exec().runUntilIdle();
        return tile;
    }
    void setBattery(ValueMap description) {
        sim.powerSources().setSources({Value(std::move(description))});
        sim.exec().runUntilIdle();
    }
    static ValueMap battery(int level, bool charging, std::optional<int> toEmpty, std::optional<int> toFull) {
        ValueMap d{{u"Current Capacity"_s, level}, {u"Is Charging"_s, charging}};
        if (toEmpty) d.insert(u"Time to Empty"_s, *toEmpty);
        if (toFull) d.insert(u"Time to Full Charge"_s, *toFull);
        return d;
    }

    platform::test::SimScope sim;
};

TEST_F(BatteryWidgetContentTest, EachLayoutShowsItsTexts) {
    const ValueMap discharging = battery(42, false, 125, std::nullopt);
    const ValueMap charging = battery(80, true, std::nullopt, 25);
    const ValueMap chargingNoTime = battery(80, true, std::nullopt, std::nullopt);
    const ValueMap idle = battery(100, false, std::nullopt, std::nullopt);
    const struct {
        const char* name;
        ValueMap battery;
        QSizeF size;
        bool vertical;
        QStringList texts;
    } cases[] = {
        {"compact with a time", discharging, {60, 60}, false, {"42", "2:05"}},
        {"compact charging without a time", chargingNoTime, {60, 60}, false, {"80", "Charging"}},
        {"compact idle", idle, {60, 60}, false, {"100"}},
        {"row with a time", discharging, {120, 60}, false, {"42", "2:05", "remaining"}},
        {"row charging", charging, {120, 60}, false, {"80", "25m", "until full"}},
        {"row idle", idle, {120, 60}, false, {"100", "100%", "Battery"}},
        {"very wide row with a time", discharging, {200, 60}, false, {"42", "42%", "2:05 remaining"}},
        {"very wide row idle", idle, {200, 60}, false, {"100", "100%", "Battery"}},
        {"column with a time", discharging, {60, 120}, true, {"42", "02", "05"}},
        {"very wide column with a time", charging, {60, 200}, true, {"80", "80%", "00", "25"}},
        {"column idle", chargingNoTime, {60, 200}, true, {"80", "80%"}},
    };
    for (const auto& c : cases) {
        setBattery(c.battery);
        EXPECT_EQ(show(c.size, c.vertical)->texts(), c.texts) << c.name;
    }
}

TEST_F(BatteryWidgetContentTest, ATileOnScreenFollowsChangesAndStopsWhenItLeaves) {
    setBattery(battery(30, false, 90, std::nullopt));
    auto tile = show({60, 60});
    EXPECT_TRUE(tile->isObserving());
    EXPECT_EQ(tile->reading().level, 30);

    sim.powerSources().setCharge(31, true);
    EXPECT_EQ(tile->reading().level, 30);  // delivered on the main queue
    sim.exec().runUntilIdle();
    EXPECT_EQ(tile->reading().level, 31);
    EXPECT_TRUE(tile->reading().isCharging);
    EXPECT_EQ(tile->texts(), QStringList({"31", "Charging"}));

    tile->hide();
    EXPECT_FALSE(tile->isObserving());
    sim.powerSources().setCharge(50, false);
    sim.exec().runUntilIdle();
    EXPECT_EQ(tile->reading().level, 31);

    // Back on screen it reads afresh and subscribes again.
    tile->show();
    sim.exec().runUntilIdle();
    EXPECT_EQ(tile->reading().level, 50);
    EXPECT_TRUE(tile->isObserving());
    EXPECT_EQ(sim.journal().count(u"power.subscribe"_s), 2);
}

TEST_F(BatteryWidgetContentTest, WithoutNotificationsTheTileKeepsWhatItReadWhenShown) {
    sim.powerSources().setSubscriptionsFail(true);
    setBattery(battery(64, false, std::nullopt, std::nullopt));
    auto tile = show({60, 60});
    EXPECT_EQ(tile->reading().level, 64);
    sim.powerSources().setCharge(12, false);
    sim.exec().runUntilIdle();
    EXPECT_EQ(tile->reading().level, 64);
    EXPECT_EQ(tile->findChild<BatteryIcon*>()->reading().symbolName(), u"battery.50"_s);
}

TEST_F(BatteryWidgetContentTest, NoPowerSourceSaysThereIsNoBatteryInEveryLayout) {
    sim.powerSources().setSources({});
    for (const auto& [size, vertical] : {std::pair{QSizeF(56, 56), false}, std::pair{QSizeF(120, 60), false},
                                         std::pair{QSizeF(56, 112), true}}) {
        auto tile = show(size, vertical);
        EXPECT_EQ(tile->reading(), BatteryReading{});
        EXPECT_EQ(tile->texts(), QStringList({"No Battery"}));
        EXPECT_EQ(tile->findChild<BatteryIcon*>(), nullptr) << "no empty battery in red";
    }
}

// Pictures of the tile to look at, in both schemes, kept in the picture folder.
TEST_F(BatteryWidgetContentTest, PicturesOfTheTile) {
    if (varomint::test::pictureFolder().isEmpty()) GTEST_SKIP() << "no VAROMINT_TEST_PICTURES";
    const struct {
        const char* name;
        ValueMap battery;
        QSizeF size;
        bool vertical;
    } cases[] = {
        {"compact-low", battery(8, false, 25, std::nullopt), {56, 56}, false},
        {"compact-charging", battery(45, true, std::nullopt, 70), {56, 56}, false},
        {"compact-full", battery(100, false, std::nullopt, std::nullopt), {56, 56}, false},
        {"wide-orange", battery(27, false, 95, std::nullopt), {112, 56}, false},
        {"verywide-charging", battery(72, true, std::nullopt, 48), {168, 56}, false},
        {"column-charging", battery(55, true, std::nullopt, 125), {56, 112}, true},
        {"verywide-column", battery(90, false, 300, std::nullopt), {56, 168}, true},
    };
    const QPalette original = QApplication::palette();
    for (const bool dark : {false, true}) {
        QPalette palette = original;
        palette.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(236, 236, 236));
        QApplication::setPalette(palette);
        for (const auto& c : cases) {
            setBattery(c.battery);
            auto tile = show(c.size, c.vertical);
            const QImage picture =
                varomint::test::enlargedTestPicture(*tile, 3, dark ? QColor(40, 40, 44) : QColor(236, 236, 240));
            const QString file = QString::fromLatin1(c.name) + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(varomint::test::keepPicture(picture, u"battery-"_s + file));
        }
        sim.powerSources().setSources({});
        for (const auto& [name, size, vertical] : {std::tuple{"compact-none", QSizeF(56, 56), false},
                                                   std::tuple{"wide-none", QSizeF(112, 56), false},
                                                   std::tuple{"column-none", QSizeF(56, 112), true}}) {
            auto tile = show(size, vertical);
            const QImage picture =
                varomint::test::enlargedTestPicture(*tile, 3, dark ? QColor(40, 40, 44) : QColor(236, 236, 240));
            const QString file = QString::fromLatin1(name) + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(varomint::test::keepPicture(picture, u"battery-"_s + file));
        }
    }
    QApplication::setPalette(original);
}

}  // namespace
}  // namespace varomint
