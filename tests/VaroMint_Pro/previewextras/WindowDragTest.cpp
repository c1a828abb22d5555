#include "VaroMint_Pro/previews/drag/CardDragHandlers.h"

#include "Platform/sim/SimInput.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/drag/WindowDragController.h"
#include "VaroMint_Pro/previews/drag/WindowDragPreviewPanel.h"
#include "VaroMint_Pro/previews/drag/WindowDragPreviewView.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewCoordinator.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace previews_test;
using varomint::CardDragEnvironment;
using varomint::PanelCoordinator;
using varomint::WindowDragPreviewPanel;
using varomint::WindowFullSizePreviewCoordinator;

inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

WindowPreview previewOf(qint64 windowId) {
    WindowPreview preview;
    preview.windowId = windowId;
    preview.id = WindowPreview::makeID(QStringLiteral("com.apple.mail"), windowId);
    return preview;
}

// The fixture desk with tracking on and a preview panel of Mail's windows; the pointer is the
// simulated one.
class WindowDragTest : public PreviewServiceTest {
protected:
    WindowDragTest() {
        startSettled();
        varomint::WindowPreviewPanelInputs inputs;
        inputs.varoMintService = &svc();
        inputs.configuration.cardWidth = 200;
        inputs.sourcePreviews = QList<WindowPreview>{previewOf(kInbox), previewOf(kStartPage)};
        varomint::WindowPreviewPanelCallbacks callbacks;
        callbacks.onDismiss = [this] { ++dismissals; };
        panel = std::make_unique<varomint::WindowPreviewPanelContent>(inputs, callbacks);
        environment.platform = &sim.platform();
        environment.panels = &panels;
        environment.fullSizePreview = &fullSize;
    }

    void pointerTo(QPointF point) { sim.input().moveTo(point); }
    varomint::WindowDragController* controller() { return panel->state().activeWindowDragController.get(); }
    QRectF dragPanelFrame() { return sim.platform().ownWindows().frame(controller()->dragPanel()); }
    QRectF windowFrame(quint32 id) { return sim.desktop().window(id).value().frame; }

    PanelCoordinator panels{screenMemory};
    WindowFullSizePreviewCoordinator fullSize{sim.platform(), WindowFullSizePreviewCoordinator::facadeLookup(facade()), &panels};
    std::unique_ptr<varomint::WindowPreviewPanelContent> panel;
    CardDragEnvironment environment;
    int dismissals = 0;
};

TEST_F(WindowDragTest, ADroppedCardMovesItsWindowToThePointer) {
    pointerTo({400, 500});
    varomint::handleCardDragChanged(*panel, previewOf(kInbox), 18, environment);
    ASSERT_NE(controller(), nullptr);
    EXPECT_TRUE(controller()->isDragging());
    EXPECT_EQ(controller()->draggedWindowId(), kInbox);
    EXPECT_TRUE(panels.isWindowDragActive);
    // Without a registered card view: the placeholder, card width by 0.625 of it, top-left at the pointer.
    EXPECT_EQ(dragPanelFrame(), QRectF(400, 375, 200, 125));
    EXPECT_FALSE(controller()->dragPanel()->view().image());
    const auto attributes = sim.platform().ownWindows().attributes(controller()->dragPanel());
    EXPECT_EQ(attributes.level, 1000);
    EXPECT_EQ(attributes.collectionBehavior, 345u);
    EXPECT_TRUE(attributes.ignoresMouseEvents);
    EXPECT_FALSE(attributes.canBecomeKey);

    pointerTo({520, 610});
    varomint::handleCardDragChanged(*panel, previewOf(kInbox), 18, environment);
    EXPECT_EQ(dragPanelFrame().topLeft(), QPointF(520, 485));

    varomint::handleCardDragEnded(*panel, previewOf(kInbox).id, environment);
    EXPECT_EQ(panel->state().activeWindowDragController, nullptr);
    EXPECT_FALSE(panel->state().draggingPreviewId);
    EXPECT_FALSE(panels.isWindowDragActive);
    EXPECT_EQ(dismissals, 1);
    advance(2s);
    // The top-left corner lands at the release point: (520, 610) from the bottom of a 900-point display.
    EXPECT_EQ(windowFrame(kInbox).topLeft(), QPointF(520, 290));
}

