// The running program's dock row as a user meets it: the running section comes and goes on the
// dock's spring, and a minimized window's own tile magnifies with the dock, stays put while the
// other tiles change and always tells its window's name.

#include "DockProgramFixture.h"

#include "VaroMint_Pro/dock/groups/DockHandoffIcon.h"
#include "VaroMint_Pro/dock/groups/MinimizedWindowFadeIn.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockTile.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/ui/Crossfade.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/sim/Desktop.h"
#include "support/PointerEvents.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

class DockRowTilesProgramTest : public DockProgramTest {
protected:
    void advance(platform::Duration d) {
        for (auto t = platform::Duration(0); t < d; t += 10ms) {
            sim.exec().advance(10ms);
            sim.processQtEvents();
        }
    }
    static varomint::DockRootView* dock() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                for (auto* view : w->findChildren<varomint::DockRootView*>())
                    if (view->isVisible()) return view;
        return nullptr;
    }
};

// Turned off and on, the running section leaves and comes back on a spring of its own; at the
// speed that skips animations the row changes at once.
TEST_F(DockRowTilesProgramTest, TheRunningSectionComesAndGoesOnItsSpring) {
    struct Case {
        const char* name;
        double speed;
        bool animates;
    };
    set(K::showRunningApps(), true);
    launch();
    advance(2s);
    varomint::DockRootView* view = dock();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->inputs().settings.showRunningApps);
    ASSERT_FALSE(view->row()->change().isRunning());
    for (const Case c : {Case{"normal speed", 1, true}, Case{"animations skipped", 4, false}}) {
        SCOPED_TRACE(c.name);
        set(K::globalAnimationSpeed(), c.speed);
        advance(100ms);
        for (const bool shown : {false, true}) {
            SCOPED_TRACE(shown ? "off to on" : "on to off");
            set(K::showRunningApps(), shown);
            for (int i = 0; i < 20 && view->inputs().settings.showRunningApps != shown; ++i) advance(10ms);
            ASSERT_EQ(view->inputs().settings.showRunningApps, shown);
            EXPECT_EQ(view->row()->change().isRunning(), c.animates);
            if (c.animates) {
                EXPECT_LT(view->row()->change().progress(), 1);
            }
            advance(1500ms);
            EXPECT_FALSE(view->row()->change().isRunning()) << "at rest";
        }
    }
}

// Mail's minimized draft has a tile of its own: in a magnification container that magnifies
// it, the same tile (its picture faded in once) while another application quits, and its name
// shown on hover though the dock's tooltips are off.
TEST_F(DockRowTilesProgramTest, AMinimizedWindowsTileMagnifiesStaysAndAlwaysTellsItsName) {
    set(K::showAppLessMinimizedWindows(), true);
    set(K::surfaceAllMinimizedWindows(), true);
    set(K::enableMagnification(), true);
    set(K::magnificationScale(), 1.6);
    set(K::enableTooltips(), false);
    launch();
    advance(3s);
    varomint::DockRootView* view = dock();
    ASSERT_NE(view, nullptr);
    const QString id = QStringLiteral("win:902");
    auto* container = qobject_cast<varomint::MagnificationContainer*>(view->row()->tile(id));
    ASSERT_NE(container, nullptr) << "the tile is hosted for magnification";
    EXPECT_TRUE(container->config().magnifies);
    EXPECT_DOUBLE_EQ(container->config().contentsScaleBoost, 1.6);
    QPointer<varomint::DockTile> tile = qobject_cast<varomint::DockTile*>(varomint::MagnificationContainer::contentOf(container));
    ASSERT_TRUE(tile) << "the light tile of a dock item that is no application";
    EXPECT_EQ(tile->fields().name, QStringLiteral("Draft"));
    auto* fade = tile->findChild<varomint::MinimizedWindowFadeIn*>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->opacity(), 1) << "faded in";

    // Another application quits: the row changes, the window's tile stays as it is.
    ASSERT_TRUE(sim.desktop().terminateApplication(655));
    advance(2s);
    ASSERT_TRUE(tile) << "kept across the row's update";
    EXPECT_EQ(view->row()->tile(id), container);
    EXPECT_EQ(fade->opacity(), 1) << "its fade-in does not start over";

    std::optional<varomint::TooltipData> shownTooltip;
    QObject::connect(view, &varomint::DockView::tooltipChanged, view,
            [&shownTooltip](const std::optional<varomint::TooltipData>& t) { shownTooltip = t; });
    pointer::enter(*tile, QPointF(5, 5));
    sim.processQtEvents();
    ASSERT_TRUE(shownTooltip.has_value()) << "the dock shows the window's name";
    EXPECT_EQ(shownTooltip->name, QStringLiteral("Draft"));
    EXPECT_EQ(shownTooltip->anchorId, id);
    savePicture(*view->window(), QStringLiteral("minimized-window-tile"));
}

