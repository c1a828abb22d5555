// The running program's dock, driven as a user drives it: resting the pointer on a tile opens
// its window previews as the dock's popover, and the keyboard walks the tiles, shows the focused
// one's previews and acts on the selected window.

#include "DeskProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideController.h"
#include "VaroMint_Pro/dock/window/autohide/FullscreenDockPhaseController.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/cards/DragSnapshot.h"
#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewView.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewList.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRow.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"

#include "Platform/input/Constants.h"
#include "Platform/screens/Screens.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimKeyboard.h"
#include "Quellarix/system/SystemPermissions.h"
#include "support/PointerEvents.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::AppStateIconView;
using varomint::DockTileLookEffect;

namespace {

constexpr std::uint16_t kLeftOption = 58, kW = 13, kM = 46, kEscape = 53;

class DockPreviewsProgramTest : public DeskProgramTest {
protected:
    DockPreviewsProgramTest()
        : DeskProgramTest({app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari"), app("com.example.Notes", "Notes")}) {
        set(K::enableWindowPreviews(), true);
    }

    void start() {
        launch();
        settle(3s);
    }
    varomint::DockContainerView* container() {
        for (QWidget* w = dock(); w; w = w->parentWidget())
            if (auto* c = qobject_cast<varomint::DockContainerView*>(w)) return c;
        return nullptr;
    }
    varomint::DockNavController& nav() { return *dock()->inputs().keyboardNavController; }
    varomint::PanelCoordinator& panel() { return panels(); }

    // Option held with `key`; Option stays down.
    void optionKey(std::uint16_t key) {
        sim.keyboard().pressModifier(kLeftOption);
        sim.keyboard().key(key);
        settle(100ms);
    }
    static DockTileLookEffect& look(AppStateIconView& view) { return DockTileLookEffect::of(view.dockIcon()); }
};

// Resting on a running tile with hover activation on opens its previews as the dock's popover:
// the dock holds it open, the name pill gives way to it, and the panel takes the keys and the
// profile's highlight of the application.
TEST_F(DockPreviewsProgramTest, RestingOnATileOpensItsPreviewsAsTheDocksPopover) {
    set(K::hoverToActivate(), true);
    start();
    ASSERT_NE(dock(), nullptr);
    AppStateIconView* safari = tile(QStringLiteral("com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    // The profile highlights Safari: the panel's header draws its name in those colours.
    varomint::DockProfile profile = profiles().profiles().first();
    profile.highlightedAppGradients.insert(safari->fields().state.key,
                                           {varomint::CodableColor::fromColor(QColor(255, 45, 85)),
                                            varomint::CodableColor::fromColor(QColor(88, 86, 214))});
    profiles().setProfiles({profile});
    settle(100ms);
    safari = tile(QStringLiteral("com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    hover(*safari, true);
    settle(100ms);
    EXPECT_FALSE(panel().currentlyDisplayedID().has_value()) << "the previews wait for the rest";
    ASSERT_TRUE(container()->tooltipOverlay()->inputs().tooltip.has_value()) << "the name shows while resting";
    settle(1s);
    ASSERT_EQ(panel().currentlyDisplayedID(), safari->iconId());
    EXPECT_TRUE(dock()->inputs().expansionController->hasOpenPopovers());
    EXPECT_FALSE(container()->tooltipOverlay()->inputs().tooltip.has_value()) << "the name pill hides under the panel";
    const varomint::WindowPreviewPanelContent* content = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<varomint::DockLiveWindowPreviewView*>(widget)) content = &view->model();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->inputs().highlightColors.size(), 2);
    EXPECT_NE(content->inputs().keyboardInputRouter, nullptr) << "its action keys reach it";

    hover(*safari, false);
    settle(3s);
    EXPECT_NE(panel().currentlyDisplayedID(), safari->iconId());
    EXPECT_FALSE(dock()->inputs().expansionController->hasOpenPopovers());
}

// The preview navigator starts on the frontmost application's tile: it is raised, the others
// dim (a tile that cannot show previews goes grey too), its previews open and the bound
// minimize key acts on the selected window; Escape ends it all.
TEST_F(DockPreviewsProgramTest, TheKeyboardFocusShowsOnTheTilesAndItsPreviewsTakeActionKeys) {
    set(K::enableKeyboardShortcuts(), true);
    sim.platform().shortcuts().setShortcut(QString(varomint::ShortcutNames::previewNavigator),
                                           platform::Shortcut{kW, platform::kCarbonOptionKey});
    start();
    ASSERT_NE(dock(), nullptr);
    AppStateIconView* mail = tile(QStringLiteral("com.apple.mail"));
    AppStateIconView* safari = tile(QStringLiteral("com.apple.Safari"));
    AppStateIconView* notes = tile(QStringLiteral("com.example.Notes"));
    ASSERT_TRUE(mail && safari && notes);
    sim.input().moveTo(QPointF(700, 500));  // over the main display, away from the dock
    settle(100ms);

    optionKey(kW);
    ASSERT_TRUE(nav().isActive());
    ASSERT_EQ(nav().focusIndex(), mail->fields().keyboardIndex);
    settle(1s);
    EXPECT_EQ(look(*mail).layer(DockTileLookEffect::Layer::keyboardFocus).opacity, 1.0);
    EXPECT_GT(look(*mail).layer(DockTileLookEffect::Layer::raise).scale, 1.1) << "the focused tile rises";
    EXPECT_EQ(look(*safari).layer(DockTileLookEffect::Layer::keyboardFocus).opacity, 0.7);
    EXPECT_EQ(look(*safari).layer(DockTileLookEffect::Layer::raise).scale, 1.0);
    EXPECT_EQ(look(*notes).layer(DockTileLookEffect::Layer::keyboardFocus).opacity, 0.3);
    EXPECT_EQ(look(*notes).layer(DockTileLookEffect::Layer::keyboardFocus).saturation, 0.0);
    EXPECT_TRUE(mail->dockIcon().tooltip().has_value()) << "the focused tile asks for its name";
    varomint::test::keepPicture(*dock()->window(), QStringLiteral("keyboard-focus"));

    ASSERT_EQ(panel().currentlyDisplayedID(), mail->iconId());
    EXPECT_TRUE(dock()->inputs().expansionController->hasOpenPopovers());
    EXPECT_GT(nav().popoverWindowCount(), 0);
    ASSERT_TRUE(nav().selectedWindowId().has_value());
    const auto selected = quint32(*nav().selectedWindowId());
    ASSERT_FALSE(sim.desktop().window(selected)->minimized);

    sim.keyboard().key(kM);
    settle(1s);
    EXPECT_TRUE(sim.desktop().window(selected)->minimized);

    sim.keyboard().key(kEscape);
    settle(1s);
    EXPECT_FALSE(nav().isActive());
    EXPECT_EQ(look(*safari).layer(DockTileLookEffect::Layer::keyboardFocus).opacity, 1.0);
    EXPECT_EQ(look(*mail).layer(DockTileLookEffect::Layer::raise).scale, 1.0);
    EXPECT_NE(panel().currentlyDisplayedID(), mail->iconId());
}

// A dock revealed over a window that covers the display holds a while after a window was picked
// in one of its preview panels, as it does after a click on a tile, before the pointer's leaving
// slides it away.
TEST_F(DockPreviewsProgramTest, ARevealedDockHoldsAfterAWindowIsPickedInItsPreviews) {
    set(K::hoverToActivate(), true);
    set(K::enableMagnification(), false);
    start();
    varomint::DockContainerView* c = container();
    ASSERT_NE(c, nullptr);
    platform::sim::WindowState covering;
    covering.id = 4001;
    covering.frame = QRectF(0, 0, 1440, 900);
    covering.subrole = QStringLiteral("AXStandardWindow");
    ASSERT_TRUE(sim.desktop().openWindow(412, covering));  // Mail's
    settle(2s);
    ASSERT_EQ(c->fullscreenPhase().phase(), varomint::FullscreenDockPhase::hidden);

    // The pointer rests on the display's bottom edge: the dock comes up.
    sim.input().moveTo(QPointF(720, 0.5));
    c->fullscreenPhase().handleEdgeEntered();
    settle(2s);
    ASSERT_EQ(c->fullscreenPhase().phase(), varomint::FullscreenDockPhase::revealed);

    AppStateIconView* safari = tile(QStringLiteral("com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    QWidget* window = c->window();
    const auto moveInWindow = [window](QPointF at) {
        pointer::sendToWindow(*window, QEvent::MouseMove, at, Qt::NoButton, {});
    };
    hover(*safari, true);
    const QPointF onTile = safari->dockIcon().mapTo(window, QRectF(safari->dockIcon().rect()).center());
    // The dock's pointer tracking hears the pointer arrive over the tile.
    auto* tracker = window->findChild<varomint::WindowMouseTracker*>();
    ASSERT_NE(tracker, nullptr);
    const QPointF inTracker = tracker->mapFrom(window, onTile.toPoint());
    QMouseEvent arrive(QEvent::MouseMove, inTracker, inTracker, QPointF(window->mapToGlobal(onTile.toPoint())),
                       Qt::NoButton, {}, {});
    QCoreApplication::sendEvent(tracker, &arrive);
    moveInWindow(onTile);
    settle(1500ms);
    ASSERT_EQ(panel().currentlyDisplayedID(), safari->iconId());
    const varomint::WindowPreviewPanelContent* content = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<varomint::DockLiveWindowPreviewView*>(widget); view && view->isVisible())
            content = &view->model();
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->inputs().sourcePreviews && !content->inputs().sourcePreviews->isEmpty());
    content->callbacks().onWindowSelected(content->inputs().sourcePreviews->first().windowId);
    settle(50ms);

    // The pointer goes up, off the dock, at once.
    hover(*safari, false);
    sim.input().moveTo(QPointF(720, 700));
    pointer::leave(*tracker);
    settle(400ms);
    EXPECT_EQ(c->fullscreenPhase().phase(), varomint::FullscreenDockPhase::revealed) << "the dock holds";
    settle(2s);
    EXPECT_NE(c->fullscreenPhase().phase(), varomint::FullscreenDockPhase::revealed) << "then it goes";
}

// A tile whose previews are open, pressed, held and dragged towards a new place, takes its
// panel away: the previews do not stay on over the moving tiles.
TEST_F(DockPreviewsProgramTest, DraggingATileToANewPlaceClosesItsPreviews) {
    set(K::hoverToActivate(), true);
    set(K::longPressDelay(), 0.5);
    set(K::enableMagnification(), false);
    start();
    AppStateIconView* mail = tile(QStringLiteral("com.apple.mail"));
    AppStateIconView* notes = tile(QStringLiteral("com.example.Notes"));
    ASSERT_TRUE(mail && notes);
    hover(*mail, true);
    settle(1500ms);
    ASSERT_EQ(panel().currentlyDisplayedID(), mail->iconId());

    QWidget* window = dock()->window();
    const auto send = [window](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        pointer::sendToWindow(*window, type, at, button, held);
    };
    const QPointF from = mail->dockIcon().mapTo(window, QRectF(mail->dockIcon().rect()).center());
    const QPointF to = notes->dockIcon().mapTo(window, QRectF(notes->dockIcon().rect()).center());
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    settle(700ms);
    for (int i = 1; i <= 6; ++i) {
        send(QEvent::MouseMove, from + (to - from) * (i / 8.0), Qt::NoButton, Qt::LeftButton);
        settle(30ms);
    }
    EXPECT_NE(panel().currentlyDisplayedID(), mail->iconId()) << "the previews go while the tile is dragged";
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, {});
    settle(1s);
}

// The keyboard offers a tile's previews only where the preview service can show some: not for
// an application without windows, nor for one with a single window while such applications
// are left out.
TEST_F(DockPreviewsProgramTest, TheKeyboardOffersPreviewsOnlyWhereThePreviewServiceCanShowThem) {
    start();
    ASSERT_NE(dock(), nullptr);
    const QString screen = dock()->inputs().screenIdentifier;
    // Asked as the keyboard asks: through what the dock registered for its display.
    const auto previewable = [this, &screen](const QString& name) -> std::optional<bool> {
        const auto registered = nav().screenData().constFind(screen);
        if (registered == nav().screenData().constEnd()) return std::nullopt;
        const varomint::DockNavController::ScreenNavData data = registered->data;
        if (!data.isIndexPreviewable || !data.iconIndexToAppName) return std::nullopt;
        for (int i = 0; i < data.itemCount; ++i)
            if (data.iconIndexToAppName(i) == name) return data.isIndexPreviewable(i);
        return std::nullopt;
    };
    EXPECT_EQ(previewable(QStringLiteral("Safari")), true) << "two windows";
    EXPECT_EQ(previewable(QStringLiteral("Terminal")), true) << "one window";
    EXPECT_EQ(previewable(QStringLiteral("TextEdit")), false) << "running without windows";

    set(K::dockPreviewIgnoreSingleWindowApps(), true);
    settle();
    EXPECT_EQ(previewable(QStringLiteral("Safari")), true);
    EXPECT_EQ(previewable(QStringLiteral("Terminal")), false) << "single-window applications left out";
}

// Mail with forty windows shows them as a compact list taller than its panel: walking the
// windows with the keyboard glides the selected row to the middle of the panel, each row of a
// window can be dragged out with its picture, and the rows draw Mail's dock icon.
TEST_F(DockPreviewsProgramTest, TheCompactListGlidesTheSelectionIntoViewAndItsRowsCarryPicturesAndDockIcons) {
    constexpr qint64 kMail = 412;
    for (quint32 i = 0; i < 40; ++i) {
        platform::sim::WindowState window;
        window.id = 5000 + i;
        window.title = QStringLiteral("Message %1").arg(i + 1);
        window.frame = QRectF(100 + i, 100 + i, 600, 400);
        window.subrole = QStringLiteral("AXStandardWindow");
        ASSERT_TRUE(sim.desktop().openWindow(kMail, window));
    }
    set(K::previewCompactThreshold(), 2);
    set(K::previewCompactShowAppIcon(), true);
    set(K::enableKeyboardShortcuts(), true);
    sim.platform().shortcuts().setShortcut(QString(varomint::ShortcutNames::previewNavigator),
                                           platform::Shortcut{kW, platform::kCarbonOptionKey});
    start();
    sim.input().moveTo(QPointF(700, 500));
    settle(100ms);
    optionKey(kW);
    settle(1s);
    ASSERT_TRUE(nav().isActive());
    varomint::CompactPreviewList* list = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* l = qobject_cast<varomint::CompactPreviewList*>(widget); l && l->isVisible()) list = l;
    ASSERT_NE(list, nullptr) << "forty windows show as a compact list";
    ASSERT_GE(list->rows().size(), 40);
    QScrollArea* area = nullptr;
    for (QWidget* w = list->parentWidget(); w && !area; w = w->parentWidget()) area = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(area, nullptr);
    ASSERT_GT(area->widget()->height(), area->viewport()->height()) << "the list is taller than its panel";

    const varomint::WindowPreviewPanelContent* content = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<varomint::DockLiveWindowPreviewView*>(widget); view && view->isVisible())
            content = &view->model();
    ASSERT_NE(content, nullptr);
    for (varomint::CompactPreviewRow* row : list->rows()) {
        if (row->preview().isPlaceholder()) continue;
        SCOPED_TRACE(row->preview().title.value_or(QString()).toStdString());
        ASSERT_TRUE(row->content());
        EXPECT_TRUE(std::holds_alternative<varomint::IconContent::DockIcon>(row->content()->options().iconContent.value))
            << "the row draws the application's dock icon";
        if (row->visibleRegion().isEmpty()) continue;
        EXPECT_TRUE(varomint::dragSnapshotImage(*content, row->preview().id).image.has_value())
            << "a drag of the row carries its picture";
    }
    varomint::test::keepPicture(*list->window(), QStringLiteral("compact-list-program"));

    // Far down the list: the scroll is on its way, not there at once, and ends with the selected
    // row in the middle of the panel.
    for (int i = 0; i < 20; ++i) {
        sim.keyboard().key(kW);
        settle(1s);
    }
    const int before = area->verticalScrollBar()->value();
    sim.keyboard().key(kW);
    sim.exec().runUntilIdle();
    const auto selected = content->selectedIndex();
    ASSERT_TRUE(selected.has_value());
    varomint::CompactPreviewRow* row = list->rowFor(content->visiblePreviews().at(*selected).windowId);
    ASSERT_NE(row, nullptr);
    const auto rowCentre = [&] { return row->mapTo(area->viewport(), QPoint(0, row->height() / 2)).y(); };
    EXPECT_NE(rowCentre(), area->viewport()->height() / 2) << "the selection jumped instead of gliding";
    settle(1s);
    EXPECT_GT(area->verticalScrollBar()->value(), before);
    EXPECT_NEAR(rowCentre(), area->viewport()->height() / 2, 1) << "the selected row comes to rest in the middle";
}

}  // namespace
