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
#include "VaroMint_Pro/previews/cards/PreviewCardEffect.h"
#include "VaroMint_Pro/previews/cards/PreviewCardRules.h"
#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"
#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewView.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewList.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRow.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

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
#include <QPointer>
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

    // Mail's windows, `count` of them, in a compact list opened by the keyboard's preview
    // navigator with the pointer away from it; the list and its panel's model, or nulls.
    static constexpr qint64 kMail = 412;
    static constexpr quint32 kFirstMailWindow = 5000;
    bool openMailWindow(quint32 number) {
        platform::sim::WindowState window;
        window.id = kFirstMailWindow + number;
        window.title = QStringLiteral("Message %1").arg(number + 1);
        window.frame = QRectF(100 + number, 100 + number, 600, 400);
        window.subrole = QStringLiteral("AXStandardWindow");
        return sim.desktop().openWindow(kMail, window);
    }
    struct CompactList {
        varomint::CompactPreviewList* list = nullptr;
        const varomint::WindowPreviewPanelContent* content = nullptr;
    };
    CompactList openMailCompactList(quint32 count) {
        for (quint32 i = 0; i < count; ++i)
            if (!openMailWindow(i)) return {};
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
        if (!nav().isActive()) return {};
        CompactList open;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* l = qobject_cast<varomint::CompactPreviewList*>(widget); l && l->isVisible()) open.list = l;
            if (auto* view = qobject_cast<varomint::DockLiveWindowPreviewView*>(widget); view && view->isVisible())
                open.content = &view->model();
        }
        return open;
    }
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
    const CompactList open = openMailCompactList(40);
    varomint::CompactPreviewList* list = open.list;
    const varomint::WindowPreviewPanelContent* content = open.content;
    ASSERT_NE(list, nullptr) << "forty windows show as a compact list";
    ASSERT_NE(content, nullptr);
    ASSERT_GE(list->rows().size(), 40);
    QScrollArea* area = nullptr;
    for (QWidget* w = list->parentWidget(); w && !area; w = w->parentWidget()) area = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(area, nullptr);
    ASSERT_GT(area->widget()->height(), area->viewport()->height()) << "the list is taller than its panel";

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

// The selected row of the compact list is the dock's card in its pending-selection look, in the
// program's accent colour: the system's, and the one the user picked once there is one.
TEST_F(DockPreviewsProgramTest, TheCompactListsSelectedRowIsTheDocksPendingCardInTheAccentColour) {
    const CompactList open = openMailCompactList(6);
    ASSERT_NE(open.list, nullptr);
    ASSERT_NE(open.content, nullptr);
    QWidget& window = *open.list->window();
    // Inside the row's left edge, clear of its rim and its icon.
    const auto pixel = [&](const QWidget& of, const QImage& picture) {
        const QPoint at = of.mapTo(&window, QPoint(4, of.height() / 2));
        return picture.pixelColor(QPointF(at * picture.devicePixelRatio()).toPoint());
    };
    const std::optional<varomint::CodableColor> green = varomint::CodableColor{0.1, 0.75, 0.2};
    for (const std::optional<varomint::CodableColor>& accent : {std::optional<varomint::CodableColor>(), green}) {
        SCOPED_TRACE(accent ? "custom accent" : "system accent");
        set(K::customAccentColor(), accent);
        // The selection moves on, and the row it reaches is drawn in the accent as it stands.
        sim.keyboard().key(kW);
        settle(1s);
        const std::optional<int> selected = open.content->selectedIndex();
        ASSERT_TRUE(selected.has_value());
        const QList<varomint::WindowPreview> shown = open.content->visiblePreviews();
        ASSERT_GE(shown.size(), 2);
        const varomint::CompactPreviewRow* row = open.list->rowFor(shown[*selected].windowId);
        const varomint::CompactPreviewRow* plain =
            open.list->rowFor(shown[*selected == 0 ? 1 : *selected - 1].windowId);
        ASSERT_TRUE(row && plain);
        ASSERT_FALSE(open.content->state().hoveredPreviewId.has_value()) << "no row is lit by the pointer";
        const QImage picture = window.grab().toImage();
        varomint::test::keepPicture(picture, accent ? QStringLiteral("compact-list-custom-accent")
                                                    : QStringLiteral("compact-list-system-accent"));
        const QColor fill = varomint::DockCardBackground::fillColor(varomint::DockCardState::pendingSelection, 0,
                                                                    varomint::panelColorScheme());
        if (accent) {
            EXPECT_EQ(fill.rgb(), QColor::fromRgbF(0.1f, 0.75f, 0.2f).rgb());
        }
        // The card's fill laid over what the unselected row shows at the same place.
        const QColor ground = pixel(*plain, picture);
        const QColor drawn = pixel(*row, picture);
        const double a = fill.alphaF();
        const double alpha = a + ground.alphaF() * (1 - a);
        ASSERT_GT(alpha, 0);
        const auto expected = [&](double top, double under) { return (top * a + under * ground.alphaF() * (1 - a)) / alpha; };
        EXPECT_NEAR(drawn.alphaF(), alpha, 2 / 255.0);
        EXPECT_NEAR(drawn.redF(), expected(fill.redF(), ground.redF()), 3 / 255.0);
        EXPECT_NEAR(drawn.greenF(), expected(fill.greenF(), ground.greenF()), 3 / 255.0);
        EXPECT_NEAR(drawn.blueF(), expected(fill.blueF(), ground.blueF()), 3 / 255.0);
    }
}