// An activity offered from another device has its tile, magnified with the dock; when another
// activity takes its place the tile stays and its icon fades over to the new application's.
TEST_F(DockRowTilesProgramTest, TheHandoffTileMagnifiesAndCrossFadesToTheNextActivity) {
    set(K::enableHandoff(), true);
    set(K::enableMagnification(), true);
    set(K::magnificationScale(), 1.5);
    // The applications' bundles, whose icons the tile shows; gone again with the test.
    const QString applications = QDir::homePath() + QStringLiteral("/Applications");
    const bool madeApplications = !QDir(applications).exists();
    struct Bundles {
        QString folder;
        bool made;
        ~Bundles() {
            if (made) {
                QDir(folder).removeRecursively();
                return;
            }
            for (const char* name : {"Safari.app", "Terminal.app"})
                QDir(folder + u'/' + QLatin1String(name)).removeRecursively();
        }
    } bundles{applications, madeApplications};
    for (const char* name : {"Safari.app", "Terminal.app"})
        ASSERT_TRUE(QDir().mkpath(applications + u'/' + QLatin1String(name)));
    launch();
    advance(1s);
    const quint64 first = sim.desktop().addHandoffItem(QStringLiteral("Safari"), QStringLiteral("iPhone"));
    ASSERT_NE(first, 0u);
    advance(2s);
    varomint::DockRootView* view = dock();
    ASSERT_NE(view, nullptr);
    auto* container = qobject_cast<varomint::MagnificationContainer*>(view->row()->tile(varomint::DockHandoffIcon::kTileId));
    ASSERT_NE(container, nullptr) << "the tile is hosted for magnification";
    EXPECT_TRUE(container->config().magnifies);
    EXPECT_DOUBLE_EQ(container->config().contentsScaleBoost, 1.5);
    QPointer<varomint::DockIcon> tile =
        qobject_cast<varomint::DockIcon*>(varomint::MagnificationContainer::contentOf(container));
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->inputs().name.startsWith(QStringLiteral("Safari")));
    const varomint::Crossfade* fade = varomint::DockHandoffIcon::iconCrossfade(*tile);
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(fade->top().has_value()) << "Safari's icon";
    EXPECT_FALSE(fade->isFading()) << "the first activity shows at once";
    const qint64 safariIcon = fade->top()->cacheKey();
    savePicture(*view->window(), QStringLiteral("handoff-tile"));

    ASSERT_NE(sim.desktop().addHandoffItem(QStringLiteral("Terminal"), QStringLiteral("iPad")), 0u);
    advance(1s);
    ASSERT_TRUE(tile && tile->inputs().name.startsWith(QStringLiteral("Safari"))) << "the first activity is shown";
    ASSERT_TRUE(sim.desktop().removeHandoffItem(first));
    bool faded = false;
    for (int i = 0; i < 300 && !faded; ++i) {
        advance(10ms);
        faded = tile && tile->inputs().name.startsWith(QStringLiteral("Terminal")) && fade->isFading();
    }
    ASSERT_TRUE(tile) << "the same tile takes the next activity";
    EXPECT_TRUE(faded) << "its icon fades over";
    EXPECT_EQ(view->row()->tile(varomint::DockHandoffIcon::kTileId), container);
    advance(1s);
    EXPECT_FALSE(fade->isFading());
    EXPECT_FALSE(fade->previous().has_value());
    ASSERT_TRUE(fade->top().has_value());
    EXPECT_NE(fade->top()->cacheKey(), safariIcon) << "Terminal's icon";
}

// With icon styling on, the profile button's own image is a dock icon of the dock's look (its
// card, hover and press), and a click on it opens the button's drawer.
TEST_F(DockRowTilesProgramTest, TheProfileButtonsStyledImageIsADockIconThatOpensItsDrawer) {
    const QString path = QDir::homePath() + QStringLiteral("/profile-icon.png");
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(230, 120, 30));
    ASSERT_TRUE(picture.save(path));
    varomint::DockProfile work = profile("work");
    work.customIconPath = path;
    withProfiles([this, work](varomint::DockProfileManager& profiles) {
        profiles.setProfiles({work, profile("play")});
        profiles.setActiveProfile(work.id);
    });
    set(K::profileButtonIconStyling(), true);
    set(K::compactProfileButton(), true);
    set(K::runningAppIndicatorStyle(), varomint::RunningAppIndicatorStyle::card);
    launch();
    advance(2s);
    varomint::DockRootView* view = dock();
    ASSERT_NE(view, nullptr);
    const QList<varomint::DockProfileButton*> buttons = view->findChildren<varomint::DockProfileButton*>();
    ASSERT_EQ(buttons.size(), 1);
    varomint::DockProfileButton& button = *buttons.front();
    const QList<varomint::DockIcon*> icons = button.findChildren<varomint::DockIcon*>();
    ASSERT_EQ(icons.size(), 1) << "the image is shown by a dock icon";
    varomint::DockIcon& icon = *icons.front();
    EXPECT_TRUE(icon.isVisible());
    EXPECT_EQ(icon.inputs().appearance.indicatorStyle, varomint::RunningAppIndicatorStyle::card);
    EXPECT_EQ(QPointF(icon.geometry().topLeft()), button.tileRect().topLeft()) << "laid on the tile";
    EXPECT_EQ(icon.width(), int(button.tileRect().width()));
    // A full-size tile, which the row gives its full length though the button is compact.
    EXPECT_EQ(button.tileRect().width(), 48);
    EXPECT_GE(button.tileRect().left(), 0) << "inside the button's frame";
    savePicture(*view->window(), QStringLiteral("profile-button-styled"));

    // A click at the icon's centre.
    const QPointF at = QRectF(icon.rect()).center();
    pointer::click(icon, at);
    advance(100ms);
    EXPECT_EQ(panels().currentlyDisplayedID(), QStringLiteral("profileButton"))
        << "the button's drawer opens";
}

}  // namespace
