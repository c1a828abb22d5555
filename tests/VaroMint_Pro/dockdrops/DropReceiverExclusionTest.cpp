// The zones of the row where views take drags themselves, and how a receiver cuts itself
// around them.

#include "VaroMint_Pro/dock/interaction/DropReceiverExclusion.h"
#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionStore.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace varomint;

TEST(DropReceiverExclusionStoreTest, ObserversHearOnlyRealChanges) {
    DropReceiverExclusionStore store;
    QObject owner;
    int calls = 0;
    store.observe(&owner, [&calls] { ++calls; });
    store.observe(&owner, [&calls] { ++calls; });  // replaces the first entry
    EXPECT_EQ(store.observerCount(), 1);

    store.setRect("trash", QRectF(10, 0, 40, 40));
    store.setRect("trash", QRectF(10, 0, 40, 40));
    EXPECT_EQ(calls, 1);
    store.setRect("trash", QRectF(12, 0, 40, 40));  // reported last wins
    EXPECT_EQ(store.rect("trash"), QRectF(12, 0, 40, 40));
    store.setRect("trash", std::nullopt);
    store.setRect("trash", std::nullopt);
    store.setRect("never", std::nullopt);
    EXPECT_EQ(calls, 3);

    QObject stranger;
    store.removeObserver(&stranger);
    EXPECT_EQ(store.observerCount(), 1);
    auto gone = std::make_unique<QObject>();
    int goneCalls = 0;
    store.observe(gone.get(), [&goneCalls] { ++goneCalls; });
    gone.reset();
    store.setRect("tray", QRectF(0, 0, 1, 1));
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(calls, 4);
    store.removeObserver(&owner);
    store.setRect("tray", std::nullopt);
    EXPECT_EQ(calls, 4);
}

TEST(DropReceiverExclusionTest, FreeIntervalsClipMergeAndDropSlivers) {
    using Intervals = QList<std::pair<double, double>>;
    const struct {
        const char* name;
        Intervals zones;
        Intervals free;
    } cases[] = {
        {"none", {}, {{0, 300}}},
        {"outside", {{-50, -10}, {310, 400}}, {{0, 300}}},
        {"middle", {{100, 150}}, {{0, 100}, {150, 300}}},
        {"clipped at both ends", {{-20, 40}, {260, 999}}, {{40, 260}}},
        {"overlapping and touching act as one", {{100, 150}, {140, 180}, {180, 200}}, {{0, 100}, {200, 300}}},
        {"unsorted", {{200, 220}, {50, 60}}, {{0, 50}, {60, 200}, {220, 300}}},
        {"slivers of half a point are no segment", {{0.5, 100}, {100.4, 299.5}}, {}},
        {"a zone of half a point is no zone", {{100, 100.5}}, {{0, 300}}},
        {"covering everything", {{0, 300}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DropReceiverExclusion::freeIntervals(300, c.zones), c.free);
    }
}

TEST(DropReceiverExclusionTest, SegmentsLieAlongTheMainAxisWhereTheReceiverPlacesTheZones) {
    DropReceiverExclusionStore store;
    store.setRect("stack", QRectF(300, 10, 50, 48));     // window coordinates
    store.setRect("elsewhere", QRectF(0, 0, 10, 10));    // the receiver cannot place it
    const QPointF origin(200, 5);
    DropReceiverExclusion exclusion{.store = &store,
                                    .isHorizontal = true,
                                    .localFrame = [origin](const QRectF& r) -> std::optional<QRectF> {
                                        if (r.width() < 20) return std::nullopt;
                                        return r.translated(-origin);
                                    }};
    EXPECT_EQ(DropReceiverExclusion::segmentRects(QSizeF(300, 58), exclusion),
              (QList<QRectF>{QRectF(0, 0, 100, 58), QRectF(150, 0, 150, 58)}));
    EXPECT_EQ(DropReceiverExclusion::segmentRects(QSizeF(300, 58), std::nullopt), QList<QRectF>{QRectF(0, 0, 300, 58)});
    EXPECT_TRUE(DropReceiverExclusion::segmentRects(QSizeF(300, 0.5), std::nullopt).isEmpty());
    EXPECT_TRUE(DropReceiverExclusion::segmentRects(QSizeF(0.4, 58), exclusion).isEmpty());

    exclusion.isHorizontal = false;  // a dock at a side: zones cut along y
    store.setRect("stack", QRectF(210, 100, 48, 60));
    EXPECT_EQ(DropReceiverExclusion::segmentRects(QSizeF(58, 300), exclusion),
              (QList<QRectF>{QRectF(0, 0, 58, 95), QRectF(0, 155, 58, 145)}));
}

}  // namespace
