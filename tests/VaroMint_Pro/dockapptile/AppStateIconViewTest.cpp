#include "PinnedNotesFields.h"

#include "Platform/sim/SimWorkspace.h"

#include "VaroMint_Pro/dock/icons/UngroupedWindowTitleChip.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/OptimisticLaunchGate.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/ui/DrawingChange.h"

#include <QImage>
#include <QPainter>

namespace docklaunch_test {
namespace {

using varomint::AppStateIconFields;
using varomint::AppStateIconView;
using varomint::DockAppState;
using varomint::DockIconState;
using Cells = AppStateIconView::Cells;

platform::RunningApplicationRef appOf(platform::test::SimScope& sim, qint32 pid) {
    for (const auto& app : sim.workspace().runningApplications())
        if (app->processIdentifier() == pid) return app;
    return nullptr;
}

AppStateIconFields fieldsFor(QString id, std::optional<int> pinned = std::nullopt, QString scope = {}) {
    AppStateIconFields f;
    f.state.id = std::move(id);
    f.pinnedIndex = pinned;
    f.idScope = std::move(scope);
    return f;
}

TEST(AppStateIconIds, TileIdsKeepPinnedRunningAndFooterTilesApart) {
    const struct {
        AppStateIconFields fields;
        const char* icon;
        const char* actions;
        const char* geometry;
    } cases[] = {
        {fieldsFor("S", 3), "S-3", "S-3-actions", "pinned-S"},
        {fieldsFor("S"), "S-S", "S-S-actions", "running-S"},
        {fieldsFor("S", std::nullopt, "footer-running-"), "footer-running-S-S", "footer-running-S-S-actions",
         "running-S"},
        {fieldsFor("S", 0), "S-0", "S-0-actions", "pinned-S"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppStateIconView::iconId(c.fields), QString::fromLatin1(c.icon));
        EXPECT_EQ(AppStateIconView::actionsPanelId(c.fields), QString::fromLatin1(c.actions));
        EXPECT_EQ(AppStateIconView::matchedGeometryId(c.fields), QString::fromLatin1(c.geometry));
    }
}

class AppStateIconRules : public DockDeskTest {};

TEST_F(AppStateIconRules, TileStateFollowsSelectionLaunchFocusAndFinderWindows) {
    varomint::DockSelectionState selection;
    selection.setSelectedIds({QStringLiteral("mail")});
    const auto running = appOf(sim, kMail);
    ASSERT_TRUE(running);
    const auto app = [&](QString bundle, bool isRunning, std::optional<quint32> window = std::nullopt) {
        AppStateIconFields f = fieldsFor(QStringLiteral("app"));
        f.state.bundleIdentifier = std::move(bundle);
        if (isRunning) f.state.runningApp = running;
        f.state.windowID = window;
        return f;
    };
    const QString finder = AppStateIconView::kFinderBundleIdentifier;
    const QString mail = QStringLiteral("com.apple.mail");
    const Cells none;
    const Cells focused{.isFocused = true};
    const Cells windowless{.windowSnapshot = {.hasWindows = false}};
    const Cells focusedWindowless{.isFocused = true, .windowSnapshot = {.hasWindows = false}};
    const Cells front7{.isFocused = true, .windowSnapshot = {.hasWindows = true, .frontWindowID = 7}};
    const Cells launching{.isFocused = true, .isLaunching = true};
    auto selected = app(mail, true);
    selected.state.id = QStringLiteral("mail");
    selected.dockSelectionState = &selection;
    const struct {
        const char* name;
        AppStateIconFields fields;
        Cells cells;
        bool gate;
        DockIconState expected;
    } cases[] = {
        {"selection wins over everything", selected, launching, true, DockIconState::selected},
        {"the system reports a launch", app(mail, true), launching, false, DockIconState::launching},
        {"the gate shows the launch at once", app(mail, false), none, true, DockIconState::launching},
        {"frontmost", app(mail, true), focused, false, DockIconState::focused},
        {"not running", app(mail, false), none, false, DockIconState::idle},
        {"running", app(mail, true), none, false, DockIconState::running},
        {"running without windows", app(mail, true), windowless, false, DockIconState::running},
        {"Finder without windows", app(finder, true), windowless, false, DockIconState::idle},
        {"frontmost Finder without windows", app(finder, true), focusedWindowless, false, DockIconState::idle},
        {"Finder with windows", app(finder, true), none, false, DockIconState::running},
        {"frontmost Finder with windows", app(finder, true), focused, false, DockIconState::focused},
        {"a window tile whose window is in front", app(mail, true, 7), front7, false, DockIconState::focused},
        {"a window tile behind another window", app(mail, true, 8), front7, false, DockIconState::running},
        {"a window tile before the reader spoke", app(mail, true, 8), focused, false, DockIconState::running},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppStateIconView::tileState(c.fields, c.cells, c.gate), c.expected) << c.name;
}

TEST_F(AppStateIconRules, NameChipLongPressAndMiddleClick) {
    auto f = fieldsFor(QStringLiteral("mail"));
    f.state.name = QStringLiteral("Mail");
    f.state.bundleIdentifier = QStringLiteral("com.apple.mail");
    EXPECT_EQ(AppStateIconView::displayName(f, {}), QStringLiteral("Mail"));
    const Cells titled{.windowSnapshot = {.hasWindows = true, .boundWindowTitle = QStringLiteral("Inbox")}};
    EXPECT_EQ(AppStateIconView::displayName(f, titled), QStringLiteral("Inbox"));
    Cells noWindows = titled;
    noWindows.noWindowsTooltip = true;
    EXPECT_EQ(AppStateIconView::displayName(f, noWindows), QStringLiteral("No Windows"));

    // The title chip: only with labels on, for a window tile, from an icon size of 40.
    f.showWindowTitleLabels = true;
    EXPECT_FALSE(AppStateIconView::showsTitleChip(f));
    f.state.windowID = kInbox;
    EXPECT_TRUE(AppStateIconView::showsTitleChip(f));
    f.appearance.iconSize = 39.5;
    EXPECT_FALSE(AppStateIconView::showsTitleChip(f));
    f.appearance.iconSize = 40;
    EXPECT_TRUE(AppStateIconView::showsTitleChip(f));

    // Previews and the middle button only for a running application.
    EXPECT_FALSE(AppStateIconView::hasLongPress(f));
    f.middleClickAction = varomint::IconGestureAction::quit;
    EXPECT_FALSE(AppStateIconView::hasMiddleClick(f));
    f.state.runningApp = appOf(sim, kMail);
    EXPECT_TRUE(AppStateIconView::hasLongPress(f));
    EXPECT_TRUE(AppStateIconView::hasMiddleClick(f));
    f.enableWindowPreviews = false;
    EXPECT_FALSE(AppStateIconView::hasLongPress(f));
    f.enableWindowPreviews = true;
    f.state.bundleIdentifier.clear();
    EXPECT_FALSE(AppStateIconView::hasLongPress(f));
    f.middleClickAction = varomint::IconGestureAction::none;
    EXPECT_FALSE(AppStateIconView::hasMiddleClick(f));
}

TEST_F(AppStateIconRules, DockIconValuesComeFromTheSnapshot) {
    auto f = fieldsFor(QStringLiteral("mail"), 2);
    f.state.runningApp = appOf(sim, kMail);
    f.state.iconPresentation.customIconScale = 0.8;
    const Cells cells{.windowSnapshot = {.count = 5,
                                         .allMinimized = true,
                                         .hasWindows = true,
                                         .hasNotificationBadge = true,
                                         .notificationCount = 3}};
    auto in = AppStateIconView::dockIconInputs(f, cells, false);
    EXPECT_EQ(in.id, QStringLiteral("mail-2"));
    EXPECT_EQ(in.windowCount, 5);
    EXPECT_TRUE(in.allMinimized);
    EXPECT_TRUE(in.showNotificationBadge);
    EXPECT_EQ(in.notificationCount, 3);
    EXPECT_TRUE(in.hasRunningApp);
    EXPECT_DOUBLE_EQ(in.iconScale, 0.8);
    EXPECT_FALSE(in.insetIcon);
    EXPECT_FALSE(in.clipIcon);
    EXPECT_EQ(in.keyboardIndex, 0);
    // A window tile counts its one window; a custom icon is inset and clipped.
    f.state.windowID = kInbox;
    f.state.iconPresentation.customIconPath = QStringLiteral("/icons/mail.png");
    in = AppStateIconView::dockIconInputs(f, cells, false);
    EXPECT_EQ(in.windowCount, 1);
    EXPECT_TRUE(in.insetIcon);
    EXPECT_TRUE(in.clipIcon);
}

// Tiles on the fixture desk, kept current by their readers.
class AppStateIconDesk : public DockDeskTest {
protected:
    AppStateIconDesk() { startTracking(); }

