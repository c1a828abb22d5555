// The menu commands of a dock application in the running program, read from the simulated
// desktop's menu bar.

#include "DeskProgramFixture.h"

#include "tests/VaroMint_Pro/menubarservice/MenuBarDesk.h"

#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "VaroMint_Pro/menubar/CommandPinButton.h"
#include "VaroMint_Pro/menubar/MenuCommandDetail.h"
#include "VaroMint_Pro/menubar/MenuCommandRow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/menubar/MenuBarKeys.h"

#include "Platform/sim/Journal.h"
#include "support/PointerEvents.h"

#include <QWindow>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using menubar_test::kSafari;
namespace K = varomint::SettingsKeys;

const QString kSafariId = QStringLiteral("com.apple.Safari");

class MenuBarCommandsProgramTest : public DeskProgramTest {
protected:
    MenuBarCommandsProgramTest() : DeskProgramTest(menubar_test::withMenus(deskScenario()), mailAndSafari()) {}

    void start() {
        launch();
        settle(3s);
    }
    varomint::MenuBarService& menuBar() { return *delegate->container().menuBarService; }
    varomint::PanelCoordinator& panel() { return panels(); }

    // A right click on the tile, as the window system hands it over.
    void rightClick(varomint::AppStateIconView& view) {
        QWidget* window = view.window();
        const QPointF at = view.mapTo(window, QRectF(view.rect()).center());
        for (const auto& [type, button, held] : {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons{}},
                                                std::tuple{QEvent::MouseButtonPress, Qt::RightButton, Qt::MouseButtons{Qt::RightButton}},
                                                std::tuple{QEvent::MouseButtonRelease, Qt::RightButton, Qt::MouseButtons{}}}) {
            pointer::sendToWindow(*window, type, at, button, held);
            sim.exec().advance(50ms);
        }
        settle(500ms);
    }
    // The command rows the shown panel holds, as "menu/title".
    QList<varomint::MenuCommandRow*> rows() {
        QList<varomint::MenuCommandRow*> shown;
        for (auto* row : panel().window().findChildren<varomint::MenuCommandRow*>())
            if (row->isVisibleTo(&panel().window())) shown << row;
        return shown;
    }
    QStringList commands() {
        QStringList out;
        for (const auto* row : rows()) out << row->command().menuTitle + u'/' + row->command().item.title;
        return out;
    }
    void click(QWidget& widget) {
        const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
        pointer::click(widget, at);
        settle(500ms);
    }
    varomint::MenuCommandRow* row(const QString& title) {
        for (auto* r : rows())
            if (r->command().item.title == title) return r;
        return nullptr;
    }
};

TEST_F(MenuBarCommandsProgramTest, RestingOnATileReadsItsMenuBarAheadIntoTheCache) {
    start();
    varomint::AppStateIconView* safari = tile(kSafariId);
    ASSERT_NE(safari, nullptr);
    EXPECT_FALSE(menuBar().cachedSnapshot(kSafari));
    hover(*safari, true);
    settle(500ms);
    const std::optional<varomint::MenuBarSnapshot> cached = menuBar().cachedSnapshot(kSafari);
    ASSERT_TRUE(cached) << "the tile's read ahead went through the service";
    EXPECT_EQ(cached->topLevelMenus.size(), 5);
    EXPECT_FALSE(menuBar().beginPrefetch(kSafari)) << "a fresh snapshot needs no second read";
    hover(*safari, false);
    settle(500ms);
}

// Resting on the tile again, once the snapshot is too old to serve, asks Safari nothing while its
// windows stay as they were; the actions panel still reads the menu bar afresh.
TEST_F(MenuBarCommandsProgramTest, RestingOnATileAgainReadsNothingWhileItsWindowsStayTheSame) {
    start();
    varomint::AppStateIconView* safari = tile(kSafariId);
    ASSERT_NE(safari, nullptr);
    hover(*safari, true);
    settle(500ms);
    hover(*safari, false);
    ASSERT_TRUE(menuBar().cachedSnapshot(kSafari));
    settle(11s);
    ASSERT_FALSE(menuBar().cachedSnapshot(kSafari));
    hover(*safari, true);
    settle(500ms);
    EXPECT_FALSE(menuBar().cachedSnapshot(kSafari)) << "nothing was read";
    hover(*safari, false);
    settle(500ms);

    rightClick(*safari);
    EXPECT_TRUE(menuBar().cachedSnapshot(kSafari)) << "the actions panel reads";
}

TEST_F(MenuBarCommandsProgramTest, TheActionsPanelShowsTheMostUsedCommandsThenThePinnedOnesInTheirPlace) {
    set(K::menuBarCommandUsage(), {{kSafariId,
                                    {{QStringLiteral("New Window"), QStringLiteral("File"), 2},
                                     {QStringLiteral("Reload Page"), QStringLiteral("View"), 7},
                                     {QStringLiteral("Gone"), QStringLiteral("File"), 3},
                                     {QStringLiteral("Show All History"), QStringLiteral("History"), 1}}}});
    start();
    varomint::AppStateIconView* safari = tile(kSafariId);
    ASSERT_NE(safari, nullptr);
    rightClick(*safari);
    ASSERT_EQ(commands(), (QStringList{"View/Reload Page", "File/New Window"}))
        << "the three most used, of which one is no longer in the menus";
    EXPECT_FALSE(rows()[1]->row()->hasSubtitle()) << "the menu title goes beside the command";
    EXPECT_EQ(rows()[1]->detail()->parts().value(0).text, QStringLiteral("File"));

    // Running a row presses the item in Safari, counts the use and closes the panel.
    varomint::MenuCommandRow* newWindow = row(QStringLiteral("New Window"));
    ASSERT_NE(newWindow, nullptr);
    click(*newWindow->row());
    ASSERT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 1);
    EXPECT_EQ(sim.journal().entries(QStringLiteral("menu.pressed"))[0].fields.value(QStringLiteral("title")).toString(),
              QStringLiteral("New Window"));
    EXPECT_EQ(get(K::menuBarCommandUsage()).value(kSafariId)[0].count, 3);
    EXPECT_TRUE(rows().isEmpty()) << "the panel closed";

    // Used once more than it was, New Window ties Gone and stays ahead of it; History is fourth.
    set(K::menuBarCommandUsage(), {{kSafariId, {{QStringLiteral("Show All History"), QStringLiteral("History"), 1}}}});
    rightClick(*safari);
    varomint::MenuCommandRow* history = row(QStringLiteral("Show All History"));
    ASSERT_NE(history, nullptr) << "a third most-used command";
    set(K::menuBarCommandUsage(), {{kSafariId,
                                    {{QStringLiteral("Show All History"), QStringLiteral("History"), 1},
                                     {QStringLiteral("Close Tab"), QStringLiteral("File"), 1}}}});
    click(*history->pinButton());
    EXPECT_TRUE(menuBar().isPinned(QStringLiteral("Show All History"), QStringLiteral("History"), kSafariId));
    rightClick(*safari);
    EXPECT_EQ(commands(), QStringList{"History/Show All History"}) << "the pinned commands take the most-used ones' place";}

}  // namespace
