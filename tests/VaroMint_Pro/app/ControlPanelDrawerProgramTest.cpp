#include "ControlPanelDrawerProgramFixture.h"

#include "VaroMint_Pro/app/DockUpdateViews.h"
#include "VaroMint_Pro/app/UpdaterState.h"
#include "VaroMint_Pro/core/ScriptRunner.h"
#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/systemwidgets/controls/ActionIconButton.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawer.h"
#include "VaroMint_Pro/systemwidgets/drawer/DockProfilesSection.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerActionStrip.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerAppsSection.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerPowerRow.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"
#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "support/PointerEvents.h"
#include "Platform/input/Constants.h"
#include "Platform/input/KeyCodes.h"
#include "Platform/sim/Journal.h"

#include <QAbstractButton>
#include <QAction>
#include <QLayout>

#include <chrono>

using namespace std::chrono_literals;

namespace {

namespace K = varomint::SettingsKeys;
using varomint::ControlPanelDrawer;
using varomint::ControlPanelSection;
using Kind = varomint::ControlPanelSection::Kind;

// The program with the profile button shown, a "home" profile pinning Mail and a quick actions
// stack, and a "work" profile pinning Safari.
class ControlPanelDrawerProgramTest : public ControlPanelDrawerProgram<DockProgramTest> {
protected:
    ControlPanelDrawerProgramTest() {
        set(K::showProfileButton(), true);
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            varomint::WidgetStackConfig stack;
            stack.id = QStringLiteral("quick");
            stack.widgetInstances.append({.id = QStringLiteral("quick-1"), .typeId = QStringLiteral("controlPanelActions")});
            profiles.stackEdits().addWidgetStack(stack);
            varomint::DockProfile work = profile("work", {app("com.apple.Safari", "Safari")});
            work.icon = QStringLiteral("app.fill");  // the profile button shows which one is chosen
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), varomint::DockItem::WidgetStackReference{stack.id}}),
                                  work});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }

    varomint::DockContainerView& dock() {
        varomint::DockContainerView* c = container(mainKey());
        EXPECT_TRUE(c);
        return *c;
    }
    // The profile button as the dock window draws it.
    QImage drawnProfileButton() {
        auto* button = dock().findChild<varomint::DockProfileButton*>();
        EXPECT_TRUE(button);
        if (!button) return {};
        return dock().grab(QRect(button->mapTo(&dock(), QPoint(0, 0)), button->size())).toImage();
    }
    // The dock's animations and the panel's hiding run their course.
    void letTimePass() {
        sim.exec().advance(1s);
        settle();
    }
    // The drawer's shown section of that type.
    template <typename T>
    static T* section(const ControlPanelDrawer& d) {
        for (QWidget* view : d.sectionViews())
            if (auto* found = qobject_cast<T*>(view)) return found;
        return nullptr;
    }
};

TEST_F(ControlPanelDrawerProgramTest, TheProfileButtonTheNavigationCommandAndAQuickActionsStackEachOpenAFreshDrawer) {
    launch();
    ControlPanelDrawer* first = openFromProfileButton();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->inputs().displayKey.stableIdentifier, mainKey());
    EXPECT_EQ(first->inputs().fileTrayState, dock().services().fileTrayState);
    // A second click on the button closes it.
    openFromProfileButton();
    letTimePass();
    EXPECT_FALSE(shownDrawer());

    delegate->windowsManager()->dockNavController().openControlPanelDrawer(mainKey());
    settle();
    ControlPanelDrawer* fromKeyboard = shownDrawer();
    ASSERT_TRUE(fromKeyboard);
    EXPECT_EQ(panels().currentlyDisplayedID(), QStringLiteral("profileButton"));
    panels().hide(false);
    settle();

    varomint::WidgetStackView* quick = nullptr;
    for (auto* view : dock().findChildren<varomint::WidgetStackView*>())
        if (view->fields().stack.id == QStringLiteral("quick") && view->isVisible()) quick = view;
    ASSERT_TRUE(quick);
    restPointerOn(*quick);
    const QPointF at = QRectF(quick->rect()).center();
    pointer::press(*quick, at);
    letTimePass();
    EXPECT_EQ(panels().currentlyDisplayedID(), QStringLiteral("widgetStack-quick"));
    ControlPanelDrawer* fromStack = shownDrawer();
    ASSERT_TRUE(fromStack);
    EXPECT_EQ(fromStack->inputs().expansionController, dock().services().expansionController);
}

