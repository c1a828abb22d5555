#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/groups/MinimizedWindowFadeIn.h"
#include "VaroMint_Pro/dock/groups/MinimizedWindowThumbnail.h"
#include "VaroMint_Pro/dock/groups/OrphanedWindowIconView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/lists/DockIconListResolver.h"
#include "VaroMint_Pro/dock/view/lists/FacadeDockIconSources.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <gtest/gtest.h>

#include <chrono>

namespace dockgroups_test {
namespace {

using namespace std::chrono_literals;
using quellarix::Quellarix;
using varomint::IconGestureAction;
using varomint::MinimizedWindowThumbnail;
using varomint::OrphanedWindowIconView;
using varomint::OrphanedWindowState;

// The default desktop: Mail (412) has "Inbox" (901) and the minimized "Draft" (902), which the
// system Dock lists as an item of its own.
constexpr qint32 kMail = 412;
constexpr quint32 kInbox = 901;
constexpr quint32 kDraft = 902;

class OrphanedWindowTilesTest : public ::testing::Test {
protected:
    OrphanedWindowTilesTest() {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        facade().setTracksOrphanedMinimizedWindows(true);
        facade().startTracking();
    }
    ~OrphanedWindowTilesTest() override { windowLibrary.reset(); }

    Quellarix& facade() { return windowLibrary(); }
    QList<OrphanedWindowState> orphans(const QSet<qint32>& represented = {}, bool surfaceAll = false) {
        return resolver.resolveOrphanWindows(true, surfaceAll, represented);
    }

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::DockProfileManager profiles{varomint::Defaults::standard()};
    varomint::FacadeDockIconSources sources{facade(), sim.platform(), profiles};
    varomint::DockIconListResolver resolver{sources};
};

TEST_F(OrphanedWindowTilesTest, AMinimizedWindowComesAndGoesWithTheFacadesList) {
    sim.exec().advance(1s);
    const QList<OrphanedWindowState> shown = orphans();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].id, "win:902");
    EXPECT_EQ(shown[0].title, "Draft");
    EXPECT_EQ(shown[0].windowID, kDraft);
    ASSERT_TRUE(shown[0].ownerApplication);
    EXPECT_EQ(shown[0].ownerApplication->processIdentifier(), kMail);
    EXPECT_TRUE(shown[0].previewImage.has_value());

    // Its application shown in the dock keeps it off, unless every minimized window surfaces.
    EXPECT_TRUE(orphans({kMail}).isEmpty());
    EXPECT_EQ(orphans({kMail}, true).size(), 1);

    OrphanedWindowIconView::restoreWindow(facade(), sim.exec().main(), shown[0].id);
    sim.exec().advance(1s);
    EXPECT_TRUE(orphans().isEmpty());
    EXPECT_FALSE(sim.desktop().window(kDraft)->minimized);

    ASSERT_TRUE(sim.desktop().setWindowMinimized(kInbox, true));
    sim.exec().advance(2s);
    EXPECT_EQ(orphans().size(), 1);
    EXPECT_EQ(orphans().value(0).windowID, kInbox);
}

