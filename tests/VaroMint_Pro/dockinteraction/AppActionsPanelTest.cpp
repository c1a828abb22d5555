#include "FakeMenuBarCommands.h"
#include "PanelTestSupport.h"
#include "Quellarix/Quellarix.h"
#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanel.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanelState.h"
#include "VaroMint_Pro/dock/interaction/IconGestureActionPerformer.h"
#include "VaroMint_Pro/dock/interaction/PerWindowList.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/menubar/CommandPinButton.h"
#include "VaroMint_Pro/menubar/MenuCommandDetail.h"
#include "VaroMint_Pro/menubar/MenuCommandRow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/cards/PreviewTrafficLightControls.h"
#include "VaroMint_Pro/switcher/AppMoveToDesktopRow.h"
#include "VaroMint_Pro/switcher/MoveToDesktopChildPanel.h"
#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"
#include "support/PointerEvents.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

namespace dockinteraction_test {
namespace {

using namespace docklaunch_test;
using varomint::DrawerActionRow;
using varomint::PerWindowList;
using varomint::PreviewAction;

void hover(QWidget* w, bool inside) {
    if (inside) {
        pointer::enter(*w, QPointF(1, 1));
    } else {
        pointer::leave(*w);
    }
}

varomint::WindowPreview preview(qint64 window, std::optional<QString> title) {
    varomint::WindowPreview p;
    p.windowId = window;
    p.id = varomint::WindowPreview::makeID(QStringLiteral("com.apple.Safari"), window);
    p.title = std::move(title);
    return p;
}

TEST(PerWindowListTest, RowsFocusTheirWindowCloseThePanelAndReportTheRowUnderThePointer) {
    platform::test::SimScope sim;
    QList<QPair<PreviewAction, quint32>> performed;
    QList<std::optional<quint32>> hovered;
    int dismissals = 0;
    QImage badge(16, 16, QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::red);
    varomint::WindowPreview profile = preview(1201, QStringLiteral("Start Page"));
    profile.browserProfileIcon = badge;
    PerWindowList list({.previews = {profile, preview(1202, QString()), preview(1203, std::nullopt), preview(-523, std::nullopt)},
                        .previewActions = {PreviewAction::close, PreviewAction::minimize},
                        .setHoveredWindowId = [&](std::optional<quint32> id) { hovered << id; },
                        .performPreviewAction = [&](PreviewAction a, quint32 w) { performed << qMakePair(a, w); },
                        .onDismiss = [&] { ++dismissals; }});
    list.adjustSize();
    ASSERT_EQ(list.rows().size(), 4);
    EXPECT_EQ(list.rows()[0]->options().title, QStringLiteral("Start Page"));
    EXPECT_EQ(list.rows()[1]->options().title, QStringLiteral("Untitled Window"));
    EXPECT_EQ(list.rows()[2]->options().title, QStringLiteral("Untitled Window"));
    EXPECT_TRUE(std::holds_alternative<varomint::IconContent::Image>(list.rows()[0]->options().iconContent.value));
    EXPECT_TRUE(std::holds_alternative<varomint::IconContent::None>(list.rows()[1]->options().iconContent.value));

    pointer::click(*list.rows()[0]);
    EXPECT_EQ(performed, (QList<QPair<PreviewAction, quint32>>{{PreviewAction::focus, 1201}}));
    EXPECT_EQ(dismissals, 1);
    pointer::click(*list.rows()[3]);  // no real window: nothing to focus, the panel still closes
    EXPECT_EQ(performed.size(), 1);
    EXPECT_EQ(dismissals, 2);

    // The buttons, in the given order, show only while the pointer is over their row.
    auto* buttons = qobject_cast<varomint::PreviewTrafficLightControls*>(list.rows()[1]->trailing());
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->actions(), (QList<PreviewAction>{PreviewAction::close, PreviewAction::minimize}));
    list.show();
    EXPECT_FALSE(buttons->isVisible());
    hover(list.rows()[1], true);
    EXPECT_TRUE(buttons->isVisible());
    hover(list.rows()[1], false);
    EXPECT_FALSE(buttons->isVisible());
    EXPECT_EQ(hovered, (QList<std::optional<quint32>>{1202u, std::nullopt}));

    // Numbers that name no window of the window server are never cut down to one that does.
    performed.clear();
    hovered.clear();
    const qint64 beyond = (qint64(1) << 32) + 1201;
    PerWindowList odd({.previews = {preview(beyond, std::nullopt), preview(-523, std::nullopt)},
                       .setHoveredWindowId = [&](std::optional<quint32> id) { hovered << id; },
                       .performPreviewAction = [&](PreviewAction a, quint32 w) { performed << qMakePair(a, w); }});
    odd.show();
    for (varomint::DrawerActionRow* row : odd.rows()) {
        pointer::click(*row);
        hover(row, true);
    }
    EXPECT_TRUE(performed.isEmpty());
    EXPECT_EQ(hovered, (QList<std::optional<quint32>>{std::nullopt, std::nullopt}));

