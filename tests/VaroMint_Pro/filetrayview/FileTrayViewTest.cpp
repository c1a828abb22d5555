#include "Platform/exec/VirtualExecutor.h"
#include "VaroMint_Pro/filetray/FileTrayDragOut.h"
#include "VaroMint_Pro/filetray/FileTrayItemDrag.h"
#include "VaroMint_Pro/filetray/footer/FileTrayView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneFileSlot.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "TrayFixture.h"
#include "support/PointerEvents.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <chrono>

namespace filetrayview_test {
namespace {

using namespace std::chrono_literals;
using varomint::FileDragOutcome;
using varomint::FileItem;
using varomint::FileTrayView;

class FileTrayViewTest : public TrayFixture, public ::testing::Test {
protected:
    std::unique_ptr<FileTrayView> makeView(varomint::FileTrayState& onState, qint64 visible = 10) {
        FileTrayView::Fields fields{.fileTrayState = &onState,
                                    .appearance = {.iconSize = 40},
                                    .visibleSlotCount = visible,
                                    .slotExtent = 50,
                                    .setAnyZoneTargeted = [this](bool on) { anyZoneTargeted = on; }};
        FileTrayView::Services services{.platform = &sim.platform()};
        services.tile.runDrag = [this](QWidget&, std::unique_ptr<QMimeData>) { return nextOutcome; };
        services.ingest = [this](const QMimeData* mime, varomint::FileTrayState&) { ingested << mime->urls(); };
        auto view = std::make_unique<FileTrayView>(std::move(fields), std::move(services));
        view->resize(view->sizeHint());
        view->show();
        return view;
    }
    std::unique_ptr<FileTrayView> makeView(qint64 visible = 10) { return makeView(*state, visible); }

    void mouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        pointer::send(w, type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held);
    }
    // The drag enters the tray, or leaves it.
    void dragEnter(QWidget& w, const QMimeData& mime) {
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&w, &e);
    }
    void dragLeave(QWidget& w) {
        QDragLeaveEvent e;
        QApplication::sendEvent(&w, &e);
    }
    bool drop(QWidget& w, const QMimeData& mime) {
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&w, &e);
        return e.isAccepted();
    }
    // A tile's drag starts inside the tray and leaves every zone of the page.
    std::unique_ptr<QMimeData> dragOut(FileTrayView& view, const FileItem& item) {
        std::unique_ptr<QMimeData> mime = view.startDrag(item);
        dragEnter(view, *mime);
        dragLeave(view);
        return mime;
    }
    static std::unique_ptr<QMimeData> files(const QList<QUrl>& urls) {
        auto mime = std::make_unique<QMimeData>();
        mime->setUrls(urls);
        return mime;
    }

    bool anyZoneTargeted = false;
    FileDragOutcome nextOutcome{Qt::CopyAction, false};
    QList<QUrl> ingested;
};