TEST_F(OrphanedWindowTilesTest, AMiddleClickClosesOnlyATrackedWindowAndOnlyWhenTheDockQuitsOrCloses) {
    for (const auto& [action, closes] : {std::pair{IconGestureAction::quit, true}, {IconGestureAction::forceQuit, true},
                                         {IconGestureAction::closeAll, true}, {IconGestureAction::hide, false},
                                         {IconGestureAction::none, false}, {IconGestureAction::minimizeAll, false}})
        EXPECT_EQ(varomint::closesTheWindowOnly(action), closes) << int(action);

    sim.exec().advance(3s);
    platform::spawn(sim.exec().main(), OrphanedWindowIconView::closeWindow(facade(), std::nullopt));
    platform::spawn(sim.exec().main(), OrphanedWindowIconView::closeWindow(facade(), 77'777));
    sim.exec().advance(1s);
    EXPECT_TRUE(sim.desktop().window(kDraft).has_value());
    platform::spawn(sim.exec().main(), OrphanedWindowIconView::closeWindow(facade(), kDraft));
    sim.exec().advance(1s);
    EXPECT_FALSE(sim.desktop().window(kDraft).has_value());
    EXPECT_TRUE(sim.desktop().window(kInbox).has_value());
}

// The window's picture fills the tile but for 0.075 of it on each side.
TEST(OrphanedWindowTileTest, ThePictureIsInsetByItsRatioOnly) {
    const varomint::DockTile::Fields f =
        OrphanedWindowIconView::fields({.id = QStringLiteral("win:1"), .title = QStringLiteral("Draft")}, {.appearance = {.iconSize = 48}});
    const QRectF content = varomint::DockTile::contentRect(f.appearance.iconSize, f.insetRatio);
    EXPECT_NEAR(content.width(), 40.8, 1e-9);
    EXPECT_NEAR(content.height(), 40.8, 1e-9);
}

TEST(MinimizedWindowThumbnailTest, TheBadgeIsClampedAndReachesPastTheCorner) {
    struct Case {
        double iconSize, side, shift, shadowRadius;
    };
    for (const Case c : {Case{30, 16, 2.4, 1.28}, Case{80, 32, 4.8, 2.56}, Case{128, 44, 6.6, 3.52}}) {
        const QRectF space(0, 0, c.iconSize, c.iconSize);
        const auto layout = MinimizedWindowThumbnail::layout(QSizeF(200, 100), space, c.iconSize, true);
        ASSERT_TRUE(layout.badge.has_value());
        EXPECT_DOUBLE_EQ(layout.badge->width(), c.side) << c.iconSize;
        EXPECT_NEAR(layout.badge->right() - space.right(), c.shift, 1e-9) << c.iconSize;
        EXPECT_NEAR(layout.badge->bottom() - space.bottom(), c.shift, 1e-9) << c.iconSize;
        EXPECT_NEAR(layout.badgeShadow.radius, c.shadowRadius, 1e-9) << c.iconSize;
        // The picture keeps its shape, fitted and centred.
        EXPECT_DOUBLE_EQ(layout.image.width(), c.iconSize);
        EXPECT_DOUBLE_EQ(layout.image.height(), c.iconSize / 2);
        EXPECT_DOUBLE_EQ(layout.image.center().y(), space.center().y());
    }
    EXPECT_FALSE(MinimizedWindowThumbnail::layout(QSizeF(10, 10), QRectF(0, 0, 48, 48), 48, false).badge);
}

TEST(MinimizedWindowThumbnailTest, TheTileRestoresOnAClickWithTheWindowsTitle) {
    const OrphanedWindowState state{.id = "win:5", .title = "Notes"};
    const auto fields = OrphanedWindowIconView::fields(state, {.appearance = {.iconSize = 40}});
    EXPECT_EQ(fields.id, "win:5");
    EXPECT_EQ(fields.name, "Notes");
    EXPECT_DOUBLE_EQ(fields.longPressDelay, 0.5);
    EXPECT_TRUE(fields.showsTooltip) << "the name shows whatever the dock's tooltip setting";
}

}  // namespace
}  // namespace dockgroups_test

namespace dockgroups_test {
namespace {

// The picture of a minimized window fades in over 0.25 s once its tile is on screen, on the
// platform clock; at the speed that skips animations it shows at once.
TEST(MinimizedWindowFadeInTest, ThePictureFadesInOverAQuarterSecondOnceTheTileShows) {
    for (const double speed : {1.0, 2.0, 4.0}) {
        platform::test::SimScope sim;
        varomint::test::WindowLibraryOnFirstUse windowLibrary;
        ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), speed));
        QImage preview(40, 30, QImage::Format_ARGB32_Premultiplied);
        preview.fill(Qt::blue);
        const OrphanedWindowState state{.id = "win:7", .title = "Draft", .previewImage = preview};
        std::unique_ptr<varomint::DockTile> tile(
            OrphanedWindowIconView::create(state, {.appearance = {.iconSize = 48}}, windowLibrary(), sim.exec().main()));
        auto* fade = tile->findChild<varomint::MinimizedWindowFadeIn*>();
        ASSERT_NE(fade, nullptr);
        sim.exec().advance(1s);
        EXPECT_EQ(fade->opacity(), 0) << "hidden until it comes on screen";

        tile->show();
        const double duration = speed >= 3.99 ? 0 : 0.25 / speed;
        if (duration > 0) {
            EXPECT_EQ(fade->opacity(), 0) << speed;
            sim.exec().advance(varomint::seconds(duration / 2));
            EXPECT_GT(fade->opacity(), 0.2) << speed;  // frames fall every 1/60 s
            EXPECT_LT(fade->opacity(), 0.8) << speed;
            sim.exec().advance(varomint::seconds(duration / 2 - 0.02));
            EXPECT_LT(fade->opacity(), 1) << speed;
        }
        sim.exec().advance(varomint::seconds(0.05));
        EXPECT_EQ(fade->opacity(), 1) << speed;

        // Shown again later, it stays shown.
        tile->hide();
        tile->show();
        EXPECT_EQ(fade->opacity(), 1) << speed;
        tile.reset();
        windowLibrary.reset();
    }
}

}  // namespace
}  // namespace dockgroups_test
