// Reordering the built program's pinned tiles on a private X server: xdotool presses, holds and
// moves a tile; the order is read from the screen (each application's icon has a colour of its
// own) and from the profile the program stores.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ColouredTiles.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::XSession;
using varomint::test::waitFor;
namespace K = varomint::SettingsKeys;

using Tile = varomint::test::ColouredTile;
using varomint::test::colouredTilesOnScreen;
using varomint::test::idsOf;
const QList<varomint::test::ColouredApp>& kApps = varomint::test::colouredApps();

struct Timing {
    const char* name;
    int holdMs;    // from the press to the first move
    int stepMs;    // between moves
    bool releasedBeforeMoving;
};

// Pressing the leading pinned tile, holding it past the long-press delay (0.3 s) and moving it
// past the trailing one moves it there, however quickly or slowly the pointer goes after the
// hold; moving all through the hold arms once it has passed; a click reorders nothing.
TEST(X11DockReorder, PressHoldAndMoveReordersThePinnedTilesAtEveryTimingAndAClickDoesNot) {
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    QList<varomint::DockItem> pinned;
    for (const varomint::test::ColouredApp& app : kApps) {
        ASSERT_TRUE(varomint::test::installColouredApp(home, app));
        pinned.append(varomint::DockItem(varomint::DockItem::App{.bundleIdentifier = app.id, .name = app.id.section(u'.', -1)}));
    }
    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), varomint::DockConfiguration{pinned});
    ASSERT_TRUE(home.writeSettings({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                    {K::activeProfileId().name(), profile.id},
                                    {K::showRunningApps().name(), false},
                                    {K::showDockEndTrash().name(), false},
                                    {K::showProfileButton().name(), false}}));
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("800"), QStringLiteral("300")}));
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const std::optional<QRect> outline = varomint::test::settledDockOutline(c, program->processId(), 30s);
    ASSERT_TRUE(outline) << "the program maps its dock";
    // Room above the dock for a tile lifted by magnification.
    const QRect area = outline->adjusted(0, -80, 0, 0);

    // The pinned order the program stored last, by bundle identifier.
    const auto storedOrder = [&] {
        QStringList ids;
        const auto profiles = varomint::StoredForm<QList<varomint::DockProfile>>::decode(
            home.storedSettings().value(K::dockProfiles().name()));
        for (const varomint::DockProfile& p : profiles.value_or(QList<varomint::DockProfile>()))
            if (p.id == profile.id)
                for (const varomint::DockItem& item : p.configuration.pinnedItems)
                    if (const std::optional<QString> id = item.appBundleIdentifier()) ids.append(*id);
        return ids;
    };
    const auto settledTiles = [&] {
        QList<Tile> tiles;
        waitFor(
            [&] {
                const QList<Tile> now = colouredTilesOnScreen(c, area);
                const bool same = now.size() == 3 && idsOf(now) == idsOf(tiles) &&
                                  std::equal(now.begin(), now.end(), tiles.begin(), [](const Tile& a, const Tile& b) {
                                      return (a.center - b.center).manhattanLength() <= 1;
                                  });
                tiles = now;
                return same;
            },
            10s, 300ms);
        return tiles;
    };

    const Timing timings[] = {{"a click", 100, 16, true},
                              {"quick steps after the hold", 600, 16, false},
                              {"slow steps after the hold", 600, 120, false},
                              {"a long hold", 2500, 40, false},
                              {"moving all through the hold", 0, 60, false}};
    for (const Timing& run : timings) {
        SCOPED_TRACE(run.name);
        const QList<Tile> before = settledTiles();
        ASSERT_EQ(before.size(), 3) << "the three pinned tiles show";
        const QStringList order = idsOf(before);
        const QPoint from = before[0].center;
        const QPoint to(before[2].center.x() + (before[2].center.x() - before[1].center.x()) * 3 / 4, from.y());
        // One xdotool run, so that its own sleeps keep the timing.
        const auto seconds = [](int ms) { return QString::number(ms / 1000.0, 'f', 3); };
        QStringList script{QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                           QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("mousedown"), QStringLiteral("1"),
                           QStringLiteral("sleep"), seconds(run.holdMs)};
        if (run.releasedBeforeMoving) script << QStringLiteral("mouseup") << QStringLiteral("1");
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            const QPoint at = from + (to - from) * i / kSteps;
            script << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
                   << QStringLiteral("sleep") << seconds(run.stepMs);
        }
        if (!run.releasedBeforeMoving) script << QStringLiteral("mouseup") << QStringLiteral("1");
        script << QStringLiteral("mousemove") << QStringLiteral("800") << QStringLiteral("300");
        ASSERT_TRUE(x.xdotool(script));

        const QStringList expected =
            run.releasedBeforeMoving ? order : QStringList{order[1], order[2], order[0]};
        if (run.releasedBeforeMoving) {
            // Nothing is written: the program stores a change within two seconds.
            std::this_thread::sleep_for(2500ms);
            EXPECT_EQ(idsOf(settledTiles()), expected);
            EXPECT_TRUE(storedOrder().isEmpty() || storedOrder() == expected) << qPrintable(storedOrder().join(u' '));
        } else {
            EXPECT_TRUE(waitFor([&] { return storedOrder() == expected; }, 5s))
                << "stored: " << qPrintable(storedOrder().join(u' ')) << "\nexpected: " << qPrintable(expected.join(u' '));
            EXPECT_EQ(idsOf(settledTiles()), expected);
        }
    }
}

}  // namespace