TEST_F(WindowDragTest, ADropOnTheSecondDisplayMovesTheWindowThere) {
    pointerTo({400, 500});
    varomint::handleCardDragChanged(*panel, previewOf(kInbox), 18, environment);
    // The second display lies right of the first, its top level with the first's.
    pointerTo({1600, 700});
    varomint::handleCardDragEnded(*panel, previewOf(kInbox).id, environment);
    advance(2s);
    EXPECT_EQ(windowFrame(kInbox).topLeft(), QPointF(1600, 200));
}

TEST_F(WindowDragTest, WhileOneCardIsDraggedAnotherDoesNothing) {
    pointerTo({400, 500});
    varomint::handleCardDragChanged(*panel, previewOf(kInbox), 18, environment);
    varomint::WindowDragController* first = controller();
    const QRectF before = dragPanelFrame();
    pointerTo({700, 700});
    varomint::handleCardDragChanged(*panel, previewOf(kStartPage), 18, environment);
    EXPECT_EQ(controller(), first);
    EXPECT_EQ(dragPanelFrame(), before);
    // The other card's end is not this drag's end.
    varomint::handleCardDragEnded(*panel, previewOf(kStartPage).id, environment);
    EXPECT_EQ(controller(), first);
    EXPECT_EQ(dismissals, 0);
}

TEST_F(WindowDragTest, APlaceholderDragMovesNothingButStillDismisses) {
    const QRectF before = windowFrame(kInbox);
    WindowPreview placeholder = previewOf(-kMail);
    pointerTo({400, 500});
    varomint::handleCardDragChanged(*panel, placeholder, 18, environment);
    pointerTo({100, 100});
    varomint::handleCardDragEnded(*panel, placeholder.id, environment);
    advance(2s);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(windowFrame(kInbox), before);
}

TEST_F(WindowDragTest, TheSnapshotFadesInAndOutAtTheGlobalSpeed) {
    set(K::globalAnimationSpeed(), 2.0);
    pointerTo({400, 500});
    varomint::handleCardDragChanged(*panel, previewOf(kInbox), 18, environment);
    WindowDragPreviewPanel* snapshot = controller()->dragPanel();
    EXPECT_EQ(snapshot->windowOpacity(), 0.0);
    advance(30ms);
    EXPECT_GT(snapshot->windowOpacity(), 0.0);
    EXPECT_LT(snapshot->windowOpacity(), 1.0);
    advance(40ms);  // 0.12 s at twice the speed
    EXPECT_EQ(snapshot->windowOpacity(), 1.0);
    QPointer<WindowDragPreviewPanel> watched(snapshot);
    varomint::handleCardDragEnded(*panel, previewOf(kInbox).id, environment);
    ASSERT_TRUE(watched);
    EXPECT_TRUE(sim.platform().ownWindows().isVisible(watched));
    advance(120ms);  // 0.14 s at twice the speed, and the frame that ends it
    sim.processQtEvents();
    EXPECT_FALSE(watched && sim.platform().ownWindows().isVisible(watched));
}

TEST_F(WindowDragTest, ASnapshotWhoseFadeNeverEndsIsReleasedWithTheQueue) {
    pointerTo({400, 500});
    varomint::handleCardDragChanged(*panel, previewOf(kInbox), 18, environment);
    advance(200ms);
    QPointer<WindowDragPreviewPanel> watched(controller()->dragPanel());
    varomint::handleCardDragEnded(*panel, previewOf(kInbox).id, environment);
    advance(30ms);
    ASSERT_TRUE(watched) << "still fading";
    // The main queue stops before the fade's last frame, as at quit.
    sim.exec().shutdown();
    EXPECT_FALSE(watched);
}

