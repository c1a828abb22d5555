// A Linux application's menu commands in the built program: the program and the menu test
// application on a private X server and accessibility bus, the application's menu bar read
// through AT-SPI when its dock tile's actions panel opens.

#include "VaroMint_Pro/menubar/CommandUsageEntry.h"
#include "VaroMint_Pro/menubar/PinnedCommandEntry.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "fixtures/atspi/AccessibleDesktop.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"

#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using varomint::PinnedCommandEntry;
using varomint::test::AccessibleDesktop;
using varomint::test::ChildProcess;
using varomint::test::owned;
using varomint::test::waitFor;

// The menu test application's bundle identifier: it has no desktop entry, so its executable's name.
const QString kTestApp = QStringLiteral("varomint_test_menu_app");

class X11MenuBarBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desk.error().isEmpty()) << qPrintable(desk.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        c_ = xcb_connect(qPrintable(desk.x().display()), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c_));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    void TearDown() override {
        if (c_) xcb_disconnect(c_);
    }

    void start(const QMap<QString, QList<PinnedCommandEntry>>& pins) {
        ASSERT_TRUE(home.writeSettings(
            {{QStringLiteral("hasCompletedOnboarding"), platform::Value(true)},
             {QStringLiteral("menuBarPinnedCommands"),
              varomint::StoredForm<QMap<QString, QList<PinnedCommandEntry>>>::encode(pins)}}));
        desk.x().xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(desk.x().display()));
        ASSERT_NE(program, nullptr);
        const auto before = varomint::test::settledDockOutline(c_, program->processId(), 30s);
        ASSERT_TRUE(before) << "the program maps its dock";
        app = desk.startApp();
        ASSERT_TRUE(waitFor([&] { return dockWidth() > before->width(); }, 20s)) << "the application gets its tile";
        const auto with = varomint::test::settledDockOutline(c_, program->processId(), 10s);
        ASSERT_TRUE(with);
        dock = *with;
    }

    int dockWidth() {
        const auto outline = varomint::test::dockOutline(c_, program->processId());
        return outline ? outline->width() : 0;
    }

    // The program's mapped windows above the dock, at least a panel's width: its panels.
    std::vector<QRect> panelsAbove() {
        std::vector<QRect> found;
        const auto tree = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (!tree) return found;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t w = children[i];
            if (varomint::test::cardinalProperty(c_, w, varomint::test::internAtom(c_, "_NET_WM_PID")) !=
                program->processId())
                continue;
            const auto attributes = owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
            const auto geometry = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry) continue;
            const QRect r(geometry->x, geometry->y, geometry->width, geometry->height);
            if (r.bottom() <= dock.bottom() && r.top() < dock.top() && r.width() >= 200) found.push_back(r);
        }
        return found;
    }

    void moveTo(QPoint at) {
        desk.x().xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }
    void click(QPoint at, int button = 1) {
        moveTo(at);
        std::this_thread::sleep_for(300ms);
        desk.x().xdotool({QStringLiteral("click"), QString::number(button)});
    }

    // Right-clicks the application's tile, the last but the trash, and waits for its panel.
    std::optional<QRect> openActionsPanel() {
        click(QPoint(dock.right() - 5 - 48 - 4 - 24, dock.center().y()), 3);
        if (!waitFor([&] { return !panelsAbove().empty(); }, 15s)) return std::nullopt;
        std::this_thread::sleep_for(1500ms);  // past its opening animation and the menu bar's read
        const std::vector<QRect> panels = panelsAbove();
        if (panels.empty()) return std::nullopt;
        moveTo(panels.front().center());
        return panels.front();
    }

    // The middle of the blue marks in `area`: the accent colour of a pinned command's pin.
    std::optional<QPoint> accentMark(const QRect& area) {
        const QImage shot = varomint::test::rootPixels(c_, area);
        if (shot.isNull()) return std::nullopt;
        QRect found;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                if (p.blue() > p.red() + 80 && p.blue() > p.green() + 40) found |= QRect(x, y, 1, 1);
            }
        if (found.isEmpty()) return std::nullopt;
        return found.center() + area.topLeft();
    }

    // The program's panel to the right of `panel`: its child panel.
    std::optional<QRect> panelBeside(const QRect& panel) {
        for (const QRect& r : panelsAbove())
            if (r.left() > panel.right()) return r;
        return std::nullopt;
    }

    // The first grey mark at the right of `panel` below `top`: a row's chevron.
    std::optional<QPoint> markBelow(const QRect& panel, int top) {
        const QRect column(panel.right() - 45, top, 25, panel.bottom() - top);
        const QImage shot = varomint::test::rootPixels(c_, column);
        if (shot.isNull()) return std::nullopt;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y).value() < 170) return QPoint(column.x() + x, column.y() + y + 4);
        return std::nullopt;
    }

    // How often the program counted a use of the test application's `title`, as it stored it.
    int usageCount(const QString& title) {
        const platform::Value stored = home.storedSettings().value(QStringLiteral("menuBarCommandUsage"));
        const auto usage = varomint::StoredForm<QMap<QString, QList<varomint::CommandUsageEntry>>>::decode(stored);
        if (!usage) return 0;
        for (const varomint::CommandUsageEntry& e : usage->value(kTestApp))
            if (e.title == title) return e.count;
        return 0;
    }

    AccessibleDesktop desk;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;
    std::unique_ptr<varomint::test::MenuTestAppProcess> app;
    QRect dock;

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
};