    std::unique_ptr<AppStateIconView> tile(qint32 pid, QString bundle, std::optional<quint32> window = std::nullopt) {
        const auto app = appOf(sim, pid);
        EXPECT_TRUE(app);
        AppStateIconFields f;
        f.state = window ? DockAppState::fromRunningAppWindow(app, *window, QString(), {}, false)
                         : DockAppState::fromRunningApp(app, {}, false);
        f.state.bundleIdentifier = std::move(bundle);
        varomint::DockIconEnvironment env;
        env.suppression = &suppression;
        auto view = std::make_unique<AppStateIconView>(std::move(f), varomint::AppStateIconUnits{}, facade(),
                                                       sim.exec().main(), std::move(env));
        settle();
        return view;
    }

    varomint::DockIconHoverSuppression suppression;
};

TEST_F(AppStateIconDesk, SnapshotsFromTheFacade) {
    const auto mail = tile(kMail, QStringLiteral("com.apple.mail"));
    EXPECT_EQ(mail->cells().windowSnapshot.count, 2);
    EXPECT_TRUE(mail->cells().isFocused);
    EXPECT_EQ(mail->tileState(), DockIconState::focused);
    EXPECT_EQ(mail->dockIcon().inputs().windowCount, 2);
    EXPECT_EQ(mail->dockIcon().inputs().state, DockIconState::focused);

    const auto finder = tile(kFinder, AppStateIconView::kFinderBundleIdentifier);
    EXPECT_FALSE(finder->cells().windowSnapshot.hasWindows);
    EXPECT_EQ(finder->tileState(), DockIconState::idle);

    const auto safari = tile(kSafari, QStringLiteral("com.apple.Safari"));
    EXPECT_EQ(safari->tileState(), DockIconState::running);
    ASSERT_TRUE(desk().activateApplication(kSafari));
    settle();
    EXPECT_EQ(safari->dockIcon().inputs().state, DockIconState::focused);
    EXPECT_EQ(mail->dockIcon().inputs().state, DockIconState::running);

    // A window tile is focused only while its window is the application's front window.
    const auto draft = tile(kSafari, QStringLiteral("com.apple.Safari"), kDocumentation);
    const auto start = tile(kSafari, QStringLiteral("com.apple.Safari"), kStartPage);
    EXPECT_EQ(draft->dockIcon().inputs().windowCount, 1);
    EXPECT_NE(draft->tileState() == DockIconState::focused, start->tileState() == DockIconState::focused);
}

TEST_F(AppStateIconDesk, AWindowTileCarriesItsTitleChipFromAnIconSizeOf40) {
    const auto chipOf = [&](std::optional<quint32> window, double iconSize, varomint::DockPosition position,
                            bool labels = true) {
        const auto app = appOf(sim, kSafari);
        AppStateIconFields f;
        f.state = window ? DockAppState::fromRunningAppWindow(app, *window, QString(), {}, false)
                         : DockAppState::fromRunningApp(app, {}, false);
        f.state.name = QStringLiteral("Safari");
        f.showWindowTitleLabels = labels;
        f.appearance.iconSize = iconSize;
        f.appearance.dockPosition = position;
        auto view = std::make_unique<AppStateIconView>(std::move(f), varomint::AppStateIconUnits{}, facade(),
                                                       sim.exec().main(), varomint::DockIconEnvironment{});
        settle();
        view->resize(view->sizeHint());
        (void)view->grab();  // delivers the pending resize
        return view;
    };
    const auto bottom = chipOf(kDocumentation, 64, varomint::DockPosition::bottom);
    ASSERT_NE(bottom->titleChip(), nullptr);
    EXPECT_EQ(bottom->titleChip()->title(), QStringLiteral("Documentation"));
    EXPECT_NEAR(bottom->titleChip()->geometry().bottom() + 1, bottom->height() - 1.5, 0.5);
    EXPECT_NEAR(bottom->titleChip()->geometry().center().x(), bottom->width() / 2.0, 1);
    const auto top = chipOf(kDocumentation, 64, varomint::DockPosition::top);
    ASSERT_NE(top->titleChip(), nullptr);
    EXPECT_NEAR(top->titleChip()->y(), 1.5, 0.5);

    EXPECT_EQ(chipOf(kDocumentation, 39, varomint::DockPosition::bottom)->titleChip(), nullptr);
    EXPECT_NE(chipOf(kDocumentation, 40, varomint::DockPosition::bottom)->titleChip(), nullptr);
    EXPECT_EQ(chipOf(kDocumentation, 64, varomint::DockPosition::bottom, false)->titleChip(), nullptr);
    EXPECT_EQ(chipOf(std::nullopt, 64, varomint::DockPosition::bottom)->titleChip(), nullptr);

    // Labels turned off on the same tile take the chip away.
    AppStateIconFields off = bottom->fields();
    off.showWindowTitleLabels = false;
    bottom->setFields(off);
    EXPECT_EQ(bottom->titleChip(), nullptr);
}

TEST(AppStateIconTitleChip, AWindowWithoutATitleShowsTheApplicationsName) {
    AppStateIconFields f;
    f.state.name = QStringLiteral("Safari");
    EXPECT_EQ(AppStateIconView::titleChipText(f, {}), QStringLiteral("Safari"));
    const Cells untitled{.windowSnapshot = {.hasWindows = true, .boundWindowTitle = QString()}};
    EXPECT_EQ(AppStateIconView::titleChipText(f, untitled), QStringLiteral("Safari"));
    const Cells titled{.windowSnapshot = {.hasWindows = true, .boundWindowTitle = QStringLiteral("Start Page")}};
    EXPECT_EQ(AppStateIconView::titleChipText(f, titled), QStringLiteral("Start Page"));
    // The chip never says "No Windows": that is the tooltip's.
    Cells noWindows = titled;
    noWindows.noWindowsTooltip = true;
    EXPECT_EQ(AppStateIconView::titleChipText(f, noWindows), QStringLiteral("Start Page"));
}

TEST_F(AppStateIconDesk, TheLaunchGateShowsTheLaunchUntilItTimesOut) {
    const auto mail = tile(kMail, QStringLiteral("com.apple.mail"));
    ASSERT_TRUE(desk().activateApplication(kTerminal));
    settle();
    EXPECT_EQ(mail->tileState(), DockIconState::running);
    mail->optimisticLaunch().begin();
    EXPECT_EQ(mail->dockIcon().inputs().state, DockIconState::launching);
    advance(varomint::OptimisticLaunchGate::kTimeout - 1s);
    EXPECT_EQ(mail->dockIcon().inputs().state, DockIconState::launching);
    advance(2s);
    settle();
    EXPECT_EQ(mail->dockIcon().inputs().state, DockIconState::running);
}

TEST_F(AppStateIconDesk, TheTileCallsItsUnits) {
    int taps = 0, previews = 0, middle = 0;
    const auto app = appOf(sim, kMail);
    AppStateIconFields f;
    f.state = DockAppState::fromRunningApp(app, {}, false);
    f.state.bundleIdentifier = QStringLiteral("com.apple.mail");
    f.middleClickAction = varomint::IconGestureAction::hide;
    varomint::DockIconEnvironment env;
    env.suppression = &suppression;
    AppStateIconView view(f,
                          {.tap = [&](AppStateIconView&) { ++taps; },
                           .requestPreviews = [&](AppStateIconView&) { ++previews; },
                           .middleClick = [&](AppStateIconView&) { ++middle; }},
                          facade(), sim.exec().main(), std::move(env));
    view.dockIcon().inputs().onTap();
    view.dockIcon().inputs().onLongPress();
    view.dockIcon().inputs().onMiddleClick();
    EXPECT_EQ(std::tuple(taps, previews, middle), std::tuple(1, 1, 1));
    f.enableWindowPreviews = false;
    f.middleClickAction = varomint::IconGestureAction::none;
    view.setFields(f);
    EXPECT_FALSE(view.dockIcon().inputs().onLongPress);
    EXPECT_FALSE(view.dockIcon().inputs().onMiddleClick);
    view.setNoWindowsTooltip(true);
    EXPECT_EQ(view.dockIcon().inputs().name, QStringLiteral("No Windows"));
}

// Holds a tile as the dock's picture keepers do, counting the drawing changes it reports.
class DrawingCounter : public QWidget, public varomint::DrawingChangeListener {
public:
    void drawingChanged() override { ++changes; }
    int changes = 0;
};

// The dock hands every tile its fields again whenever it resolves its lists: the same fields
// must not lay the tile out and draw it anew, and any new value must.
TEST_F(AppStateIconDesk, OnlyNewFieldsDrawTheTileAnew) {
    const auto app = appOf(sim, kMail);
    AppStateIconFields f;
    f.state = DockAppState::fromRunningApp(app, {}, false);
    f.state.bundleIdentifier = QStringLiteral("com.apple.mail");
    f.state.icon = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
    f.state.icon.fill(Qt::red);
    DrawingCounter holder;
    auto* view = new AppStateIconView(f, {}, facade(), sim.exec().main(), {}, &holder);
    settle();

    const int before = holder.changes;
    view->setFields(f);
    AppStateIconFields copy = f;
    view->setFields(copy);
    EXPECT_EQ(holder.changes, before) << "equal fields";

    QImage blue(16, 16, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    const struct {
        const char* what;
        std::function<void(AppStateIconFields&)> change;
    } changes[] = {
        {"the icon's picture", [&](AppStateIconFields& g) { g.state.icon = blue; }},
        {"the name", [](AppStateIconFields& g) { g.state.name = QStringLiteral("Post"); }},
        {"the process", [](AppStateIconFields& g) { g.state.runningApp = nullptr; }},
        {"the card's opacity", [](AppStateIconFields& g) { g.cardBackgroundOpacity = 0.4; }},
        {"the dots", [](AppStateIconFields& g) { g.showSingleWindowDot = !g.showSingleWindowDot; }},
        {"the size", [](AppStateIconFields& g) { g.appearance.iconSize = 64; }},
    };
    for (const auto& c : changes) {
        AppStateIconFields changed = view->fields();
        c.change(changed);
        const int was = holder.changes;
        view->setFields(changed);
        EXPECT_GT(holder.changes, was) << c.what;
        EXPECT_TRUE(view->fields() == changed) << c.what;
    }
    EXPECT_EQ(view->dockIcon().inputs().name, QStringLiteral("Post"));
    EXPECT_EQ(view->dockIcon().inputs().appearance.iconSize, 64);
}

}  // namespace
}  // namespace docklaunch_test

namespace docklaunch_test {
namespace {

// A pinned tile of an application that is not running: the gate shows the launch at once and
// hands over to the system's report, which hands over to the running application.
TEST_F(AppStateIconDesk, TheLaunchHandsOverFromGateToSystemToRunningApp) {
    AppStateIconFields f = pinnedNotesFields(kNotesID, 1);
    varomint::DockIconEnvironment env;
    env.suppression = &suppression;
    AppStateIconView view(f, {}, facade(), sim.exec().main(), std::move(env));
    EXPECT_EQ(view.tileState(), DockIconState::idle);
    view.optimisticLaunch().begin();
    EXPECT_EQ(view.dockIcon().inputs().state, DockIconState::launching);

    launchNotes();
    advance(1s);
    settle();
    EXPECT_TRUE(view.cells().isLaunching);
    EXPECT_FALSE(view.optimisticLaunch().isLaunching()) << "the system's report takes over";
    EXPECT_EQ(view.dockIcon().inputs().state, DockIconState::launching);

    advance(5s);
    settle();
    EXPECT_FALSE(view.cells().isLaunching);
    f.state.runningApp = appOf(sim, kNotes);
    f.state.pid = kNotes;
    ASSERT_TRUE(f.state.runningApp);
    view.optimisticLaunch().begin();
    view.setFields(f);
    EXPECT_FALSE(view.optimisticLaunch().isLaunching()) << "the running application takes over";
    EXPECT_EQ(view.dockIcon().inputs().state, DockIconState::running);
}

}  // namespace
}  // namespace docklaunch_test