TEST_F(FileTrayViewTest, TilesPlaceholdersAndTheOverflowFollowTheItemCount) {
    struct Case {
        const char* name;
        int items;
        qsizetype tiles;
        qsizetype placeholders;
        QString badge;
    };
    const QList<Case> cases{{"empty", 0, 0, 10, QString()},
                            {"full", 10, 10, 0, QString()},
                            {"fifteen in ten slots", 15, 12, 0, QStringLiteral("+5")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage->clearAll();
        for (int i = 0; i < c.items; ++i) addFile(QStringLiteral("%1-%2.txt").arg(c.name).arg(i));
        const auto view = makeView();
        EXPECT_EQ(view->tiles().size(), c.tiles);
        EXPECT_EQ(view->placeholderCount(), c.placeholders);
        EXPECT_EQ(view->layout().overflowBadgeText(), c.badge);
    }
}

TEST_F(FileTrayViewTest, TheStripFollowsTheStorageNewestFirst) {
    const auto view = makeView();
    const FileItem a = addFile(QStringLiteral("a.txt"));
    const FileItem b = addFile(QStringLiteral("b.txt"));
    ASSERT_EQ(view->tiles().size(), 2);
    EXPECT_EQ(view->tiles()[0]->fields().file.id(), b.id());
    EXPECT_EQ(view->placeholderCount(), 8);
    storage->removeFile(b.id());
    ASSERT_EQ(view->tiles().size(), 1);
    EXPECT_EQ(view->tiles()[0]->fields().file.id(), a.id());
    EXPECT_EQ(view->placeholderCount(), 9);
}

TEST_F(FileTrayViewTest, AMarqueeFromEmptySpaceSelectsTheSlotsItCrossesAndAClickClears) {
    QList<FileItem> items;
    for (int i = 0; i < 4; ++i) items.prepend(addFile(QStringLiteral("m%1.txt").arg(i)));  // tray order
    const auto view = makeView();
    state->setSelectedFileIds({items[0].id()});
    // From the sixth slot (a placeholder) back into the third: slots 2 to 5 are crossed.
    const QPointF start(4 + 5 * 52 + 10, 20), end(4 + 2 * 52 + 10, 30);
    mouse(*view, QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(*view, QEvent::MouseMove, start + QPointF(-2, 0), Qt::LeftButton);  // under the 3-point minimum
    EXPECT_FALSE(view->marqueeRect());
    mouse(*view, QEvent::MouseMove, end, Qt::LeftButton);
    ASSERT_TRUE(view->marqueeRect());
    EXPECT_EQ(state->dragSelectedIds(), (QSet<QUuid>{items[2].id(), items[3].id()}));
    EXPECT_EQ(state->selectedFileIds(), QSet<QUuid>{items[0].id()}) << "the selection changes only on release";
    mouse(*view, QEvent::MouseButtonRelease, end, Qt::NoButton);
    EXPECT_EQ(state->selectedFileIds(), (QSet<QUuid>{items[2].id(), items[3].id()}));
    EXPECT_TRUE(state->dragSelectedIds().isEmpty());
    EXPECT_FALSE(view->marqueeRect());

    // A marquee over nothing but padding empties the selection.
    mouse(*view, QEvent::MouseButtonPress, QPointF(4 + 9 * 52 + 10, 1), Qt::LeftButton);
    mouse(*view, QEvent::MouseMove, QPointF(4 + 7 * 52 + 10, 2), Qt::LeftButton);
    mouse(*view, QEvent::MouseButtonRelease, QPointF(4 + 7 * 52 + 10, 2), Qt::NoButton);
    EXPECT_TRUE(state->selectedFileIds().isEmpty());

    state->setSelectedFileIds({items[1].id()});
    state->setDragSelectedIds({items[2].id()});
    mouse(*view, QEvent::MouseButtonPress, QPointF(4 + 8 * 52 + 10, 20), Qt::LeftButton);
    mouse(*view, QEvent::MouseButtonRelease, QPointF(4 + 8 * 52 + 10, 20), Qt::NoButton);
    EXPECT_TRUE(state->selectedFileIds().isEmpty());
    EXPECT_TRUE(state->dragSelectedIds().isEmpty());
}

TEST_F(FileTrayViewTest, FilesDroppedFromElsewhereGoToTheIngestion) {
    const auto view = makeView();
    const QUrl file = QUrl::fromLocalFile(userFile(QStringLiteral("in.txt")));
    const std::unique_ptr<QMimeData> mime = files({file});
    dragEnter(*view, *mime);
    EXPECT_TRUE(view->isFileTrayTargeted());
    EXPECT_TRUE(anyZoneTargeted);
    EXPECT_TRUE(drop(*view, *mime));
    EXPECT_EQ(ingested, QList<QUrl>{file});
    EXPECT_FALSE(view->isFileTrayTargeted());
    sim.exec().advance(100ms);
    EXPECT_FALSE(anyZoneTargeted);
}

TEST_F(FileTrayViewTest, TheTrayIsATargetForWhatTheIngestionTakes) {
    const auto view = makeView();
    struct Case {
        const char* name;
        std::function<void(QMimeData&)> fill;
        bool targets;
    };
    const QList<Case> cases{
        {"files", [this](QMimeData& m) { m.setUrls({QUrl::fromLocalFile(userFile(QStringLiteral("t.txt")))}); }, true},
        {"a link", [](QMimeData& m) { m.setUrls({QUrl(QStringLiteral("https://example.com"))}); }, true},
        {"plain text", [](QMimeData& m) { m.setText(QStringLiteral("a note")); }, true},
        {"an image", [](QMimeData& m) { m.setImageData(QImage(4, 4, QImage::Format_ARGB32)); }, true},
        {"nothing", [](QMimeData&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData mime;
        c.fill(mime);
        dragEnter(*view, mime);
        EXPECT_EQ(view->isFileTrayTargeted(), c.targets);
        dragLeave(*view);
    }
}

TEST_F(FileTrayViewTest, AnItemDroppedBackOnTheTrayStaysWhereItWas) {
    const FileItem a = addFile(QStringLiteral("a.txt"));
    const FileItem b = addFile(QStringLiteral("b.txt"));
    const auto view = makeView();
    const std::unique_ptr<QMimeData> mime = view->startDrag(a);
    EXPECT_EQ(state->draggingFromTrayId(), a.id());
    dragEnter(*view, *mime);
    EXPECT_FALSE(drop(*view, *mime));
    EXPECT_FALSE(state->draggingFromTrayId());
    sim.exec().advance(1s);
    EXPECT_EQ(storedIds(), (QList<QUuid>{b.id(), a.id()}));
    EXPECT_TRUE(ingested.isEmpty());
}

TEST_F(FileTrayViewTest, LeavingAndComingBackWithinATenthOfASecondRemovesNothing) {
    const FileItem a = addFile(QStringLiteral("a.txt"));
    const auto view = makeView();
    const std::unique_ptr<QMimeData> mime = view->startDrag(a);
    dragEnter(*view, *mime);
    dragLeave(*view);
    sim.exec().advance(99ms);
    EXPECT_TRUE(anyZoneTargeted);
    dragEnter(*view, *mime);
    sim.exec().advance(1s);
    EXPECT_TRUE(anyZoneTargeted);
    EXPECT_EQ(storedIds(), QList<QUuid>{a.id()});
    // Another zone of the page being the target counts as the page too.
    dragLeave(*view);
    view->setExternalZoneTargeted(true);
    sim.exec().advance(1s);
    EXPECT_TRUE(anyZoneTargeted);
    EXPECT_EQ(storedIds(), QList<QUuid>{a.id()});
}

// An item dragged away leaves the tray a tenth of a second after the drag left the page; a tray
// copy stays on disk while anything may still read it, a tray of another window keeps it, and
// one that nothing took stays in the tray, being perhaps the only copy of its data.
TEST_F(FileTrayViewTest, ADraggedOutItemLeavesTheTrayWithoutItsCopyGoingBeforeTheDropReadsIt) {
    struct Case {
        const char* name;
        bool ownCopy;
        FileDragOutcome outcome;
        bool inTrayWhileDragging;  // 0.1 s after leaving, before the drag ends
        bool inTrayAfter;
        bool fileAfter;
    };
    const QList<Case> cases{
        {"the user's file, dropped elsewhere", false, {Qt::CopyAction, false}, false, false, true},
        {"the user's file, dropped nowhere", false, {Qt::IgnoreAction, false}, false, false, true},
        {"a tray copy, dropped outside", true, {Qt::CopyAction, false}, true, false, true},
        {"a tray copy, dropped nowhere", true, {Qt::IgnoreAction, false}, true, true, true},
        {"a tray copy, taken by another tray", true, {Qt::CopyAction, true}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage->clearAll();
        const FileItem item = c.ownCopy ? addCopy(QStringLiteral("%1.png").arg(c.name))
                                        : addFile(QStringLiteral("%1.txt").arg(c.name));
        const QString path = item.originalURL().toLocalFile();
        const auto view = makeView();
        state->setSelectedFileIds({item.id()});
        (void)dragOut(*view, item);
        sim.exec().advance(100ms);
        EXPECT_FALSE(anyZoneTargeted);
        EXPECT_FALSE(state->draggingFromTrayId());
        EXPECT_EQ(storage->item(item.id()).has_value(), c.inTrayWhileDragging);
        EXPECT_TRUE(QFileInfo::exists(path)) << "nothing is deleted while the drag runs";
        view->dragOut().dragEnded(item.id(), c.outcome);
        EXPECT_EQ(storage->item(item.id()).has_value(), c.inTrayAfter);
        EXPECT_EQ(QFileInfo::exists(path), c.fileAfter);
        if (!c.inTrayAfter) {
            EXPECT_FALSE(state->selectedFileIds().contains(item.id()));
        }
    }
}

// A drag that ends before the pointer's leaving has settled is dealt with when it settles.
TEST_F(FileTrayViewTest, ADragEndingBeforeTheDebounceIsSettledByIt) {
    struct Case {
        const char* name;
        FileDragOutcome outcome;
        bool inTrayAfter;
    };
    const QList<Case> cases{
        {"taken outside", {Qt::CopyAction, false}, false},
        {"taken by nothing", {Qt::IgnoreAction, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage->clearAll();
        const FileItem item = addCopy(QStringLiteral("quick %1.png").arg(c.name));
        const auto view = makeView();
        (void)dragOut(*view, item);
        view->dragOut().dragEnded(item.id(), c.outcome);
        EXPECT_TRUE(storage->item(item.id()));
        sim.exec().advance(100ms);
        EXPECT_EQ(storage->item(item.id()).has_value(), c.inTrayAfter);
        EXPECT_TRUE(QFileInfo::exists(item.originalURL().toLocalFile()));
    }
}

TEST_F(FileTrayViewTest, AnotherWindowsTrayTakesTheItemOverInsteadOfTakingItInAgain) {
    const FileItem item = addCopy(QStringLiteral("shared.png"));
    varomint::FileTrayState other(*storage, folderContents, sim.platform());
    const auto source = makeView();
    const auto target = makeView(other);
    const std::unique_ptr<QMimeData> mime = dragOut(*source, item);
    sim.exec().advance(100ms);
    dragEnter(*target, *mime);
    EXPECT_TRUE(drop(*target, *mime));
    EXPECT_TRUE(ingested.isEmpty());
    // The platform tells the source where the drag landed.
    source->dragOut().dragEnded(item.id(), {Qt::CopyAction, true});
    sim.exec().advance(1s);
    EXPECT_EQ(storedIds(), QList<QUuid>{item.id()});
    EXPECT_TRUE(QFileInfo::exists(item.originalURL().toLocalFile()));
}

}  // namespace
}  // namespace filetrayview_test

namespace filetrayview_test {
namespace {

// The drop highlight and the far-end fade keep their own timings whatever the animation speed.
TEST_F(FileTrayViewTest, TheHighlightAndTheFadeRunOnFixedTimings) {
    for (const double speed : {1.0, 4.0}) {
        SCOPED_TRACE(speed);
        ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), speed));
        storage->clearAll();
        const auto view = makeView(2);
        const std::unique_ptr<QMimeData> mime = files({QUrl::fromLocalFile(userFile(QStringLiteral("h.txt")))});
        dragEnter(*view, *mime);
        sim.exec().advance(75ms);
        EXPECT_GT(view->dropHighlightOpacity(), 0.1);
        EXPECT_LT(view->dropHighlightOpacity(), 0.9);
        sim.exec().advance(100ms);
        EXPECT_DOUBLE_EQ(view->dropHighlightOpacity(), 1);
        dragLeave(*view);
        sim.exec().advance(200ms);
        EXPECT_DOUBLE_EQ(view->dropHighlightOpacity(), 0);

        EXPECT_DOUBLE_EQ(view->trailingFadeOpacity(), 0);
        for (int i = 0; i < 3; ++i) addFile(QStringLiteral("f%1-%2.txt").arg(speed).arg(i));
        sim.exec().advance(50ms);
        EXPECT_GT(view->trailingFadeOpacity(), 0.05);
        EXPECT_LT(view->trailingFadeOpacity(), 0.99);
        sim.exec().advance(1s);
        EXPECT_NEAR(view->trailingFadeOpacity(), 1, 1e-3);
    }
}

}  // namespace
}  // namespace filetrayview_test

namespace filetrayview_test {
namespace {

TEST_F(FileTrayViewTest, ANewItemsSlotComesInWhileTheOthersStand) {
    const FileItem a = addFile(QStringLiteral("a.txt"));
    const auto view = makeView();
    ASSERT_EQ(view->itemSlots().size(), 1);
    EXPECT_DOUBLE_EQ(view->slotAppearance(view->itemSlots()[0]), 1) << "the first strip stands at once";
    addFile(QStringLiteral("b.txt"));
    ASSERT_EQ(view->itemSlots().size(), 2);
    QWidget* entering = view->itemSlots()[0];
    QWidget* moved = view->itemSlots()[1];
    EXPECT_DOUBLE_EQ(view->slotAppearance(entering), 0);
    EXPECT_DOUBLE_EQ(view->slotAppearance(moved), 1);
    // The older item's slot is drawn where it stood and glides one slot on.
    EXPECT_EQ(view->slotShift(moved), QPointF(-52, 0));
    EXPECT_EQ(view->slotShift(entering), QPointF());
    sim.exec().advance(100ms);
    EXPECT_GT(view->slotAppearance(entering), 0.2);
    EXPECT_LT(view->slotAppearance(entering), 1);
    EXPECT_LT(view->slotShift(moved).x(), -1);
    EXPECT_GT(view->slotShift(moved).x(), -51);
    sim.exec().advance(2s);
    EXPECT_DOUBLE_EQ(view->slotAppearance(entering), 1);
    EXPECT_EQ(view->slotShift(moved), QPointF());
    Q_UNUSED(a);
}

// Slots of items that went fade out on the strip's own spring, whatever the animation speed.
TEST_F(FileTrayViewTest, ARemovedItemsSlotShrinksAndFadesOutPastThePointerOnTheFixedSpring) {
    for (const double speed : {1.0, 4.0}) {
        SCOPED_TRACE(speed);
        ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), speed));
        storage->clearAll();
        addFile(QStringLiteral("stays-%1.txt").arg(speed));
        const FileItem goes = addFile(QStringLiteral("goes-%1.txt").arg(speed));
        const auto view = makeView();
        ASSERT_EQ(view->itemSlots().size(), 2);
        QPointer<QWidget> leaving = view->itemSlots()[0];  // the newest first
        const QPoint centre = leaving->mapTo(view.get(), leaving->rect().center());

        state->removeFile(goes.id());
        ASSERT_EQ(view->itemSlots().size(), 1);
        ASSERT_TRUE(leaving);
        EXPECT_EQ(view->leavingSlots(), QList<QWidget*>{leaving.data()});
        EXPECT_DOUBLE_EQ(view->slotAppearance(leaving), 1);
        sim.exec().advance(100ms);
        ASSERT_TRUE(leaving);
        EXPECT_GT(view->slotAppearance(leaving), 0);
        EXPECT_LT(view->slotAppearance(leaving), 0.8);
        // A click there passes the tile that is going, even were it on top.
        leaving->raise();
        const QWidget* hit = view->childAt(centre);
        EXPECT_TRUE(!hit || (hit != leaving && !leaving->isAncestorOf(hit)));
        sim.exec().advance(2s);
        EXPECT_FALSE(leaving);
        EXPECT_TRUE(view->leavingSlots().isEmpty());
    }
}

// A tile dragged out of the tray fades out too, but outlives its drag.
TEST_F(FileTrayViewTest, ADraggedOutTilesSlotFadesOutAndGoesOnceTheDragIsOver) {
    const FileItem item = addFile(QStringLiteral("dragged.txt"));
    const auto view = makeView();
    QPointer<QWidget> slot = view->itemSlots().value(0);
    ASSERT_TRUE(slot);
    const auto ended = view->tiles().value(0)->fields().onDragEnded;
    (void)dragOut(*view, item);
    sim.exec().advance(100ms);
    ASSERT_FALSE(storage->item(item.id()));
    EXPECT_EQ(view->leavingSlots(), QList<QWidget*>{slot.data()});
    EXPECT_TRUE(slot->isVisible());
    sim.exec().advance(2s);
    ASSERT_TRUE(slot) << "the drag's source stays while the drag runs";
    EXPECT_FALSE(slot->isVisible());
    ended({Qt::CopyAction, false});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(slot);
}

// Placeholders come and go with a fade alone, item slots also grow and shrink.
TEST_F(FileTrayViewTest, PlaceholdersOnlyFadeWhileItemSlotsAlsoScale) {
    const FileItem first = addFile(QStringLiteral("first.txt"));
    const auto view = makeView(3);
    ASSERT_EQ(view->placeholderCount(), 2);

    // An item in: its slot grows in and the last placeholder fades out where it stood.
    addFile(QStringLiteral("second.txt"));
    ASSERT_EQ(view->placeholderCount(), 1);
    ASSERT_EQ(view->leavingSlots().size(), 1);
    QPointer<QWidget> placeholder = view->leavingSlots()[0];
    QWidget* entering = view->itemSlots()[0];
    sim.exec().advance(100ms);
    ASSERT_TRUE(placeholder);
    EXPECT_LT(view->slotAppearance(placeholder), 0.8);
    EXPECT_DOUBLE_EQ(view->slotScale(placeholder), 1);
    EXPECT_GT(view->slotScale(entering), 0.85);
    EXPECT_LT(view->slotScale(entering), 1);
    EXPECT_NEAR(view->slotScale(entering), 0.85 + 0.15 * view->slotAppearance(entering), 1e-9);
    sim.exec().advance(2s);
    EXPECT_FALSE(placeholder);
    EXPECT_DOUBLE_EQ(view->slotScale(entering), 1);

    // An item out: its slot shrinks away and a placeholder fades in.
    state->removeFile(first.id());
    ASSERT_EQ(view->leavingSlots().size(), 1);
    QWidget* going = view->leavingSlots()[0];
    sim.exec().advance(100ms);
    EXPECT_GT(view->slotScale(going), 0.85);
    EXPECT_LT(view->slotScale(going), 1);
    ASSERT_EQ(view->placeholderCount(), 2);
    sim.exec().advance(2s);
    EXPECT_TRUE(view->leavingSlots().isEmpty());
}

}  // namespace
}  // namespace filetrayview_test