// Escape closes the drawer Option-C opened and goes to no application; the drawer the profile
// button opened leaves Escape to the frontmost application.
TEST_F(ControlPanelDrawerProgramTest, EscapeClosesTheDrawerOpenedFromTheKeyboardAndReachesNoApplication) {
    constexpr std::uint16_t kC = 8, kLeftOption = 58;
    // The presses of Escape the frontmost application received.
    const auto escapesDelivered = [this] {
        qsizetype n = 0;
        for (const auto& entry : sim.journal().entries(QStringLiteral("input.keyDelivered")))
            if (entry.fields.value(QStringLiteral("keyCode")).toInteger() == qint64(platform::kEscapeKeyCode) &&
                entry.fields.value(QStringLiteral("type")).toInteger() == qint64(platform::kCGEventKeyDown))
                ++n;
        return n;
    };
    launch();
    sim.keyboard().pressModifier(kLeftOption);
    sim.keyboard().key(kC);
    sim.keyboard().releaseModifier(kLeftOption);
    settle();
    ASSERT_TRUE(shownDrawer()) << "Option-C opens it";
    sim.keyboard().key(platform::kEscapeKeyCode);
    letTimePass();
    EXPECT_FALSE(shownDrawer());
    EXPECT_EQ(escapesDelivered(), 0);

    ASSERT_TRUE(openFromProfileButton());
    sim.keyboard().key(platform::kEscapeKeyCode);
    settle();
    EXPECT_TRUE(shownDrawer());
    EXPECT_EQ(escapesDelivered(), 1);
}

TEST_F(ControlPanelDrawerProgramTest, SectionsFollowTheStoredOrderAndTheStripShowsTheDefaultButtons) {
    set(K::controlPanelSections(), {{"power", Kind::power, true}, {"system", Kind::system, true},
                                    {"apps", Kind::apps, true}, {"profiles", Kind::profiles, false}});
    launch();
    ControlPanelDrawer* d = openFromProfileButton();
    ASSERT_TRUE(d);
    EXPECT_EQ(kindsOf(*d), (QList<Kind>{Kind::power, Kind::system, Kind::apps}));
    EXPECT_TRUE(qobject_cast<varomint::DrawerAudioSection*>(d->sectionViews().at(1)));
    QStringList glyphs;
    for (const varomint::ActionIconButton* b : d->actionStrip()->buttons()) glyphs << b->glyphName();
    EXPECT_EQ(glyphs, (QStringList{"gearshape", "xmark.app", "tray.full"}));
    // The settings button runs its action through the dock's runner.
    ASSERT_TRUE(d->actionStrip()->buttons().front()->button());
    d->actionStrip()->buttons().front()->button()->click();
    settle();
    EXPECT_EQ(settingsRequests, QStringList{"no page"});

    // Turned off while open, every section goes; the strip stays, and so does the drawer.
    set(K::controlPanelSections(), {{"power", Kind::power, false}, {"apps", Kind::apps, false}});
    settle();
    ASSERT_EQ(shownDrawer(), d);
    EXPECT_TRUE(d->sectionViews().isEmpty());
    EXPECT_FALSE(d->mainColumn()->isVisible());
    EXPECT_EQ(d->actionStrip()->buttons().size(), 3);
}

