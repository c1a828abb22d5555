#include "DockProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollOverlay.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/filetray/footer/AirDropZone.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPageView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"
#include "VaroMint_Pro/filetray/footer/FooterZonePagedContentView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneRunningAppsView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSection.h"
#include "VaroMint_Pro/filetray/footer/ShelfPageIndicatorView.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include "Platform/sim/SimInput.h"
#include "support/PointerEvents.h"

#include <QImage>
#include <QUuid>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;
using Page = varomint::FooterZonePageKind;

namespace {

// The program on the desk; the second tier opens as a user opens it, by wheel notches over the
// dock away from the screen edge.
class FooterZoneProgramTest : public DockProgramTest {
protected:
    varomint::DockContainerView& dock() { return *container(mainKey()); }
    varomint::DockRootView* root() { return dock().findChild<varomint::DockRootView*>(); }
    varomint::DockExpansionController& expansion() { return *dock().services().expansionController; }
    varomint::FooterZoneExpansionView& footer() { return *root()->footerZone(); }
    varomint::FooterZonePagedContentView* paged() { return footer().pagedContent(); }
    QRect rowRect() { return static_cast<QWidget*>(root()->row())->geometry(); }
    varomint::DockWindow& window() { return *qobject_cast<varomint::DockWindow*>(dock().window()); }

