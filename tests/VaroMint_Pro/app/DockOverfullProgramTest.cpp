#include "DockProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockIconInteraction.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

using varomint::DockRowSlot;
using varomint::DockRowView;

// The whole program on the desk (main display 1440 points wide) with a profile of many pinned
// applications.
class DockOverfullProgramTest : public DockProgramTest {
protected:
    varomint::DockContainerView* launchWith(int pinnedCount) {
        QList<varomint::DockItem> pinned;
        for (int i = 0; i < pinnedCount; ++i)
            pinned.append(varomint::DockItem(
                varomint::DockItem::App{QStringLiteral("com.example.App%1").arg(i), QStringLiteral("App %1").arg(i)}));
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("many", pinned)});
            profiles.setActiveProfile(QStringLiteral("many"));
        });
        launch();
        // The tiles come in on their springs.
        for (int i = 0; i < 60; ++i) {
            sim.exec().advance(std::chrono::milliseconds(20));
            sim.processQtEvents();
        }
        return container(mainKey());
    }
    static DockRowView* rowOf(varomint::DockContainerView& c) {
        auto* view = qobject_cast<varomint::DockRootView*>(c.dockView());
        return view ? view->row() : nullptr;
    }
    // A wheel turned over the middle of the row, as the window system hands it to the window
    // (spontaneous: Qt passes it on from the tile under the pointer to the widgets around it).
    static void turn(DockRowView& row, QPoint angle) {
        QWidget* window = row.window();
        const QPointF at(row.mapTo(window, row.rect().center()));
        QWheelEvent wheel(at, QPointF(window->mapToGlobal(at.toPoint())), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent events are never spontaneous: the application is handed it as the window system does.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QCoreApplication::instance()->notify(window->windowHandle(), &wheel);
    }
    // The pinned tiles' frames in the window, leading to trailing.
    static QList<QRectF> pinnedTiles(DockRowView& row) {
        QList<QRectF> frames;
        for (const DockRowSlot& slot : row.plan().center)
            if (slot.kind == DockRowSlot::Kind::pinnedTile)
                if (QWidget* tile = row.tile(slot.id))
                    frames.append(QRectF(QPointF(tile->mapTo(row.window(), QPoint(0, 0))), QSizeF(tile->size())));
        return frames;
    }
    // The window as drawn, among the test pictures.
    static void save(varomint::DockContainerView& c, const QString& name) {
        varomint::test::keepPicture(*c.window(), name);
    }
    // Where the dock shows in its window.
    static QRectF shownDock(varomint::DockContainerView& c) {
        return QRectF(QPointF(c.dockView()->mapTo(c.window(), QPoint(0, 0))), QSizeF(c.dockView()->size()));
    }
};

struct Fill {
    int pinned;
    bool keepIdealSize;
};

class DockFillProgramTest : public DockOverfullProgramTest, public ::testing::WithParamInterface<Fill> {};

INSTANTIATE_TEST_SUITE_P(Fills, DockFillProgramTest,
                         ::testing::Values(Fill{30, false}, Fill{90, false}, Fill{30, true}, Fill{90, true}),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.pinned) + "pinned" +
                                    (paramInfo.param.keepIdealSize ? "KeptAtIdealSize" : "Shrinking");
                         });

// Icons shrink to fit the screen however many there are; with "Keep icons at ideal size" they
// keep their size and a row that no longer fits scrolls instead.
TEST_P(DockFillProgramTest, TilesShrinkToFitUnlessKeptAtTheirIdealSize) {
    const Fill c = GetParam();
    set(varomint::SettingsKeys::forceIdealIconSize(), c.keepIdealSize);
    varomint::DockContainerView* dock = launchWith(c.pinned);
    ASSERT_NE(dock, nullptr);
    DockRowView* row = rowOf(*dock);
    ASSERT_NE(row, nullptr);
    const double size = row->plan().iconSize;
    if (c.keepIdealSize) {
        EXPECT_EQ(size, 48);
    } else {
        EXPECT_LT(size, c.pinned == 30 ? 48 : 16) << "the row is longer than the screen at the ideal size";
    }
    EXPECT_EQ(dock->effectiveIconSize(), size);
    const QList<QRectF> tiles = pinnedTiles(*row);
    ASSERT_EQ(tiles.size(), c.pinned);
    for (const QRectF& tile : tiles) EXPECT_EQ(tile.width(), size);
    const bool overflows = c.keepIdealSize;  // 30 tiles at 48 points are longer than the screen too
    EXPECT_EQ(row->scrolling().isOverflowing(), overflows);
    if (!overflows) {
        EXPECT_LE(tiles.last().right(), shownDock(*dock).right() + 0.5) << "every tile shows";
    }
    EXPECT_LE(shownDock(*dock).right(), dock->window()->width()) << "the dock stays on its screen";
}