// An update found marks the profile button with the accent dot in its top trailing corner,
// over the tile; it goes when the update is no longer waiting.
TEST_F(ControlPanelDrawerProgramTest, AnUpdateFoundMarksTheProfileButtonWithTheAccentDot) {
    set(K::customAccentColor(), varomint::CodableColor{.red = 0, .green = 0.5, .blue = 1});
    launch();
    // The shown one: the row keeps a replaced tile a moment while it goes.
    const auto button = [this]() -> varomint::DockProfileButton* {
        varomint::DockContainerView* dock = container(mainKey());
        for (auto* b : dock ? dock->findChildren<varomint::DockProfileButton*>() : QList<varomint::DockProfileButton*>())
            if (b->isVisible()) return b;
        return nullptr;
    };
    const auto dot = [&]() -> varomint::UpdateNotificationDot* {
        varomint::DockProfileButton* b = button();
        auto* found = b ? b->findChild<varomint::UpdateNotificationDot*>() : nullptr;
        return found && found->isVisibleTo(b) ? found : nullptr;
    };
    ASSERT_TRUE(button());
    EXPECT_FALSE(dot());
    updaterState().setUpdateStatus(varomint::UpdateStatus::available(QStringLiteral("9.1"), {}, {}));
    settle();
    ASSERT_TRUE(dot()) << "the dot shows while the update waits";
    varomint::DockProfileButton& b = *button();
    EXPECT_LT((QRectF(dot()->geometry()).center() - b.updateDotRect().center()).manhattanLength(), 1.0);
    EXPECT_EQ(b.children().constLast(), dot()) << "drawn over the tile";
    const QImage drawn = dot()->grab().toImage();
    const QColor centre = drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
    EXPECT_NEAR(centre.redF(), 0, 0.03);
    EXPECT_NEAR(centre.greenF(), 0.5, 0.03);
    EXPECT_NEAR(centre.blueF(), 1, 0.03);
    updaterState().setUpdateStatus(varomint::UpdateStatus::of(varomint::UpdateStatus::Kind::noUpdates));
    settle();
    EXPECT_FALSE(dot()) << "no dot once nothing waits";
}

TEST_F(ControlPanelDrawerProgramTest, AnUpdateFoundWhileOpenShowsItsBannerWhichChecksAndCloses) {
    launch();
    ControlPanelDrawer* d = openFromProfileButton();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->updateBanner());
    updaterState().setUpdateStatus(varomint::UpdateStatus::available(QStringLiteral("9.1"), {}, {}));
    settle();
    auto* banner = qobject_cast<varomint::DrawerActionRow*>(d->updateBanner());
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->options().title, QStringLiteral("Update v9.1"));
    EXPECT_TRUE(banner->isVisibleTo(d));
    // At the top of the column.
    QLayout& column = *d->mainColumn()->layout();
    EXPECT_EQ(column.indexOf(banner), 0);
    EXPECT_LT(column.indexOf(banner), column.indexOf(d->sectionViews().front()));
    click(*banner);
    letTimePass();
    EXPECT_FALSE(shownDrawer());
}

TEST_F(ControlPanelDrawerProgramTest, AnAppRowOpensItsAppAndClosesAndItsMenuTakesItOutOfTheDrawerApps) {
    const varomint::DockItem mail = app("com.apple.mail", "Mail");
    const varomint::DockItem terminal = app("com.apple.Terminal", "Terminal");
    set(K::drawerApps(), {mail, terminal, mail});
    launch();
    ControlPanelDrawer* d = openFromProfileButton();
    ASSERT_TRUE(d);
    auto* apps = section<varomint::DrawerAppsSection>(*d);
    ASSERT_TRUE(apps);
    ASSERT_EQ(apps->rows().size(), 3);
    QAction* remove = varomint::DrawerAppsSection::removeAction(apps->rows().front());
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->text(), QStringLiteral("Remove from Control Center"));
    remove->trigger();
    settle();
    EXPECT_EQ(get(K::drawerApps()), (QList<varomint::DockItem>{terminal})) << "both entries of Mail go";
    ASSERT_EQ(shownDrawer(), d) << "removing keeps the drawer open";
    apps = section<varomint::DrawerAppsSection>(*d);
    ASSERT_TRUE(apps);
    ASSERT_EQ(apps->rows().size(), 1);
    const qsizetype before = sim.journal().count(QStringLiteral("workspace.openApplication")) +
                             sim.journal().count(QStringLiteral("workspace.openURLs"));
    click(*apps->rows().front());
    const qsizetype after = sim.journal().count(QStringLiteral("workspace.openApplication")) +
                            sim.journal().count(QStringLiteral("workspace.openURLs"));
    EXPECT_EQ(after, before + 1);
    letTimePass();
    EXPECT_FALSE(shownDrawer());
}