    void wheelOpen() {
        const QRect row = rowRect();
        const QPointF at = root()->mapTo(dock().window(), QPointF(row.center()));
        for (int i = 0; i < 4; ++i) {
            pointer::wheelInWindow(*dock().window(), at, QPoint(0, 120));
        }
        sim.exec().advance(1s);
        settle();
    }
    void clickIndicator() {
        varomint::ShelfPageIndicatorView* indicator = paged()->indicator();
        ASSERT_TRUE(indicator);
        const QPointF at = indicator->mapTo(dock().window(), QPointF(indicator->tileRect().center()));
        send(dock(), QEvent::MouseMove, at);
        sim.exec().advance(50ms);
        send(dock(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sim.exec().advance(50ms);
        send(dock(), QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
        sim.exec().advance(1s);
        settle();
    }
    void restart() {
        sim.platform().application().terminate();
        delegate.reset();
        launch();
    }
};

TEST_F(FooterZoneProgramTest, WheelNotchesOpenTheFooterZoneBelowTheRowWithTheFileTrayPage) {
    launch();
    ASSERT_TRUE(root());
    ASSERT_TRUE(root()->footerZone());
    const QSize closed = root()->size();
    const QRect rowClosed = rowRect();
    EXPECT_FALSE(footer().isVisible());
    EXPECT_FALSE(paged()) << "a closed zone holds no pages";

    wheelOpen();
    ASSERT_EQ(expansion().state(), varomint::DockExpansionState::superExpanded);
    ASSERT_TRUE(paged());
    EXPECT_TRUE(footer().isVisible());
    EXPECT_EQ(footer().expansion().revealProgress(), 1);
    // The dock grows by the zone and its seam toward the screen edge; the row stays where it was.
    EXPECT_EQ(root()->size().height(), closed.height() + 81 + 5);
    EXPECT_EQ(rowRect().topLeft(), rowClosed.topLeft());
    EXPECT_GE(footer().geometry().top(), rowRect().top() + int(root()->row()->shownSize().height()));
    EXPECT_EQ(paged()->shownPage(), Page::fileTray);
    EXPECT_TRUE(qobject_cast<varomint::FileTrayPageView*>(paged()->pageView()));
    ASSERT_TRUE(paged()->indicator()) << "both pages are offered by default";
    // The open tier takes the window's clicks beyond the row.
    EXPECT_FALSE(window().mouseTracker().restrictsHitTestToRect);
    // The whole dock fits its window.
    EXPECT_TRUE(QRect(QPoint(), dock().window()->size()).contains(footer().mapTo(dock().window(), footer().rect().bottomRight())));
    varomint::test::keepPicture(*dock().window(), QStringLiteral("footer-open"));
}

TEST_F(FooterZoneProgramTest, TheIndicatorPagesBetweenTrayAndOpenAppsTheLastPageIsKeptAndCollapsingClosesTheZone) {
    launch();
    wheelOpen();
    ASSERT_TRUE(paged());
    clickIndicator();
    ASSERT_EQ(paged()->shownPage(), Page::runningApps);
    auto* section = qobject_cast<varomint::FooterZoneSection*>(paged()->pageView());
    ASSERT_TRUE(section);
    EXPECT_EQ(section->title(), QStringLiteral("Open Apps"));
    EXPECT_TRUE(qobject_cast<varomint::FooterZoneRunningAppsView*>(section->content()));
    EXPECT_EQ(get(K::footerZoneLastOpenedPage()), Page::runningApps);
    varomint::test::keepPicture(*dock().window(), QStringLiteral("footer-openapps"));
    clickIndicator();
    EXPECT_EQ(paged()->shownPage(), Page::fileTray);
    clickIndicator();
    EXPECT_EQ(paged()->shownPage(), Page::runningApps);

    // Collapsing clears the tray's selection and takes the zone away once it has closed.
    varomint::FileTrayState& tray = *dock().services().fileTrayState;
    tray.toggleSelection(QUuid::createUuid());
    ASSERT_FALSE(tray.selectedFileIds().isEmpty());
    const int open = root()->size().height();
    expansion().collapse();
    EXPECT_TRUE(tray.selectedFileIds().isEmpty());
    sim.exec().advance(1s);
    settle();
    EXPECT_FALSE(footer().isVisible());
    EXPECT_FALSE(paged());
    EXPECT_EQ(root()->size().height(), open - 86);

    restart();
    wheelOpen();
    ASSERT_TRUE(paged());
    EXPECT_EQ(paged()->shownPage(), Page::runningApps) << "the page last gone to comes back after a restart";
}

TEST_F(FooterZoneProgramTest, ScrollingOverTheIndicatorOpensItsPickerAndKeepsTheTierOpen) {
    launch();
    wheelOpen();
    ASSERT_TRUE(paged());
    varomint::ShelfPageIndicatorView* indicator = paged()->indicator();
    ASSERT_TRUE(indicator);
    const QPointF at = indicator->mapTo(dock().window(), QPointF(indicator->tileRect().center()));
    const std::optional<QRectF> onScreen = root()->inputs().frameRegistry->screenFrame(QStringLiteral("shelfPageIndicator"));
    ASSERT_TRUE(onScreen) << "the indicator registers its frame for the picker's anchor";
    sim.input().moveTo(onScreen->center());
    // The pointer's hover on the tile, as its hover delays hand it over.
    indicator->activateHover();
    ASSERT_TRUE(indicator->pager().isRegistered());
    pointer::wheelInWindow(*dock().window(), at, QPoint(0, -120));
    settle();
    EXPECT_EQ(panels().currentlyDisplayedID(),
              std::optional(QStringLiteral("shelfPageIndicator-pagedPicker")));
    EXPECT_EQ(expansion().state(), varomint::DockExpansionState::superExpanded)
        << "the indicator takes the scroll, not the tier";
}

TEST_F(FooterZoneProgramTest, OnALeftDockTheZoneOpensBesideTheRowTowardTheScreenEdge) {
    set(K::dockPosition(), varomint::DockPosition::left);
    launch();
    sim.exec().advance(1s);
    settle();
    const QRect rowClosed = rowRect();
    const QSize closed = root()->sizeHint();
    expansion().expand();
    sim.exec().advance(1s);
    settle();
    ASSERT_TRUE(paged());
    EXPECT_EQ(root()->sizeHint().width(), closed.width() + 56 + 5);
    EXPECT_EQ(root()->sizeHint().height(), closed.height());
    EXPECT_EQ(footer().geometry().left(), 5);
    EXPECT_EQ(footer().geometry().width(), 56 + 5);
    EXPECT_EQ(rowRect().left(), rowClosed.left() + 56 + 5) << "the row moves away from the edge by the zone";
    ASSERT_TRUE(paged()->indicator());
    EXPECT_LT(paged()->indicator()->geometry().top(), paged()->pageView()->geometry().top());
    varomint::test::keepPicture(*dock().window(), QStringLiteral("footer-left"));
}

// The file tray page's sections, the AirDrop zone's card included, lie inside the zone on every
// edge, the indicator's slot before them.
class FooterZoneEdgeProgramTest : public FooterZoneProgramTest,
                                  public ::testing::WithParamInterface<varomint::DockPosition> {};

TEST_P(FooterZoneEdgeProgramTest, EveryFileTraySectionFitsInsideTheOpenZone) {
    set(K::dockPosition(), GetParam());
    launch();
    sim.exec().advance(1s);
    settle();
    expansion().expand();
    sim.exec().advance(1s);
    settle();
    ASSERT_TRUE(paged());
    auto* page = qobject_cast<varomint::FileTrayPageView*>(paged()->pageView());
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->airDropZone());
    const QRect zone = paged()->rect();
    const auto inZone = [this](const QWidget* w) { return QRect(w->mapTo(paged(), QPoint()), w->size()); };
    ASSERT_TRUE(paged()->indicator());
    EXPECT_FALSE(inZone(paged()->indicator()).intersects(inZone(page->sections().first())))
        << "the indicator's slot lies before the first section";
    for (const QWidget* section : page->sections())
        EXPECT_TRUE(zone.contains(inZone(section))) << inZone(section).x() << "," << inZone(section).y() << " "
                                                    << inZone(section).width() << "x" << inZone(section).height();
    EXPECT_TRUE(zone.contains(inZone(page->airDropZone())));
    varomint::test::keepPicture(*dock().window(), QStringLiteral("footer-zone-%1").arg(int(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Edges, FooterZoneEdgeProgramTest,
                         ::testing::Values(varomint::DockPosition::left, varomint::DockPosition::right,
                                           varomint::DockPosition::bottom, varomint::DockPosition::top));

TEST_F(FooterZoneProgramTest, OnASideDockWheelNotchesOpenTheZoneToo) {
    set(K::dockPosition(), varomint::DockPosition::left);
    launch();
    sim.exec().advance(1s);
    settle();
    wheelOpen();
    EXPECT_EQ(expansion().state(), varomint::DockExpansionState::superExpanded);
    EXPECT_TRUE(paged());
}

TEST_F(FooterZoneProgramTest, WithOnePageConfiguredTheZoneShowsItAloneWithoutAnIndicator) {
    set(K::shelfPageConfiguration(), varomint::ShelfPageConfiguration::openAppsOnly);
    launch();
    wheelOpen();
    ASSERT_TRUE(paged());
    EXPECT_EQ(paged()->shownPage(), Page::runningApps);
    EXPECT_FALSE(paged()->indicator());
}

TEST_F(FooterZoneProgramTest, TurningTheTrayOffWhileOpenCollapsesTheDock) {
    launch();
    wheelOpen();
    ASSERT_EQ(expansion().state(), varomint::DockExpansionState::superExpanded);
    set(K::enableFileTray(), false);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(expansion().state(), varomint::DockExpansionState::expanded);
    EXPECT_FALSE(footer().isVisible());
    wheelOpen();
    EXPECT_EQ(expansion().state(), varomint::DockExpansionState::expanded) << "no second tier without the tray";
}

}  // namespace