// A window that opens while the compact list shows comes in as a row growing from 0.96 of its
// size out of nothing to whole and opaque; a window that closes takes its row out the same way.
TEST_F(DockPreviewsProgramTest, RowsComeIntoAndGoOutOfTheCompactListScaledAndFaded) {
    const CompactList open = openMailCompactList(6);
    ASSERT_NE(open.list, nullptr);
    ASSERT_TRUE(openMailWindow(6));
    const qint64 added = kFirstMailWindow + 6;
    QPointer<varomint::CompactPreviewRow> row;
    for (int frame = 0; frame < 180 && !row; ++frame) {
        settle(16ms);
        row = open.list->rowFor(added);
    }
    ASSERT_TRUE(row) << "the new window shows in the list";
    EXPECT_NEAR(row->drawnScale(), varomint::CompactPreviewRow::kHiddenScale, 0.005);
    EXPECT_LT(row->drawnOpacity(), 0.3);
    double least = row->drawnScale();
    bool between = false;
    for (int frame = 0; frame < 120 && row && (row->drawnScale() != 1 || row->drawnOpacity() != 1); ++frame) {
        settle(16ms);
        if (!row) break;
        if (!between && row->drawnOpacity() > 0.3 && row->drawnOpacity() < 0.9) {
            between = true;
            varomint::test::keepPicture(*open.list->window(), QStringLiteral("compact-list-row-coming-in"));
        }
        least = std::min(least, row->drawnScale());
    }
    ASSERT_TRUE(row);
    EXPECT_TRUE(between) << "it fades in rather than appearing at once";
    EXPECT_GE(least, varomint::CompactPreviewRow::kHiddenScale - 0.001);
    EXPECT_EQ(row->drawnScale(), 1);
    EXPECT_EQ(row->drawnOpacity(), 1);

    ASSERT_TRUE(sim.desktop().closeWindow(added));
    for (int frame = 0; frame < 180 && open.list->rowFor(added); ++frame) settle(16ms);
    ASSERT_EQ(open.list->rowFor(added), nullptr) << "the closed window leaves the list";
    ASSERT_TRUE(row) << "its row fades out before it goes";
    EXPECT_TRUE(row->isLeaving());
    EXPECT_TRUE(row->testAttribute(Qt::WA_TransparentForMouseEvents)) << "a leaving row takes no clicks";
    for (const varomint::CompactPreviewRow* shown : open.list->rows())
        EXPECT_FALSE(shown->geometry().intersects(row->geometry())) << "it keeps its place while it goes";
    bool fading = false;
    for (int frame = 0; frame < 120 && row; ++frame) {
        if (!fading && row->drawnOpacity() > 0.05 && row->drawnOpacity() < 0.9 && row->drawnScale() < 1) {
            fading = true;
            varomint::test::keepPicture(*open.list->window(), QStringLiteral("compact-list-row-going-out"));
        }
        settle(16ms);
    }
    EXPECT_TRUE(fading) << "it shrinks toward 0.96 as it fades";
    EXPECT_FALSE(row) << "it is gone once faded";
    int bottom = 0;
    for (const varomint::CompactPreviewRow* shown : open.list->rows()) bottom = std::max(bottom, shown->geometry().bottom() + 1);
    EXPECT_EQ(bottom, open.list->sizeHint().height()) << "then the others close up";
}