// The drawer stays open on a choice, while the dock changes to the other profile's items, and
// names the profile chosen.
TEST_F(ControlPanelDrawerProgramTest, ChoosingAProfileSwitchesThisDisplayAloneAndKeepsTheDrawerOpen) {
    launch();
    ControlPanelDrawer* d = openFromProfileButton();
    ASSERT_TRUE(d);
    auto* profiles = section<varomint::DockProfilesSection>(*d);
    ASSERT_TRUE(profiles);
    EXPECT_EQ(profiles->currentProfile().id, QStringLiteral("home"));
    d->showDockSets()->setValue(true);
    settle();
    ASSERT_EQ(profiles->rows().size(), 1);
    // The pointer is on the drawer as it chooses.
    sim.input().moveTo(panels().frame().center());
    click(*profiles->rows().front());
    EXPECT_FALSE(d->showDockSets()->value()) << "the card folds after the choice";
    settle();
    EXPECT_EQ(varomint::perDisplayValue(get(K::displayProfileMapping()), dock().services().displayKey),
              QStringLiteral("work"));
    EXPECT_EQ(this->profiles().activeProfileId(), QStringLiteral("home"));
    auto* root = qobject_cast<varomint::DockRootView*>(dock().dockView());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->inputs().dockConfig.pinnedItems, (QList<varomint::DockItem>{app("com.apple.Safari", "Safari")}));
    letTimePass();
    EXPECT_EQ(shownDrawer(), d) << "the drawer stays open after the choice";
    profiles = section<varomint::DockProfilesSection>(*d);
    ASSERT_TRUE(profiles);
    EXPECT_EQ(profiles->currentProfile().id, QStringLiteral("work"));
    ASSERT_EQ(profiles->rows().size(), 1);
    EXPECT_EQ(profiles->rows().front()->objectName(), QStringLiteral("home"));

    // Back to the first: the profile button shows each as it is chosen.
    const QImage workButton = drawnProfileButton();
    d->showDockSets()->setValue(true);
    settle();
    click(*profiles->rows().front());
    letTimePass();
    EXPECT_EQ(varomint::perDisplayValue(get(K::displayProfileMapping()), dock().services().displayKey),
              QStringLiteral("home"));
    EXPECT_NE(drawnProfileButton(), workButton);
}

TEST_F(ControlPanelDrawerProgramTest, TheLockButtonRunsTheLockScriptAndCloses) {
    launch();
    ControlPanelDrawer* d = openFromProfileButton();
    ASSERT_TRUE(d);
    auto* power = section<varomint::DrawerPowerRow>(*d);
    ASSERT_TRUE(power);
    ASSERT_EQ(power->buttons().size(), 3);
    varomint::CapsuleButton* lock = power->buttons().front();
    EXPECT_EQ(lock->systemName(), QStringLiteral("lock.fill"));
    lock->click();
    settle();
    QStringList scripts;
    for (const auto& e : sim.journal().entries(QStringLiteral("processes.launch")))
        if (e.fields.value(QStringLiteral("path")).toString().value_or(QString()) == QLatin1StringView(varomint::kScriptToolPath))
            for (const auto& a : e.fields.value(QStringLiteral("arguments")).list()) scripts << a.toString().value_or(QString());
    EXPECT_TRUE(scripts.contains(
        QStringLiteral(R"(tell application "System Events" to keystroke "q" using {command down, control down})")))
        << scripts.join(u'\n').toStdString();
    letTimePass();
    EXPECT_FALSE(shownDrawer());
}