    PerWindowList bare({.previews = {preview(1201, QStringLiteral("Start Page"))}});
    EXPECT_EQ(bare.rows()[0]->trailing(), nullptr) << "no actions, no buttons";
}

// Safari's panel shown with fixed menu bar answers.
class AppActionsPanelTest : public DockDeskTest {
protected:
    AppActionsPanelTest() {
        startTracking();
        profiles = std::make_unique<varomint::DockProfileManager>(defaults());
        performer = std::make_unique<varomint::IconGestureActionPerformer>(sim.exec().main(), facade(), screenMemory,
                                                                           varomint::IconGestureActionPerformer::Services{});
        services = {.panels = &panels,
                    .screen = sim.platform().screens().screens().first(),
                    .facade = &facade(),
                    .performer = performer.get(),
                    .profiles = profiles.get(),
                    .profileId = [this] { return profiles->activeProfileId(); },
                    .dockConfig = [this] { return profiles->activeProfile().configuration; },
                    .menuBar = &menuBar};
        sim.bundles().addBundle(platform::Bundle(QStringLiteral("/Applications/Safari.app"),
                                                 {{QString(platform::kCFBundleIdentifierKey), QStringLiteral("com.apple.Safari")}}));
    }
    ~AppActionsPanelTest() override {
        panels.hide(false);
        settle();
        performer.reset();
    }
    varomint::DockAppState safari() {
        return runningTile(sim.platform().workspace(), kSafari, QStringLiteral("com.apple.Safari"), QStringLiteral("Safari"));
    }
    // In the shared panel at the dock's edge, as a right click shows it.
    void showPanel() {
        varomint::PanelCoordinator::DismissibleShow request;
        request.id = QStringLiteral("safari-actions");
        request.screen = sim.platform().screens().screens().first();
        request.anchorRect = QRectF(request.screen.frame.center().x(), request.screen.frame.y(), 48, 48);
        panels.showDismissible(request, [this](std::optional<QRectF>) {
            auto content = std::make_unique<varomint::AppActionsPanel>(safari(), services, [this] { ++dismissals; }, 0);
            panel = content.get();
            return content;
        });
        settle();
    }
    template <typename W>
    QList<W*> all() const { return panel ? panel->findChildren<W*>() : QList<W*>{}; }
    DrawerActionRow* row(const QString& title) const {
        for (DrawerActionRow* r : all<DrawerActionRow>())
            if (r->options().title == title && r->isVisibleTo(panel)) return r;
        return nullptr;
    }

    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    FakeMenuBarCommands menuBar;
    std::unique_ptr<varomint::DockProfileManager> profiles;
    std::unique_ptr<varomint::IconGestureActionPerformer> performer;
    varomint::AppTileActionsPanel::Services services;
    QPointer<varomint::AppActionsPanel> panel;
    std::unique_ptr<varomint::AppActionsPanel> ownPanel;
    int dismissals = 0;
};

TEST_F(AppActionsPanelTest, TheExposeRowJoinsOnceTheSystemDockHasAnswered) {
    ownPanel = std::make_unique<varomint::AppActionsPanel>(safari(), services, [this] { ++dismissals; }, 0);
    panel = ownPanel.get();
    panel->show();
    EXPECT_EQ(row(QStringLiteral("Show Exposé")), nullptr) << "the Dock is read off the main thread";
    settle();
    DrawerActionRow* expose = row(QStringLiteral("Show Exposé"));
    ASSERT_NE(expose, nullptr);
    pointer::click(*expose);
    settle();
    EXPECT_EQ(desk().journal().count(QStringLiteral("dock.showExpose")), 1);
    EXPECT_EQ(dismissals, 1);
}

TEST_F(AppActionsPanelTest, RevealShowsTheApplicationInTheFileManager) {
    showPanel();
    DrawerActionRow* reveal = row(QStringLiteral("Show in Finder"));
    ASSERT_NE(reveal, nullptr);
    pointer::click(*reveal);
    settle();  // the row acts once its click returned
    EXPECT_EQ(desk().journal().count(QStringLiteral("workspace.revealFiles")), 1);
    EXPECT_EQ(dismissals, 1);
}

TEST_F(AppActionsPanelTest, CommandRowsRunTheirCommandAndPinsKeepThePanelOpen) {
    menuBar.cached = FakeMenuBarCommands::snapshot(kSafari);
    menuBar.recent = {FakeMenuBarCommands::command("File", "New Window", "n"),
                      FakeMenuBarCommands::command("View", "Reload")};
    showPanel();
    ASSERT_EQ(all<varomint::MenuCommandRow>().size(), 2);
    using Part = varomint::MenuCommandDetail::Part;
    EXPECT_EQ(all<varomint::MenuCommandRow>()[0]->detail()->parts(),
              (QList<Part>{{Part::Kind::menuTitle, QStringLiteral("File")},
                           {Part::Kind::chevron, QStringLiteral("chevron.compact.right")},
                           {Part::Kind::shortcut, QStringLiteral("Super+N")}}));

    pointer::click(*all<varomint::MenuCommandRow>()[1]->pinButton());
    settle();
    EXPECT_EQ(menuBar.pinnedTitles, QStringList{QStringLiteral("Reload")});
    EXPECT_EQ(dismissals, 0);
    ASSERT_EQ(all<varomint::MenuCommandRow>().size(), 2) << "drawn again with its pin";
    EXPECT_TRUE(all<varomint::MenuCommandRow>()[1]->isPinned());

    pointer::click(*all<varomint::MenuCommandRow>()[0]->row());
    EXPECT_TRUE(menuBar.calls.contains(QStringLiteral("used File/New Window com.apple.Safari")));
    EXPECT_EQ(dismissals, 1);
}

TEST_F(AppActionsPanelTest, BrowseCommandsOpensItsChildPanelAndASecondClickClosesIt) {
    showPanel();
    DrawerActionRow* browse = row(QStringLiteral("Browse Commands"));
    ASSERT_NE(browse, nullptr);
    pointer::click(*browse);
    settle();
    EXPECT_TRUE(menuBar.calls.contains(QStringLiteral("browser %1 at 0").arg(kSafari)));
    EXPECT_TRUE(panels.isChildPanelVisible(0));
    EXPECT_EQ(dismissals, 0);
    pointer::click(*browse);
    advance(300ms);
    EXPECT_FALSE(panels.isChildPanelVisible(0));
    EXPECT_EQ(dismissals, 0);

    // The desktops open at the same depth: either child panel replaces the other.
    pointer::click(*browse);
    settle();
    auto* move = all<varomint::AppMoveToDesktopRow>().value(0);
    ASSERT_NE(move, nullptr) << "the desk has two desktops";
    move->toggleDesktopChildPanel();
    settle();
    ASSERT_TRUE(panels.isChildPanelVisible(0));
    EXPECT_EQ(panels.childPanelCount(), 1);
    EXPECT_NE(panels.childPanel(0).window->findChild<varomint::MoveToDesktopChildPanel*>(), nullptr);
    EXPECT_EQ(menuBar.calls.count(QStringLiteral("browser %1 at 0").arg(kSafari)), 2);

    // Without menu bar commands there is nothing to browse.
    panels.hide(false);
    settle();
    services.menuBar = nullptr;
    showPanel();
    EXPECT_EQ(row(QStringLiteral("Browse Commands")), nullptr);
}

TEST_F(AppActionsPanelTest, TheWholePanelListsTheWindowsOffersForceQuitAndRenders) {
    auto previews = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
    previews->startTracking();
    advance(3s);
    settle();
    services.varoMintService = previews.get();
    menuBar.cached = FakeMenuBarCommands::snapshot(kSafari);
    menuBar.recent = {FakeMenuBarCommands::command("File", "New Tab", "t"), FakeMenuBarCommands::command("History", "Show All History")};
    menuBar.pinnedTitles = {QStringLiteral("Show All History")};
    showPanel();
    ASSERT_TRUE(panel);
    const QList<PerWindowList*> lists = all<PerWindowList>();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0]->rows().size(), 2) << "Safari's two windows";
    DrawerActionRow* quit = row(QStringLiteral("Quit"));
    ASSERT_NE(quit, nullptr);
    ASSERT_NE(qobject_cast<varomint::DangerCapsuleButton*>(quit->trailing()), nullptr);
    hover(lists[0]->rows()[0], true);

    renderInLightAndDark(QStringLiteral("panel"), [this]() -> QWidget* {
        panels.hide(false);
        settle();
        showPanel();
        hover(all<PerWindowList>()[0]->rows()[0], true);
        return panel;
    });

    pointer::click(*quit->trailing());
    settle();
    EXPECT_FALSE(desk().application(kSafari)) << "Force ends it without asking";
    EXPECT_EQ(dismissals, 1);
    panels.hide(false);
    settle();
    services.varoMintService = nullptr;
}

}  // namespace
}  // namespace dockinteraction_test