// The pinned command's row, read from the application's menu bar, shows its pin in the accent
// colour: the one blue mark in the panel. A click on the row presses the item in the application
// and counts the use.
TEST_F(X11MenuBarBrowserTest, APinnedCommandShowsInTheActionsPanelAndAClickPressesItInTheApplication) {
    ASSERT_NO_FATAL_FAILURE(start({{kTestApp, {PinnedCommandEntry{QStringLiteral("Save As…"), QStringLiteral("File")}}}}));
    const auto panel = openActionsPanel();
    ASSERT_TRUE(panel) << "the actions panel opens";
    std::optional<QPoint> pin;
    ASSERT_TRUE(waitFor([&] { return (pin = accentMark(*panel)).has_value(); }, 10s))
        << "the pinned command's row shows";
    desk.x().screenshot(QStringLiteral("menubar-actions-panel"));

    click(QPoint(panel->left() + 60, pin->y()));
    EXPECT_TRUE(app->waitForPressed(QStringLiteral("Save As…"), 10s)) << "the item is pressed in the application";
    EXPECT_TRUE(waitFor([&] { return panelsAbove().empty(); }, 10s)) << "the panel closes";
    EXPECT_TRUE(waitFor([&] { return usageCount(QStringLiteral("Save As…")) == 1; }, 10s)) << "the use is counted";
    EXPECT_TRUE(program->isRunning());
}

// "Browse Commands" opens the browser beside the actions panel on the menus read through AT-SPI;
// typed text leaves one result, whose click presses the item in the application.
TEST_F(X11MenuBarBrowserTest, BrowseCommandsListsTheMenusTypingFiltersThemAndAResultPressesTheItem) {
    ASSERT_NO_FATAL_FAILURE(start({{kTestApp, {PinnedCommandEntry{QStringLiteral("Save As…"), QStringLiteral("File")}}}}));
    const auto panel = openActionsPanel();
    ASSERT_TRUE(panel) << "the actions panel opens";
    std::optional<QPoint> pin;
    ASSERT_TRUE(waitFor([&] { return (pin = accentMark(*panel)).has_value(); }, 10s));
    const auto chevron = markBelow(*panel, pin->y() + 20);
    ASSERT_TRUE(chevron) << "the row below the pinned commands: Browse Commands";
    click(QPoint(panel->left() + 60, chevron->y()));
    std::optional<QRect> browser;
    ASSERT_TRUE(waitFor([&] { return (browser = panelBeside(*panel)).has_value(); }, 10s)) << "the browser opens";
    std::this_thread::sleep_for(1000ms);
    browser = panelBeside(*panel);
    ASSERT_TRUE(browser);
    desk.x().screenshot(QStringLiteral("menubar-browser"));

    // Its search field is at its top.
    click(QPoint(browser->center().x(), browser->top() + 34));
    desk.x().xdotool({QStringLiteral("type"), QStringLiteral("notes")});
    std::optional<QRect> results;
    ASSERT_TRUE(waitFor(
        [&] {
            results = panelBeside(*panel);
            return results && results->height() < browser->height();
        },
        10s))
        << "the pinned commands and the three menus give way to one result";
    std::this_thread::sleep_for(500ms);
    results = panelBeside(*panel);
    ASSERT_TRUE(results);
    desk.x().screenshot(QStringLiteral("menubar-browser-results"));

    // The one result, below the field and the section's title.
    click(QPoint(results->left() + 60, results->top() + 112));
    EXPECT_TRUE(app->waitForPressed(QStringLiteral("Notes.txt"), 10s)) << "the item is pressed in the application";
    EXPECT_TRUE(waitFor([&] { return panelsAbove().empty(); }, 10s)) << "the panels close";
    EXPECT_TRUE(waitFor([&] { return usageCount(QStringLiteral("Notes.txt")) == 1; }, 10s)) << "the use is counted";
    EXPECT_EQ(app->pressed(), QStringList{QStringLiteral("Notes.txt")});
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