// The panel opened by the profile button is as wide as the drawer: nothing of it is cut off, on
// the right or anywhere else, once its presentation has played.
TEST_F(ControlPanelDrawerProgramTest, ThePanelShowsTheWholeDrawer) {
    set(K::drawerApps(), {app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari")});
    launch();
    // The pointer rests on the button, which keeps the panel open.
    const std::optional<QRectF> button = dock().frameRegistry().screenFrame(QStringLiteral("profileButton"));
    ASSERT_TRUE(button);
    sim.input().moveTo(button->center());
    ASSERT_TRUE(openFromProfileButton());
    letTimePass();
    sim.processQtEvents();
    settle();
    ControlPanelDrawer* d = shownDrawer();
    ASSERT_TRUE(d) << panels().currentlyDisplayedID().value_or("none").toStdString();
    QWidget& window = panels().window();
    const int drawerWidth = int(ControlPanelDrawer::kWidth + 2 * ControlPanelDrawer::kPadding);
    EXPECT_EQ(d->width(), drawerWidth);
    EXPECT_GE(window.width(), drawerWidth);
    const QRect inWindow(d->mapTo(&window, QPoint(0, 0)), d->size());
    EXPECT_TRUE(window.rect().contains(inWindow)) << "the drawer lies at " << inWindow.x() << "," << inWindow.y() << " "
                                                  << inWindow.width() << "x" << inWindow.height() << " in a window of "
                                                  << window.width() << "x" << window.height();
    // Nothing between the drawer and the window clips it either.
    EXPECT_EQ(d->visibleRegion().boundingRect(), d->rect());
    savePicture(window, QStringLiteral("drawer-in-its-panel"));
}

// Pictures of the drawer, light and dark, with and without the apps and profiles.
TEST_F(ControlPanelDrawerProgramTest, Pictures) {
    set(K::drawerApps(), {app("com.apple.mail", "Mail"), app("com.apple.Terminal", "Terminal"),
                          app("com.apple.Safari", "Safari")});
    launch();
    const QPalette saved = QApplication::palette();
    for (const char* appearance : {"light", "dark"}) {
        const bool dark = QLatin1StringView(appearance) == QLatin1StringView("dark");
        set(K::panelColorScheme(), dark ? varomint::PanelColorSchemeOverride::dark : varomint::PanelColorSchemeOverride::light);
        if (dark) {
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(30, 30, 32));
            palette.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(palette);
        }
        for (const bool full : {true, false}) {
            set(K::controlPanelSections(),
                full ? ControlPanelSection::defaultSections()
                     : QList<ControlPanelSection>{{"system", Kind::system, true}, {"power", Kind::power, true}});
            updaterState().setUpdateStatus(
                varomint::UpdateStatus::available(QStringLiteral("9.1"), {}, {}));
            settle();
            ControlPanelDrawer* d = openFromProfileButton();
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->updateBanner());
            sim.exec().advance(200ms);
            // The launch's background check has answered by now; the banner shows again.
            updaterState().setUpdateStatus(
                varomint::UpdateStatus::available(QStringLiteral("9.1"), {}, {}));
            settle();
            ASSERT_EQ(shownDrawer(), d);
            ASSERT_TRUE(d->updateBanner());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            d->layout()->activate();
            d->resize(d->sizeHint());
            savePicture(*d, QStringLiteral("drawer-%1-%2").arg(appearance, full ? "full" : "bare"));
            EXPECT_EQ(d->width(), int(ControlPanelDrawer::kWidth + 2 * ControlPanelDrawer::kPadding));
            openFromProfileButton();  // closes it
            letTimePass();
        }
    }
    QApplication::setPalette(saved);
}

}  // namespace
