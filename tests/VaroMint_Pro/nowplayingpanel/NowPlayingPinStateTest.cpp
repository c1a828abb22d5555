#include "NowPlayingPanelTestSupport.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/symbols/Symbols.h"
#include "Quellarix/overlay/TopmostWindow.h"
#include "VaroMint_Pro/nowplaying/controls/MediaControlButton.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingOverlayContent.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinMenu.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPopover.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"
#include "support/KeptPicture.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QMouseEvent>
#include <QWindow>

using varomint::NowPlayingOverlayContent;
using varomint::NowPlayingPanelMode;
using varomint::NowPlayingPinState;
using Mode = varomint::NowPlayingPinState::Mode;

namespace nowplaying_panel_test {
namespace {

class NowPlayingPinStateTest : public CardFixture {
protected:
    void lock() {
        sim.desktop().lockScreen();
        sim.exec().runUntilIdle();
    }
    void unlock() {
        sim.desktop().unlockScreen();
        sim.exec().runUntilIdle();
    }
    QList<varomint::NowPlayingPinMenuEntry> entries() {
        return varomint::nowPlayingPinMenuEntries(pins, &media, NowPlayingPanelMode::full, services());
    }
    // The pinned card while its window shows.
    NowPlayingOverlayContent* shownCard() const {
        quellarix::TopmostWindow* window = overlays.overlayWindow();
        return window ? window->findChild<NowPlayingOverlayContent*>() : nullptr;
    }
    // A mouse press and release as the card's window receives them from the system.
    static void click(QWidget& target, Qt::MouseButton button) {
        QWidget* top = target.window();
        QWindow* window = top->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPointF at = target.mapTo(top, QPointF(target.rect().center()));
        const QPointF global = top->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, global, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    }
};

// The menu offers both pins while nothing is pinned, then only the matching unpin.
TEST_F(NowPlayingPinStateTest, TheMenuFollowsTheSharedPinState) {
    struct Case {
        std::optional<Mode> pinned;
        QStringList titles;
        QStringList symbols;
    };
    const Case cases[] = {
        {std::nullopt,
         {QStringLiteral("Pin on Screen"), QStringLiteral("Pin to Lock Screen")},
         {QStringLiteral("pin.fill"), QStringLiteral("lock.fill")}},
        {Mode::screen, {QStringLiteral("Unpin from Screen")}, {QStringLiteral("pin.slash.fill")}},
        {Mode::lockScreen, {QStringLiteral("Unpin from Lock Screen")}, {QStringLiteral("pin.slash.fill")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles.join(u", ").toStdString());
        if (c.pinned) pins.pin(*c.pinned, &media, NowPlayingPanelMode::compact, services());
        else pins.unpin();
        QStringList titles;
        QStringList symbols;
        for (const auto& entry : entries()) {
            titles << entry.title;
            symbols << entry.symbolName;
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(symbols, c.symbols);
        EXPECT_TRUE(platform::Platform::current().symbols().exists(c.symbols.first()));
    }
}

// Each menu entry moves the state machine and the overlay as the table of modes says; a pin
// shows at once only where the lock state allows it.
TEST_F(NowPlayingPinStateTest, MenuEntriesPinAndUnpinTheOverlay) {
    struct Case {
        int entry;  // of the menu while nothing is pinned
        Mode mode;
        quellarix::OverlayVisibility visibility;
        bool showsUnlocked;
    };
    const Case cases[] = {{0, Mode::screen, quellarix::OverlayVisibility::unlockedOnly, true},
                          {1, Mode::lockScreen, quellarix::OverlayVisibility::lockScreenOnly, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        int changes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&pins, &NowPlayingPinState::activeModeChanged, [&] { ++changes; });
        entries()[c.entry].action();
        EXPECT_EQ(pins.activeMode(), c.mode);
        EXPECT_TRUE(overlays.isEnabled());
        EXPECT_EQ(overlays.visibility(), c.visibility);
        EXPECT_EQ(overlays.isShowing(), c.showsUnlocked);
        lock();
        EXPECT_EQ(overlays.isShowing(), !c.showsUnlocked);
        unlock();
        ASSERT_EQ(entries().size(), 1);
        entries()[0].action();
        EXPECT_EQ(pins.activeMode(), std::nullopt);
        EXPECT_FALSE(overlays.isEnabled());
        EXPECT_FALSE(overlays.isShowing());
        EXPECT_EQ(changes, 2);
        QObject::disconnect(counting);
    }
}

// Pinning again in the same mode and unpinning with nothing pinned change no mode.
TEST_F(NowPlayingPinStateTest, OnlyRealChangesOfTheModeAreAnnounced) {
    int changes = 0;
    QObject::connect(&pins, &NowPlayingPinState::activeModeChanged, [&] { ++changes; });
    pins.unpin();
    EXPECT_EQ(pins.activeMode(), std::nullopt);
    EXPECT_EQ(changes, 0);
    pins.pin(Mode::screen, &media, NowPlayingPanelMode::compact, services());
    pins.pin(Mode::screen, &media, NowPlayingPanelMode::full, services());
    EXPECT_EQ(changes, 1);
    pins.pin(Mode::lockScreen, &media, NowPlayingPanelMode::full, services());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(overlays.visibility(), quellarix::OverlayVisibility::lockScreenOnly) << "the last pin wins";
}

// The pinned card is a fresh card of the pinned layout; a right press anywhere on it unpins,
// while a left click on a button works as in the panel.
TEST_F(NowPlayingPinStateTest, ARightPressUnpinsAndALeftClickStillControls) {
    media.setMedia(track(QStringLiteral("A")));
    pins.pin(Mode::screen, &media, NowPlayingPanelMode::full, services());
    NowPlayingOverlayContent* card = shownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->popover().panelMode(), NowPlayingPanelMode::full);
    EXPECT_FALSE(card->popover().isReadOnly());
    EXPECT_FALSE(card->popover().showLyrics());
    auto buttons = card->findChildren<varomint::MediaControlButton*>();
    ASSERT_EQ(buttons.size(), 3);
    click(*buttons[1], Qt::LeftButton);
    sim.exec().runUntilIdle();
    EXPECT_EQ(media.commands, QStringList{QStringLiteral("togglePlayPause")});
    EXPECT_EQ(pins.activeMode(), Mode::screen);

    click(*buttons[1], Qt::RightButton);
    sim.exec().runUntilIdle();
    sim.processQtEvents();
    EXPECT_EQ(pins.activeMode(), std::nullopt);
    EXPECT_FALSE(overlays.isEnabled());
    EXPECT_EQ(media.commands.size(), 1) << "the right press reached no button";
}

// The overlay window follows the pinned card as its lyrics pane opens and closes.
TEST_F(NowPlayingPinStateTest, TheOverlayWindowGrowsWithTheLyricsPane) {
    pins.pin(Mode::screen, &media, NowPlayingPanelMode::compact, services());
    NowPlayingOverlayContent* card = shownCard();
    ASSERT_NE(card, nullptr);
    const int closed = overlays.overlayWindow()->height();
    card->popover().toggleLyrics();
    sim.processQtEvents();
    EXPECT_GE(overlays.overlayWindow()->height(), closed + 130);
    EXPECT_EQ(overlays.overlayWindow()->size(), card->size());
    card->popover().toggleLyrics();
    sim.processQtEvents();
    EXPECT_EQ(overlays.overlayWindow()->height(), closed);
}

// The card's own dismissal unpins.
TEST_F(NowPlayingPinStateTest, ThePinnedCardsDismissalUnpins) {
    pins.pin(Mode::screen, &media, NowPlayingPanelMode::compact, services());
    NowPlayingOverlayContent* card = shownCard();
    ASSERT_NE(card, nullptr);
    const auto dismiss = card->popover().onDismiss();
    dismiss();
    EXPECT_EQ(pins.activeMode(), std::nullopt);
}

// Pinned to the lock screen, the card shows while locked and is read-only.
TEST_F(NowPlayingPinStateTest, TheLockScreenCardIsReadOnly) {
    pins.pin(Mode::lockScreen, &media, NowPlayingPanelMode::compact, services());
    EXPECT_EQ(shownCard(), nullptr);
    lock();
    NowPlayingOverlayContent* card = shownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->popover().isReadOnly());
    EXPECT_TRUE(card->findChildren<varomint::MediaControlButton*>().isEmpty());
}

// The background is the one of the moment of pinning; the corners follow the setting at once.
TEST_F(NowPlayingPinStateTest, TheBackgroundIsCapturedAtPinningAndTheCornersFollowTheSetting) {
    const varomint::Defaults& defaults = varomint::Defaults::standard();
    ASSERT_TRUE(defaults.set(varomint::SettingsKeys::panelBackgroundBorderOpacity(), 0.25));
    pins.pin(Mode::screen, &media, NowPlayingPanelMode::compact, services());
    ASSERT_NE(shownCard(), nullptr);
    EXPECT_EQ(shownCard()->cornerRadius(), defaults.get(varomint::SettingsKeys::panelCornerRadius()));
    ASSERT_TRUE(defaults.set(varomint::SettingsKeys::panelBackgroundBorderOpacity(), 0.9));
    ASSERT_TRUE(defaults.set(varomint::SettingsKeys::panelCornerRadius(), 12.0));
    EXPECT_EQ(shownCard()->cornerRadius(), 12);
    EXPECT_EQ(shownCard()->background().cornerRadius(), 12);
    lock();
    unlock();  // a fresh card
    ASSERT_NE(shownCard(), nullptr);
    EXPECT_EQ(shownCard()->background().configuration().panelBorderOpacity, 0.25);
    pins.pin(Mode::screen, &media, NowPlayingPanelMode::compact, services());
    ASSERT_NE(shownCard(), nullptr);
    EXPECT_EQ(shownCard()->background().configuration().panelBorderOpacity, 0.9);
}

// The menu while nothing is pinned and while pinned, with their symbols, to VAROMINT_TEST_PICTURES.
TEST_F(NowPlayingPinStateTest, RendersTheMenuInBothStates) {
    const QString folder = varomint::test::pictureFolder();
    QWidget host;
    for (const bool pinned : {false, true}) {
        if (pinned) pins.pin(Mode::screen, &media, NowPlayingPanelMode::compact, services());
        QMenu* menu = varomint::makeNowPlayingPinMenu(entries(), &host);
        EXPECT_EQ(menu->actions().size(), pinned ? 1 : 2);
        for (const QAction* action : menu->actions()) EXPECT_FALSE(action->icon().isNull());
        menu->adjustSize();
        if (!folder.isEmpty()) {
            const QString name = pinned ? QStringLiteral("nowplaying-menu-pinned.png") : QStringLiteral("nowplaying-menu.png");
            EXPECT_TRUE(menu->grab().save(QDir(folder).filePath(name)));
        }
    }
    // The symbols large enough to judge.
    if (folder.isEmpty()) return;
    QImage sheet(200, 100, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    const platform::Symbols& symbols = platform::Platform::current().symbols();
    painter.drawImage(0, 0, symbols.image(QStringLiteral("pin.fill"), {.pointSize = 100}));
    painter.drawImage(100, 0, symbols.image(QStringLiteral("pin.slash.fill"), {.pointSize = 100}));
    painter.end();
    EXPECT_TRUE(sheet.save(QDir(folder).filePath(QStringLiteral("nowplaying-pin-symbols.png"))));
}

// The card's context menu is the pin menu; its entries pin a card like the asking one.
TEST_F(NowPlayingPinStateTest, TheCardsContextMenuIsThePinMenu) {
    varomint::NowPlayingPopover card(&media, {}, NowPlayingPanelMode::full, services());
    card.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), card.mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(&card, &event);
    auto* menu = card.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (const QAction* action : menu->actions()) titles << action->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Pin on Screen"), QStringLiteral("Pin to Lock Screen")}));
    menu->actions()[0]->trigger();
    menu->close();
    EXPECT_EQ(pins.activeMode(), Mode::screen);
    ASSERT_NE(shownCard(), nullptr);
    EXPECT_EQ(shownCard()->popover().panelMode(), NowPlayingPanelMode::full);
}

}  // namespace
}  // namespace nowplaying_panel_test
