#include "CardFixture.h"

#include "VaroMint_Pro/previews/cards/DragSnapshot.h"
#include "VaroMint_Pro/previews/cards/WindowDragSnapshotAnchorView.h"
#include "VaroMint_Pro/previews/cards/WindowDragSnapshotSource.h"
#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"

#include <QApplication>

namespace previewcards_test {
namespace {

using namespace varomint;

class DragSnapshotTest : public CardTest {};

TEST_F(DragSnapshotTest, RegistryHoldsViewsWeaklyAndSnapshotsFallBackToTheCardSize) {
    auto panel = makePanel({makePreview(1, QStringLiteral("Inbox"))}, cardConfiguration());
    const auto& views = *panel->state().dragSnapshotViews;
    auto view = std::make_unique<QWidget>();
    registerDragSnapshotView(*panel, QStringLiteral("a"), view.get());
    EXPECT_EQ(views.value(QStringLiteral("a")), view.get());
    // Not in a window: no image, the view's size.
    view->resize(100, 60);
    DragSnapshot unplaced = dragSnapshotImage(*panel, QStringLiteral("a"));
    EXPECT_FALSE(unplaced.image);
    EXPECT_EQ(unplaced.size, QSizeF(100, 60));
    // Released: the handle is empty and the placeholder size comes back.
    view.reset();
    EXPECT_TRUE(views.contains(QStringLiteral("a")));
    DragSnapshot released = dragSnapshotImage(*panel, QStringLiteral("a"));
    EXPECT_FALSE(released.image);
    EXPECT_EQ(released.size, QSizeF(240, 150));
    EXPECT_EQ(dragSnapshotImage(*panel, QStringLiteral("unknown")).size, QSizeF(240, 150));
    registerDragSnapshotView(*panel, QStringLiteral("a"), nullptr);
    EXPECT_FALSE(views.contains(QStringLiteral("a")));
}

TEST_F(DragSnapshotTest, SourceReportsOnUpdateAndNothingWhenDismantled) {
    QWidget window;
    window.resize(300, 200);
    auto* card = new QWidget(&window);
    card->setGeometry(10, 10, 120, 80);
    QList<std::pair<QString, QWidget*>> reports;
    auto source = std::make_unique<WindowDragSnapshotSource>(
        QStringLiteral("a"), [&](const QString& id, QWidget* view) { reports.append({id, view}); }, card);
    EXPECT_EQ(source->anchor()->geometry(), card->rect());
    EXPECT_TRUE(source->anchor()->testAttribute(Qt::WA_TransparentForMouseEvents));
    window.show();
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), std::pair(QStringLiteral("a"), static_cast<QWidget*>(source->anchor())));
    reports.clear();
    // Two updates in a row report the same view twice.
    const auto callback = [&](const QString& id, QWidget* view) { reports.append({id, view}); };
    source->update(QStringLiteral("b"), callback);
    source->update(QStringLiteral("b"), callback);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0], reports[1]);
    // Leaving the window reports nothing for the current id.
    card->hide();
    EXPECT_EQ(reports.last(), std::pair(QStringLiteral("b"), static_cast<QWidget*>(nullptr)));
    card->show();
    reports.clear();
    source.reset();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], std::pair(QStringLiteral("b"), static_cast<QWidget*>(nullptr)));
}

TEST_F(DragSnapshotTest, CardRegistersItselfAndIsCapturedAsDrawn) {
    auto panel = makePanel({makePreview(1, QStringLiteral("Inbox"), windowImage({480, 300}))}, cardConfiguration());
    QWidget window;
    window.resize(400, 300);
    auto* card = new WindowPreviewCard(*panel, 0, &window);
    card->move(20, 20);
    window.show();
    const QString id = panel->visiblePreviews()[0].id;
    const DragSnapshot snapshot = dragSnapshotImage(*panel, id);
    ASSERT_TRUE(snapshot.image);
    EXPECT_EQ(snapshot.size, QSizeF(card->size()));
    EXPECT_EQ(snapshot.image->size(), card->size() * window.devicePixelRatio());
    // A card's image shows in the capture (the window's red light, well inside the thumbnail).
    const QImage image = *snapshot.image;
    bool sawColour = false;
    for (int x = 0; x < image.width() && !sawColour; ++x)
        for (int y = 0; y < image.height() && !sawColour; ++y)
            sawColour = image.pixelColor(x, y).blue() > 180 && image.pixelColor(x, y).red() < 120;
    EXPECT_TRUE(sawColour);

    // A card that takes the place of another under the same id keeps its entry when the old one goes.
    auto* replacement = new WindowPreviewCard(*panel, 0, &window);
    replacement->show();
    delete card;
    const QPointer<QWidget> kept = panel->state().dragSnapshotViews->value(id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parentWidget(), replacement);
    delete replacement;
    EXPECT_FALSE(panel->state().dragSnapshotViews->contains(id));
}

}  // namespace
}  // namespace previewcards_test
