#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewCoordinator.h"

#include "Platform/screens/Screens.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewContent.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewPanel.h"
#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace previews_test;
using varomint::PanelCoordinator;
using varomint::WindowFullSizePreviewCoordinator;

inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

QImage filled(QColor color, QSize size = {80, 50}) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

WindowPreview previewOf(quint32 windowId, std::optional<QImage> image = std::nullopt) {
    WindowPreview preview;
    preview.windowId = windowId;
    preview.id = WindowPreview::makeID(QStringLiteral("B"), windowId);
    preview.image = std::move(image);
    return preview;
}

// The fixture desk with tracking on, the shared panel showing a preview panel, and a
// coordinator of its own that looks windows up through the window library.
class FullSizePreviewTest : public PreviewServiceTest {
protected:
    FullSizePreviewTest() {
        startSettled();
        PanelCoordinator::Show show;
        show.id = QStringLiteral("preview-panel");
        show.anchorRect = {700, 10, 40, 40};
        show.screen = sim.platform().screens().screens().first();
        show.playsHaptic = false;
        show.animated = false;
        panels.show(show, std::make_unique<QWidget>());
        settle();
        sim.processQtEvents();
    }

    bool shown() const { return coordinator.isShown(); }
    QRectF shownFrame() { return sim.platform().ownWindows().frame(coordinator.panel()); }
    const varomint::WindowFullSizePreviewContent* content() {
        return static_cast<varomint::WindowFullSizePreviewPanel*>(coordinator.panel())->content();
    }
    double panelAlpha() const { return panels.window().alphaValue(); }

    PanelCoordinator panels{screenMemory};
    WindowFullSizePreviewCoordinator coordinator{sim.platform(), WindowFullSizePreviewCoordinator::facadeLookup(facade()),
                                                 &panels};
};

TEST_F(FullSizePreviewTest, ShowsTheWindowAtItsPlaceOnceTheDelayHasPassed) {
    coordinator.show(previewOf(kInbox), false, 0.25);
    advance(249ms);
    EXPECT_FALSE(shown());
    advance(1ms);
    ASSERT_TRUE(shown());
    // Inbox lies at (200, 120) in window-server space, 1000 x 640, on a display 900 high.
    EXPECT_EQ(shownFrame(), QRectF(200, 140, 1000, 640));
    EXPECT_FALSE(coordinator.hasPendingTask());
    const auto attributes = sim.platform().ownWindows().attributes(coordinator.panel());
    EXPECT_EQ(attributes.level, 2);
    EXPECT_EQ(attributes.collectionBehavior, 265u);
    EXPECT_TRUE(attributes.ignoresMouseEvents);
}

TEST_F(FullSizePreviewTest, NoDelayShowsAsSoonAsTheWindowIsFound) {
    coordinator.show(previewOf(kShell), false, 0);
    settle();
    ASSERT_TRUE(shown());
    // On the second display, right of the first.
    EXPECT_EQ(shownFrame(), QRectF(1600, 420, 570, 380));
}

TEST_F(FullSizePreviewTest, MovingOverTheCardPostponesAndLeavingItShowsNothing) {
    coordinator.show(previewOf(kInbox), false, 0.25);
    advance(200ms);
    coordinator.show(previewOf(kInbox), false, 0.25);
    advance(200ms);
    EXPECT_FALSE(shown());
    advance(50ms);
    EXPECT_TRUE(shown());

    coordinator.hide();
    coordinator.show(previewOf(kStartPage), false, 0.25);
    advance(100ms);
    coordinator.hide();
    advance(1s);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(coordinator.hasPendingTask());
    EXPECT_FALSE(coordinator.activePreviewID());
}

TEST_F(FullSizePreviewTest, AWindowThatClosedDuringTheDelayShowsNothing) {
    coordinator.show(previewOf(kStartPage), false, 1.0);
    advance(100ms);
    ASSERT_TRUE(sim.desktop().closeWindow(kStartPage));
    advance(3s);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(coordinator.hasPendingTask());
}

