#include "DockProgramFixture.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/edit/PinnedReorderDragFilter.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

#include <algorithm>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

class DockReorderProgramTest : public DockProgramTest {
protected:
    // The draggable tiles of the main display's dock, leading to trailing, in window points: the
    // pinned ones first, then the running applications that can be pinned by a drag.
    QList<QRectF> draggableTiles(varomint::DockContainerView& c) {
        QList<QRectF> tiles;
        for (auto* filter : c.findChildren<varomint::PinnedReorderDragFilter*>()) {
            auto* tile = qobject_cast<QWidget*>(filter->parent());
            if (!tile || !tile->isVisible()) continue;
            tiles.append(QRectF(QPointF(tile->mapTo(c.window(), QPoint(0, 0))), QSizeF(tile->size())));
        }
        std::sort(tiles.begin(), tiles.end(), [](const QRectF& a, const QRectF& b) { return a.x() < b.x(); });
        return tiles;
    }
    QStringList pinnedNames() {
        QStringList names;
        for (const varomint::DockItem& item : profiles().activeProfile().configuration.pinnedItems)
            names.append(item.displayName());
        return names;
    }
};

struct Timing {
    const char* name;
    std::chrono::milliseconds hold;  // from the press to the first move
    std::chrono::milliseconds step;  // between moves
    bool releasedBeforeMoving;
};

class DockReorderTimingTest : public DockReorderProgramTest, public ::testing::WithParamInterface<Timing> {};

// Pressing a pinned tile, holding it past the long-press delay and moving it past its
// neighbours moves it there, however quickly or slowly the pointer goes; a press let go before
// the delay moves nothing.
TEST_P(DockReorderTimingTest, PressHoldAndMoveReordersThePinnedItems) {
    const Timing run = GetParam();
    set(K::longPressDelay(), 0.5);
    withProfiles([=, this](varomint::DockProfileManager& profiles) {
        profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari"),
                                               app("com.apple.Terminal", "Terminal")})});
        profiles.setActiveProfile(QStringLiteral("home"));
    });
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    // The simulated desktop's own running applications follow the three pinned tiles.
    const QList<QRectF> tiles = draggableTiles(*c);
    ASSERT_GE(tiles.size(), 3);
    const QStringList unmoved{"Mail", "Safari", "Terminal"};
    ASSERT_EQ(pinnedNames(), unmoved);

    const QPointF from = tiles[0].center();
    const QPointF to(tiles[2].right() + tiles[2].width() / 4, from.y());
    send(*c, QEvent::MouseMove, from);
    sim.exec().advance(50ms);
    send(*c, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sim.exec().advance(run.hold);
    if (run.releasedBeforeMoving) send(*c, QEvent::MouseButtonRelease, from, Qt::LeftButton, {});
    const Qt::MouseButtons held = run.releasedBeforeMoving ? Qt::MouseButtons() : Qt::LeftButton;
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        send(*c, QEvent::MouseMove, from + (to - from) * (double(i) / kSteps), Qt::NoButton, held);
        sim.exec().advance(run.step);
    }
    if (!run.releasedBeforeMoving) send(*c, QEvent::MouseButtonRelease, to, Qt::LeftButton, {});
    settle();
    EXPECT_EQ(pinnedNames(), run.releasedBeforeMoving ? unmoved : (QStringList{"Safari", "Terminal", "Mail"}));
}

INSTANTIATE_TEST_SUITE_P(Timings, DockReorderTimingTest,
                         ::testing::Values(Timing{"QuickStepsAfterTheHold", 700ms, 16ms, false},
                                           Timing{"SlowStepsAfterTheHold", 700ms, 120ms, false},
                                           Timing{"ALongHold", 2500ms, 40ms, false},
                                           Timing{"LetGoBeforeTheDelay", 100ms, 16ms, true}),
                         [](const ::testing::TestParamInfo<Timing>& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