// A plain wheel turned either way, up and down as most mice do or sideways, scrolls an overfull
// dock along its row, within its ends, and brings the last tiles into view.
TEST_F(DockOverfullProgramTest, AWheelOverAnOverfullDockScrollsItsRow) {
    set(varomint::SettingsKeys::forceIdealIconSize(), true);
    varomint::DockContainerView* dock = launchWith(90);
    ASSERT_NE(dock, nullptr);
    DockRowView* row = rowOf(*dock);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->scrolling().isOverflowing());
    const QRectF shown = shownDock(*dock);
    ASSERT_GT(pinnedTiles(*row).last().left(), shown.right()) << "the last tile starts out of view";
    save(*dock, QStringLiteral("overfull-dock-leading-end"));

    const struct {
        const char* what;
        QPoint angle;
        double offset;
    } turns[] = {
        {"down", {0, -120}, DockRowView::kWheelNotch},
        {"down again", {0, -120}, 2 * DockRowView::kWheelNotch},
        {"up", {0, 120}, DockRowView::kWheelNotch},
        {"sideways to the right", {-120, 0}, 2 * DockRowView::kWheelNotch},
        {"sideways to the left", {120, 0}, DockRowView::kWheelNotch},
        {"up", {0, 120}, 0},
        {"up at the leading end", {0, 120}, 0},
    };
    for (const auto& t : turns) {
        turn(*row, t.angle);
        settle();
        EXPECT_DOUBLE_EQ(row->scrollOffset(), t.offset) << t.what;
    }

    const double overflow = row->scrolling().contentOverflow();
    for (int i = 0; i * DockRowView::kWheelNotch < overflow + DockRowView::kWheelNotch; ++i) turn(*row, {0, -120});
    settle();
    EXPECT_DOUBLE_EQ(row->scrollOffset(), overflow);
    const QRectF last = pinnedTiles(*row).last();
    EXPECT_GE(last.left(), shown.left());
    EXPECT_LE(last.right(), shown.right() + 0.5) << "the last tile is in view";
    save(*dock, QStringLiteral("overfull-dock-trailing-end"));
}

// On a side dock the wheel, turned up and down, runs along the row too.
TEST_F(DockOverfullProgramTest, AWheelOverAnOverfullSideDockScrollsItsRow) {
    set(varomint::SettingsKeys::dockPosition(), varomint::DockPosition::left);
    set(varomint::SettingsKeys::forceIdealIconSize(), true);
    varomint::DockContainerView* dock = launchWith(90);
    ASSERT_NE(dock, nullptr);
    ASSERT_EQ(dock->dockEdge(), varomint::DockPosition::left);
    DockRowView* row = rowOf(*dock);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->scrolling().isOverflowing());
    turn(*row, {0, -120});
    turn(*row, {0, -120});
    settle();
    EXPECT_DOUBLE_EQ(row->scrollOffset(), 2 * DockRowView::kWheelNotch);
    turn(*row, {0, 120});
    settle();
    EXPECT_DOUBLE_EQ(row->scrollOffset(), DockRowView::kWheelNotch);
}

// The tiles of a scrolling row know whether they stand in the part of it that shows: those
// scrolled out of view let go of their hover.
TEST_F(DockOverfullProgramTest, TheTilesOfAScrollingRowKnowWhetherTheyShow) {
    set(varomint::SettingsKeys::forceIdealIconSize(), true);
    varomint::DockContainerView* dock = launchWith(90);
    ASSERT_NE(dock, nullptr);
    DockRowView* row = rowOf(*dock);
    ASSERT_NE(row, nullptr);
    QList<varomint::DockIcon*> icons;
    for (const DockRowSlot& slot : row->plan().center) {
        if (slot.kind != DockRowSlot::Kind::pinnedTile) continue;
        QWidget* tile = row->tile(slot.id);
        ASSERT_NE(tile, nullptr);
        auto* icon = qobject_cast<varomint::DockIcon*>(tile);
        if (!icon) icon = tile->findChild<varomint::DockIcon*>();
        ASSERT_NE(icon, nullptr) << slot.id.toStdString();
        icons.append(icon);
    }
    const auto shows = [](const varomint::DockIcon* icon) { return icon->interaction().isScrollVisible(); };
    EXPECT_TRUE(shows(icons.first()));
    EXPECT_FALSE(shows(icons.last()));

    row->setScrollOffset(row->scrolling().contentOverflow());
    settle();
    EXPECT_FALSE(shows(icons.first()));
    EXPECT_TRUE(shows(icons.last()));
}

}  // namespace