TEST_F(FullSizePreviewTest, APlaceholderHidesWhatIsShown) {
    coordinator.show(previewOf(kInbox), false, 0);
    settle();
    ASSERT_TRUE(shown());
    WindowPreview placeholder = previewOf(0);
    placeholder.windowId = -kMail;
    coordinator.show(placeholder, false, 0);
    settle();
    EXPECT_FALSE(shown());
}

TEST_F(FullSizePreviewTest, TheSourcePanelFadesWhileTheImageShowsOnlyWhenAsked) {
    ASSERT_TRUE(panels.currentlyDisplayedID());
    coordinator.show(previewOf(kInbox), false, 0);
    advance(1s);
    EXPECT_EQ(panelAlpha(), 1.0);
    coordinator.hide();

    coordinator.show(previewOf(kInbox), true, 0);
    advance(1s);
    EXPECT_NEAR(panelAlpha(), 0.25, 0.01);
    // Another card's image replaces it; the panel stays faded, and comes back on hide.
    coordinator.show(previewOf(kStartPage), true, 0);
    advance(1s);
    EXPECT_NEAR(panelAlpha(), 0.25, 0.01);
    coordinator.hide();
    advance(1s);
    EXPECT_NEAR(panelAlpha(), 1.0, 0.01);
    EXPECT_FALSE(coordinator.didDimSourcePanel());
}

// Windows as a lookup of the test's own gives them.
class FullSizeFrameTest : public ::testing::Test {
protected:
    static platform::Task<std::optional<quellarix::CapturedWindow>> lookUp(FullSizeFrameTest* test, quint32 id) {
        if (id != test->window.id) co_return std::nullopt;
        co_return test->window;
    }

    platform::test::SimScope sim{"two-displays"};
    quellarix::CapturedWindow window;
    WindowFullSizePreviewCoordinator coordinator{
        sim.platform(), [this](quint32 id) { return lookUp(this, id); }, nullptr};
};

TEST_F(FullSizeFrameTest, WithoutACachedCaptureTheCardImageShowsAtTheRecordedBounds) {
    window.id = 4711;
    window.bounds = {100, 50, 400, 300};  // no accessibility element: its size reads as none
    const double mainHeight = sim.platform().screens().displayBounds(sim.platform().screens().mainDisplayID()).height();
    coordinator.show(previewOf(4711, filled(Qt::green)), false, 0);
    sim.exec().runUntilIdle();
    ASSERT_TRUE(coordinator.isShown());
    EXPECT_EQ(sim.platform().ownWindows().frame(coordinator.panel()), QRectF(100, mainHeight - 350, 400, 300));
    const auto* content = static_cast<varomint::WindowFullSizePreviewPanel*>(coordinator.panel())->content();
    ASSERT_TRUE(content->image());
    EXPECT_EQ(content->image()->pixelColor(0, 0), QColor(Qt::green));

    window.cachedPreview = filled(Qt::blue);
    coordinator.show(previewOf(4711, filled(Qt::green)), false, 0);
    sim.exec().runUntilIdle();
    content = static_cast<varomint::WindowFullSizePreviewPanel*>(coordinator.panel())->content();
    EXPECT_EQ(content->image()->pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(FullSizeFrameTest, AWindowWithoutAFrameShowsNothing) {
    window.id = 4711;
    coordinator.show(previewOf(4711, filled(Qt::green)), false, 0);
    sim.exec().runUntilIdle();
    EXPECT_FALSE(coordinator.isShown());
    EXPECT_FALSE(coordinator.hasPendingTask());
}

TEST(FullSizeContentTest, TheImageKeepsTheWindowsAspectCentred) {
    EXPECT_EQ(varomint::WindowFullSizePreviewContent::imageRect({1000, 500}, {0, 0, 1000, 1000}),
              QRectF(0, 250, 1000, 500));
    EXPECT_EQ(varomint::WindowFullSizePreviewContent::imageRect({400, 300}, {0, 0, 400, 300}), QRectF(0, 0, 400, 300));
}

}  // namespace