TEST_F(WindowDragTest, AtTopSpeedTheSnapshotAppearsAtOnce) {
    set(K::globalAnimationSpeed(), 4.0);
    pointerTo({400, 500});
    varomint::handleCardDragChanged(*panel, previewOf(kInbox), 18, environment);
    EXPECT_EQ(controller()->dragPanel()->windowOpacity(), 1.0);
}

TEST_F(WindowDragTest, TheCardsRegisteredViewIsTheSnapshot) {
    QWidget window;
    window.resize(300, 200);
    auto* card = new QWidget(&window);
    card->setGeometry(20, 30, 180, 120);
    card->setAutoFillBackground(true);
    QPalette palette = card->palette();
    palette.setColor(QPalette::Window, Qt::darkCyan);
    card->setPalette(palette);
    window.show();
    sim.processQtEvents();
    panel->state().dragSnapshotViews->insert(previewOf(kInbox).id, card);
    pointerTo({400, 500});
    varomint::handleCardDragChanged(*panel, previewOf(kInbox), 18, environment);
    const auto& image = controller()->dragPanel()->view().image();
    ASSERT_TRUE(image);
    EXPECT_EQ(dragPanelFrame().size(), QSizeF(180, 120));
    EXPECT_EQ(image->pixelColor(90, 60), QColor(Qt::darkCyan));
}

TEST_F(WindowDragTest, ThePanelGoingAwayEndsTheDragWithoutMoving) {
    const QRectF before = windowFrame(kInbox);
    pointerTo({400, 500});
    varomint::handleCardDragChanged(*panel, previewOf(kInbox), 18, environment);
    varomint::tearDownCardDrag(*panel, environment);
    EXPECT_EQ(panel->state().activeWindowDragController, nullptr);
    EXPECT_FALSE(panels.isWindowDragActive);
    advance(2s);
    EXPECT_EQ(windowFrame(kInbox), before);
    EXPECT_EQ(dismissals, 0);
}

TEST_F(WindowDragTest, TheGestureBeginsOnlyAfterEightPoints) {
    QWidget card;
    card.resize(200, 125);
    new varomint::CardDragGesture(*panel, &card, previewOf(kInbox), 18, environment);
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&card, &event);
    };
    pointerTo({400, 500});
    send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton);
    send(QEvent::MouseMove, {55, 55}, Qt::LeftButton);  // about 7 points
    EXPECT_EQ(controller(), nullptr);
    send(QEvent::MouseMove, {58, 50}, Qt::LeftButton);
    EXPECT_NE(controller(), nullptr);
    send(QEvent::MouseButtonRelease, {58, 50}, Qt::NoButton);
    EXPECT_EQ(controller(), nullptr);
    EXPECT_EQ(dismissals, 1);
}

TEST(WindowDragPreviewViewTest, RendersTheSnapshotAndThePlaceholder) {
    platform::test::SimScope sim;
    QImage snapshot(200, 125, QImage::Format_ARGB32);
    snapshot.fill(QColor(70, 130, 180));
    {
        QPainter painter(&snapshot);
        painter.fillRect(QRect(0, 0, 200, 22), QColor(230, 230, 235));
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, 200, 22), Qt::AlignCenter, QStringLiteral("Inbox"));
    }
    varomint::WindowDragPreviewView withImage(snapshot, 18);
    varomint::WindowDragPreviewView placeholder(std::nullopt, 18);
    QImage sheet(440, 145, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(120, 120, 120));
    for (auto* view : {&withImage, &placeholder}) view->resize(200, 125);
    withImage.render(&sheet, QPoint(10, 10));
    placeholder.render(&sheet, QPoint(230, 10));
    // The corners are clipped, the middle drawn.
    EXPECT_EQ(sheet.pixelColor(11, 11), QColor(120, 120, 120));
    EXPECT_EQ(sheet.pixelColor(110, 100), QColor(70, 130, 180));
    EXPECT_NE(sheet.pixelColor(330, 72), QColor(120, 120, 120));
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
        sheet.save(dir + QStringLiteral("/drag-preview.png"));
}

}  // namespace
