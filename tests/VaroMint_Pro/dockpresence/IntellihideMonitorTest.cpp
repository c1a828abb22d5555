#include "PresenceFixture.h"

namespace presence_test {
namespace {

using IntellihideTest = PresenceTest;

// Strips in screen coordinates (bottom-left origin): the main display is 900 high, the second
// 1080; its strip along its bottom edge sits at y 0 in screen space.
const QRectF kMainStrip{0, 0, 1440, 58};
const QRectF kSecondStrip{1440, 0, 1920, 58};

TEST_F(IntellihideTest, FollowsTheSettingsFromTheStreamsFirstElement) {
    intellihideOn();
    makeIntellihideOnly();
    EXPECT_TRUE(intellihide->isActive());
    EXPECT_EQ(invalidations, 1);

    // Changing enableAutoHide while the mode is "always" changes nothing.
    set(K::dockAutoHideMode(), varomint::DockAutoHideMode::always);
    settle();
    EXPECT_FALSE(intellihide->isActive());
    EXPECT_EQ(invalidations, 2);
    set(K::enableAutoHide(), false);
    settle();
    set(K::enableAutoHide(), true);
    settle();
    EXPECT_EQ(invalidations, 2);
}

TEST_F(IntellihideTest, TurningInactiveEmptiesTheOverlapsAtOnce) {
    intellihideOn();
    makeIntellihideOnly();
    intellihide->updateDockFrame(key(0), kMainStrip);
    intellihide->recomputeIntellihideOverlap({QRectF(100, 860, 300, 200)});
    ASSERT_TRUE(intellihide->overlaps(key(0)));

    int published = 0;
    QObject::connect(intellihide.get(), &DockIntellihideMonitor::overlapByScreenChanged, [&] { ++published; });
    set(K::dockAutoHideMode(), varomint::DockAutoHideMode::always);
    settle();
    EXPECT_TRUE(intellihide->overlapByScreen().isEmpty());
    EXPECT_EQ(published, 1);

    // A recompute while inactive leaves the (empty) overlaps alone.
    intellihide->recomputeIntellihideOverlap({QRectF(100, 860, 300, 200)});
    EXPECT_TRUE(intellihide->overlapByScreen().isEmpty());
}

TEST_F(IntellihideTest, AnySharedAreaWithAStripMarksItsDisplay) {
    intellihideOn();
    makeIntellihideOnly();
    intellihide->updateDockFrame(key(0), kMainStrip);  // window-server y 842 to 900
    struct Case {
        const char* what;
        QRectF window;
        bool overlaps;
    };
    const Case cases[] = {
        {"reaches into the strip by a point", {100, 500, 300, 343}, true},
        {"ends on the strip's top edge", {100, 500, 300, 342}, false},
        {"entirely beside the strip", {1500, 842, 300, 58}, false},
        {"without an area", {100, 850, 0, 20}, false},
        {"covers the whole display", {0, 0, 1440, 900}, true},
    };
    for (const Case& c : cases) {
        intellihide->recomputeIntellihideOverlap({c.window});
        EXPECT_EQ(intellihide->overlaps(key(0)), c.overlaps) << c.what;
    }
}

TEST_F(IntellihideTest, EachDisplayIsJudgedInTheMainDisplaysCoordinates) {
    intellihideOn();
    makeIntellihideOnly();
    intellihide->updateDockFrame(key(0), kMainStrip);
    intellihide->updateDockFrame(key(1), kSecondStrip);  // window-server y 842 to 900 as well

    // On the second display, just above its strip when converted with its own height (1080),
    // but inside it in the main display's coordinates.
    intellihide->recomputeIntellihideOverlap({QRectF(1600, 850, 200, 10)});
    EXPECT_FALSE(intellihide->overlaps(key(0)));
    EXPECT_TRUE(intellihide->overlaps(key(1)));

    // One window across both strips marks both.
    intellihide->recomputeIntellihideOverlap({QRectF(1000, 860, 800, 40)});
    EXPECT_TRUE(intellihide->overlaps(key(0)));
    EXPECT_TRUE(intellihide->overlaps(key(1)));

    intellihide->recomputeIntellihideOverlap({});
    EXPECT_EQ(intellihide->overlapByScreen(), (QMap<QString, bool>{{key(0), false}, {key(1), false}}));
    const QStringList lines = logLines(QString(DockIntellihideMonitor::kOverlapChangedTag));
    EXPECT_EQ(lines, (QStringList{
                         "[Intellihide] overlap changed - screen=" + key(0) + " overlaps=false",
                         "[Intellihide] overlap changed - screen=" + key(1) + " overlaps=true",
                         "[Intellihide] overlap changed - screen=" + key(0) + " overlaps=true",
                         "[Intellihide] overlap changed - screen=" + key(0) + " overlaps=false",
                         "[Intellihide] overlap changed - screen=" + key(1) + " overlaps=false",
                     }));
}

TEST_F(IntellihideTest, OnlyRealStripChangesWhileActiveInvalidate) {
    makeIntellihideOnly();
    intellihide->updateDockFrame(key(0), kMainStrip);
    EXPECT_EQ(invalidations, 0) << "inactive";

    intellihideOn();
    ASSERT_EQ(invalidations, 1);
    intellihide->updateDockFrame(key(0), kMainStrip);
    EXPECT_EQ(invalidations, 1) << "the same strip";
    intellihide->updateDockFrame(key(0), kMainStrip.adjusted(0, 0, 0, 10));
    intellihide->updateDockFrame(key(0), kMainStrip.adjusted(0, 0, 0, 10));
    EXPECT_EQ(invalidations, 2);

    // A zero strip is no strip: never overlapped.
    intellihide->updateDockFrame(key(1), QRectF());
    intellihide->recomputeIntellihideOverlap({QRectF(0, 0, 4000, 2000)});
    EXPECT_FALSE(intellihide->overlaps(key(1)));
    EXPECT_TRUE(intellihide->overlapByScreen().contains(key(1)));

    // Removing a display drops its entry without a callback.
    const int before = invalidations;
    intellihide->removeScreen(key(0));
    EXPECT_FALSE(intellihide->overlapByScreen().contains(key(0)));
    EXPECT_EQ(invalidations, before);
}

}  // namespace
}  // namespace presence_test
