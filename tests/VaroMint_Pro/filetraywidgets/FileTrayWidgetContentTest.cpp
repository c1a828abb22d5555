// The file tray widget's tile: it follows the tray, takes drops into it through the dock's drop
// handling and leaves a tray item dropped back on it where it is.

#include "WidgetsFixture.h"

#include "VaroMint_Pro/filetray/FileTrayItemDrag.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetContent.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/AppearanceAdaptiveIconView.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using namespace varomint;

class FileTrayWidgetContentTest : public WidgetsFixture {
protected:
    std::unique_ptr<FileTrayWidgetContent> tile(QSizeF size, bool isVertical = false) {
        return std::make_unique<FileTrayWidgetContent>(size, isVertical, *state, *expansion, &magnification);
    }
};

TEST_F(FileTrayWidgetContentTest, TheTileFollowsTheTraysFilesAsTheyComeAndGo) {
    const auto widget = tile({150, 40});
    EXPECT_EQ(widget->size(), QSize(150, 40));
    EXPECT_EQ(widget->look().symbol, "tray");
    EXPECT_TRUE(widget->iconViews().isEmpty());

    QList<QUuid> ids;
    for (const char* name : {"a.txt", "b.pdf", "c.png", "d.zip", "e.md"}) ids.append(stored(name));
    settle();
    EXPECT_EQ(widget->look().symbol, "tray.full");
    ASSERT_EQ(widget->look().texts.size(), 2);
    EXPECT_EQ(widget->look().texts[1].text, "5 files");
    // The newest three, in tray order, and the rest as a count.
    ASSERT_EQ(widget->iconViews().size(), 3);
    for (qsizetype i = 0; i < 3; ++i) EXPECT_EQ(widget->iconViews()[i]->image(), storage->storedFiles()[i].icon()) << i;
    EXPECT_EQ(widget->look().iconRow->rest, 2);

    storage->removeItems({ids[0], ids[1], ids[2], ids[3]});
    settle();
    EXPECT_EQ(widget->iconViews().size(), 1);
    EXPECT_EQ(widget->look().texts[1].text, "1 files");
    storage->clearAll();
    settle();
    EXPECT_EQ(widget->look().symbol, "tray");
    EXPECT_TRUE(widget->iconViews().isEmpty());
}

TEST_F(FileTrayWidgetContentTest, AFileDroppedOnTheTileLandsInTheTrayAndTheDragPausesMagnification) {
    const auto widget = tile({40, 40});
    const QUrl report = file("report.pdf");
    const auto mime = urlDrag({report});
    ASSERT_TRUE(enter(*widget, *mime));
    EXPECT_TRUE(widget->isDropTargeted());
    EXPECT_TRUE(magnification.isPaused());
    EXPECT_TRUE(drop(*widget, *mime));
    settle();
    EXPECT_FALSE(widget->isDropTargeted());
    EXPECT_FALSE(magnification.isPaused());
    EXPECT_EQ(storedURLs(), QList<QUrl>{report});
    EXPECT_EQ(widget->look().symbol, "tray.full");
}

TEST_F(FileTrayWidgetContentTest, TheHighlightBrightensInAFixedTimeWhateverTheAnimationSpeed) {
    // At three times the speed a scaled change would be over after 50 ms.
    ASSERT_TRUE(Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 3.0));
    const auto widget = tile({40, 40});
    const auto mime = urlDrag({file("a.txt")});
    ASSERT_TRUE(enter(*widget, *mime));
    sim.exec().advance(70ms);
    settle();
    EXPECT_GT(widget->symbolBrightness(), 0);
    EXPECT_LT(widget->symbolBrightness(), FileTrayWidgetContent::kTargetedBrightness);
    sim.exec().advance(100ms);
    settle();
    EXPECT_DOUBLE_EQ(widget->symbolBrightness(), FileTrayWidgetContent::kTargetedBrightness);
    leave(*widget);
    EXPECT_FALSE(widget->isDropTargeted());
    EXPECT_EQ(magnification.pauses().fileDragTargetCount(), 0);
    sim.exec().advance(170ms);
    settle();
    EXPECT_DOUBLE_EQ(widget->symbolBrightness(), 0);
}

TEST_F(FileTrayWidgetContentTest, ATrayItemDroppedBackOnTheTileLeavesTheTrayAsItWas) {
    const QUuid kept = stored("kept.txt");
    stored("other.txt");
    const QList<QUrl> before = storedURLs();
    const auto widget = tile({40, 40});
    state->beginDrag(kept);
    const auto mime = urlDrag({storage->item(kept)->originalURL()});
    ASSERT_TRUE(enter(*widget, *mime));
    EXPECT_TRUE(drop(*widget, *mime));
    settle();
    EXPECT_EQ(storedURLs(), before);
    EXPECT_FALSE(state->draggingFromTrayId());
    EXPECT_FALSE(widget->isDropTargeted());
}

TEST_F(FileTrayWidgetContentTest, ADragOfNothingTheDockReadsIsNotTaken) {
    const auto widget = tile({40, 40});
    const QMimeData nothing;
    EXPECT_FALSE(enter(*widget, nothing));
    EXPECT_FALSE(widget->isDropTargeted());
    EXPECT_FALSE(magnification.isPaused());
}

TEST_F(FileTrayWidgetContentTest, ATileOutlivingItsTrayStateDrawsAnEmptyTrayAndDropsNothing) {
    const auto widget = tile({150, 40});
    stored("a.txt");
    state.reset();
    EXPECT_EQ(widget->fileTrayState(), nullptr);
    EXPECT_EQ(widget->look().symbol, "tray");
    const auto mime = urlDrag({file("b.txt")});
    enter(*widget, *mime);
    drop(*widget, *mime);
    settle();
    EXPECT_EQ(storage->storedFiles().size(), 1);
    (void)widget->grab();
}

}  // namespace
