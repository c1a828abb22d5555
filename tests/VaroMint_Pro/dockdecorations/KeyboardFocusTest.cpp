#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/KeyboardFocusEffect.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/icons/KeyboardFocusableIcon.h"
#include "VaroMint_Pro/dock/icons/KeyboardNavScrollProxy.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

using namespace varomint;

namespace {

struct RecordingScrollProxy : KeyboardNavScrollProxy {
    struct Call {
        QString iconId;
        std::optional<SpringCurve> animation;
    };
    std::vector<Call> calls;
    void scrollToCentre(const QString& iconId, std::optional<SpringCurve> animation) override {
        calls.push_back({iconId, animation});
    }
};

TEST(KeyboardFocusLookTest, TableOfLooks) {
    struct Row {
        const char* what;
        bool active, focused, previewable;
        KeyboardFocusLook look;
    };
    const Row rows[] = {
        {"not active, previewable", false, false, true, {1.0, 1.0, 0}},
        {"not active, not previewable", false, false, false, {1.0, 1.0, 0}},
        {"focused, previewable", true, true, true, {1.0, 1.0, 10}},
        {"focused, not previewable", true, true, false, {1.0, 0.0, 10}},
        {"active, not focused, previewable", true, false, true, {0.7, 1.0, 0}},
        {"active, not focused, not previewable", true, false, false, {0.3, 0.0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(KeyboardFocusLook::of(row.active, row.focused, row.previewable), row.look);
    }
}

TEST(DockNavControllerScreenTest, ActiveScreenComparesDisplaysOnly) {
    DockNavController nav{nullptr};
    EXPECT_FALSE(nav.isActiveScreen(QStringLiteral("A")));  // no screen yet
    nav.setActiveScreen("A");
    EXPECT_TRUE(nav.isActiveScreen(QStringLiteral("A")));  // whether navigation runs is asked apart
    EXPECT_FALSE(nav.isActiveScreen(QStringLiteral("B")));
    EXPECT_FALSE(nav.isActiveScreen(std::nullopt));
    EXPECT_FALSE(nav.isActiveScreen(QString()));
}

// Tiles 0 to 2 of display "A"; the third cannot show previews.
class KeyboardFocusEffectTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    DockNavController nav{nullptr};
    RecordingScrollProxy proxy;
    KeyboardFocusEffect tiles[3] = {{"t0", 0, true, &nav}, {"t1", 1, true, &nav}, {"t2", 2, false, &nav}};

    void SetUp() override {
        for (KeyboardFocusEffect& tile : tiles) {
            tile.setPanelScreen(QStringLiteral("A"));
            tile.setScrollProxy(&proxy);
        }
    }
    std::vector<KeyboardFocusLook> looks() const {
        std::vector<KeyboardFocusLook> out;
        for (const KeyboardFocusEffect& tile : tiles) out.push_back(tile.look());
        return out;
    }
};

TEST_F(KeyboardFocusEffectTest, LooksFollowTheNavigation) {
    using L = KeyboardFocusLook;
    EXPECT_EQ(looks(), (std::vector<L>{{}, {}, {}}));  // navigation off
    nav.setActive(true);
    nav.setActiveScreen("B");
    nav.setFocusIndex(1);
    EXPECT_EQ(looks(), (std::vector<L>{{}, {}, {}}));  // on another display
    nav.setActiveScreen("A");
    nav.setFocusIndex(std::nullopt);  // a focus that goes ends navigation...
    nav.setActive(true);              // ...which may run without one
    EXPECT_EQ(looks(), (std::vector<L>{{0.7, 1, 0}, {0.7, 1, 0}, {0.3, 0, 0}}));  // nothing focused
    nav.setFocusIndex(2);
    EXPECT_EQ(looks(), (std::vector<L>{{0.7, 1, 0}, {0.7, 1, 0}, {1, 0, 10}}));
}

TEST_F(KeyboardFocusEffectTest, FocusMovingOntoATileCentresIt) {
    nav.setActive(true);
    nav.setActiveScreen("A");
    nav.setFocusIndex(1);
    ASSERT_EQ(proxy.calls.size(), 1u);
    EXPECT_EQ(proxy.calls[0].iconId, "t1");
    ASSERT_TRUE(proxy.calls[0].animation);
    EXPECT_DOUBLE_EQ(proxy.calls[0].animation->response(), 0.2);
    EXPECT_DOUBLE_EQ(proxy.calls[0].animation->dampingFraction(), 0.85);
    nav.setFocusIndex(1);  // the value it has
    EXPECT_EQ(proxy.calls.size(), 1u);
    nav.setFocusIndex(std::nullopt);
    EXPECT_EQ(proxy.calls.size(), 1u);
    nav.setFocusIndex(2);
    ASSERT_EQ(proxy.calls.size(), 2u);
    EXPECT_EQ(proxy.calls[1].iconId, "t2");
}

TEST_F(KeyboardFocusEffectTest, NoScrollOnAnotherDisplayOrOutsideAScrollRow) {
    nav.setActive(true);
    nav.setActiveScreen("B");
    nav.setFocusIndex(0);
    EXPECT_TRUE(proxy.calls.empty());
    nav.setActiveScreen("A");
    tiles[1].setScrollProxy(nullptr);
    nav.setFocusIndex(1);
    EXPECT_TRUE(proxy.calls.empty());
    EXPECT_EQ(tiles[1].look().zIndex, 10);  // only the look changes
}

TEST_F(KeyboardFocusEffectTest, ScrollSpringFollowsTheAnimationSpeed) {
    nav.setActive(true);
    nav.setActiveScreen("A");
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 2.0);
    nav.setFocusIndex(0);
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    nav.setFocusIndex(1);
    ASSERT_EQ(proxy.calls.size(), 2u);
    ASSERT_TRUE(proxy.calls[0].animation);
    EXPECT_NEAR(proxy.calls[0].animation->response(), 0.1, 1e-9);
    EXPECT_FALSE(proxy.calls[1].animation);  // centred at once
}

TEST(KeyboardFocusableIconTest, NamesDimsAndStacksItsTile) {
    platform::test::SimScope sim;
    DockNavController nav{nullptr};
    QWidget row;
    auto* first = new QWidget(&row);
    auto* second = new QWidget(&row);
    auto* focusable = new KeyboardFocusableIcon("pinned-a", 0, false, &nav, 48, first);
    new KeyboardFocusableIcon("pinned-b", 1, true, &nav, 48, second);
    EXPECT_EQ(focusable->parent(), first);
    EXPECT_EQ(first->objectName(), "pinned-a");
    const auto look = [](QWidget* tile) { return DockTileLookEffect::of(*tile).look(); };
    EXPECT_EQ(look(first), DockTileLook{});
    nav.setActive(true);
    nav.setActiveScreen("A");
    nav.setFocusIndex(0);
    EXPECT_EQ(look(first), DockTileLook{});  // no screen yet: navigation runs elsewhere
    focusable->effect().setPanelScreen(QStringLiteral("A"));
    EXPECT_EQ(look(first), (DockTileLook{.saturation = 0, .opacity = 1}));
    // Drawn above its neighbour.
    EXPECT_EQ(row.children().indexOf(first), row.children().size() - 1);
}

TEST(DockTileLookEffectTest, LayersCombine) {
    const DockTileLook press{.scale = 0.92, .brightness = -0.03};
    const DockTileLook raise{.scale = 1.15, .shadowOpacity = 0.3, .shadowRadius = 12, .shadowOffsetY = 8};
    const DockTileLook focus{.saturation = 0, .opacity = 0.3};
    const DockTileLook all = DockTileLookEffect::combined(DockTileLookEffect::combined(press, raise), focus);
    EXPECT_DOUBLE_EQ(all.scale, 0.92 * 1.15);
    EXPECT_EQ(all.brightness, -0.03);
    EXPECT_EQ(all.saturation, 0);
    EXPECT_EQ(all.opacity, 0.3);
    EXPECT_EQ(all.shadowRadius, 12);
    EXPECT_EQ(DockTileLookEffect::combined(DockTileLook{}, press), press);
}

TEST(DockTileLookEffectTest, ColoursGreyAndDarken) {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(10, 132, 255, 255));
    DockTileLookEffect::adjustColours(image, 0, 0);
    const QRgb grey = image.pixel(0, 0);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));
    image.setPixel(0, 0, qRgba(200, 200, 200, 255));
    DockTileLookEffect::adjustColours(image, -0.03, 1);
    EXPECT_EQ(qRed(image.pixel(0, 0)), 192);  // 0.03 of the full range lower
}

}  // namespace