// Dragging a row's window out of the compact list eases the row to 0.35 opacity on its spring.
TEST_F(DockPreviewsProgramTest, TheDraggedCompactRowFadesOnItsSpring) {
    const CompactList open = openMailCompactList(6);
    ASSERT_NE(open.list, nullptr);
    const QPointer<varomint::CompactPreviewRow> row = open.list->rows().value(2);
    ASSERT_TRUE(row);
    ASSERT_FALSE(row->preview().isPlaceholder());
    QWidget& content = *row->content();
    pointer::press(content, QPointF(40, 10));
    pointer::move(content, QPointF(50, 10), Qt::LeftButton);
    pointer::move(content, QPointF(70, 14), Qt::LeftButton);
    ASSERT_EQ(open.content->state().draggingPreviewId, row->preview().id) << "the press that travelled drags";
    QList<double> drawn{row->drawnOpacity()};
    for (int frame = 0; frame < 60 && drawn.last() != varomint::CompactPreviewRow::kDraggingOpacity; ++frame) {
        settle(16ms);
        drawn.append(row->drawnOpacity());
    }
    EXPECT_EQ(drawn.last(), varomint::CompactPreviewRow::kDraggingOpacity);
    const bool between = std::any_of(drawn.begin(), drawn.end(), [](double o) { return o > 0.45 && o < 0.9; });
    EXPECT_TRUE(between) << "the opacity jumped instead of following its spring";
    // The row's content is drawn anew as the drag goes on; the press ends on the one it has now.
    ASSERT_TRUE(row);
    pointer::release(*row->content(), QPointF(70, 14));
    settle(1s);
}

// A card dragged out of the panel fades on its spring as soon as the drag starts.
TEST_F(DockPreviewsProgramTest, ADraggedCardFadesAsItsDragStarts) {
    set(K::hoverToActivate(), true);
    start();
    AppStateIconView* safari = tile(QStringLiteral("com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    hover(*safari, true);
    settle(1500ms);
    ASSERT_EQ(panel().currentlyDisplayedID(), safari->iconId());
    varomint::WindowPreviewCard* card = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = qobject_cast<varomint::WindowPreviewCard*>(widget); found && found->isVisible()) card = found;
    ASSERT_NE(card, nullptr);
    auto* effect = qobject_cast<varomint::PreviewCardEffect*>(card->graphicsEffect());
    ASSERT_NE(effect, nullptr);

    pointer::press(*card, QPointF(40, 30));
    pointer::move(*card, QPointF(50, 30), Qt::LeftButton);
    pointer::move(*card, QPointF(70, 34), Qt::LeftButton);
    QList<double> drawn{effect->layerOpacity()};
    for (int frame = 0; frame < 60 && drawn.last() != varomint::preview_card::kDraggedOpacity; ++frame) {
        settle(16ms);
        drawn.append(effect->layerOpacity());
    }
    EXPECT_EQ(drawn.last(), varomint::preview_card::kDraggedOpacity) << "the dragged card fades without another change";
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](double o) { return o > 0.45 && o < 0.9; }))
        << "on its spring";
    pointer::release(*card, QPointF(70, 34));
    settle(1s);
}

}  // namespace
