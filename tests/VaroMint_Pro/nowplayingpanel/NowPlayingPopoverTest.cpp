#include "NowPlayingPanelTestSupport.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "VaroMint_Pro/nowplaying/controls/AnimatedSkipButton.h"
#include "VaroMint_Pro/nowplaying/controls/MediaControlButton.h"
#include "VaroMint_Pro/nowplaying/controls/MediaProgressBar.h"
#include "VaroMint_Pro/nowplaying/lyrics/MediaLyricsView.h"
#include "VaroMint_Pro/nowplaying/panel/LyricsSyncTick.h"
#include "VaroMint_Pro/nowplaying/panel/MediaSourceIcon.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingArtworkSlot.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPanelContent.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPopover.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingTextColumn.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"

#include <cmath>
#include <limits>

using namespace std::chrono_literals;
using varomint::MediaInfo;
using varomint::NowPlayingPanelMode;
using varomint::NowPlayingPopover;

namespace nowplaying_panel_test {
namespace {

class NowPlayingPopoverTest : public CardFixture {
protected:
    std::unique_ptr<NowPlayingPopover> card(NowPlayingPanelMode mode = NowPlayingPanelMode::compact,
                                            bool readOnly = false) {
        auto made = std::make_unique<NowPlayingPopover>(&media, [] {}, mode, services(), readOnly);
        made->show();
        return made;
    }
    void settle() { sim.exec().advance(3s); }
    static QString lyricsKeyOf(const NowPlayingPopover& card) {
        const auto& lyrics = card.lyricsService().currentLyrics();
        return lyrics ? lyrics->trackId : QString();
    }
    static int turns(const NowPlayingPopover& card) { return int(std::lround(card.artworkRotationTarget() / 360)); }
};

// Which title changes turn the artwork and which fetch lyrics, and under which key.
TEST_F(NowPlayingPopoverTest, TitleChangesTurnTheArtworkAndFetchOncePerArtistAndTitle) {
    struct Case {
        const char* name;
        MediaInfo initial;
        QList<MediaInfo> steps;
        int turns;
        QString lastFetched;
        qsizetype requests;
    };
    MediaInfo paused = track(QStringLiteral("A"), QStringLiteral("Artist"), std::nullopt, 0);
    MediaInfo moved = track(QStringLiteral("A"));
    moved.elapsedTime = 42;
    const Case cases[] = {
        {"a title appears", {}, {track(QStringLiteral("A"))}, 1, QStringLiteral("Artist|A"), 1},
        {"opening on a playing track fetches nothing", track(QStringLiteral("A")), {}, 0, QString(), 0},
        {"pause and position changes keep the title", track(QStringLiteral("A")), {paused, moved}, 0, QString(), 0},
        {"the title changes", track(QStringLiteral("A")), {track(QStringLiteral("B"))}, 1, QStringLiteral("Artist|B"), 1},
        {"no artist", {}, {track(QStringLiteral("A"), std::nullopt)}, 1, QString(), 0},
        {"an empty artist", {}, {track(QStringLiteral("A"), QString())}, 1, QString(), 0},
        {"an empty title", {}, {track(QString())}, 1, QString(), 0},
        {"the track ends", track(QStringLiteral("A")), {MediaInfo{}}, 0, QString(), 0},
        {"A, B and A again", {}, {track(QStringLiteral("A")), track(QStringLiteral("B")), track(QStringLiteral("A"))},
         3, QStringLiteral("Artist|A"), 2},
    };
    serveLyrics(QStringLiteral("Artist"), QStringLiteral("A"));
    serveLyrics(QStringLiteral("Artist"), QStringLiteral("B"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        media.setMedia(c.initial);
        const qsizetype before = lyricsRequests();
        auto popover = card();
        for (const MediaInfo& step : c.steps) {
            media.setMedia(step);
            settle();
        }
        EXPECT_EQ(turns(*popover), c.turns);
        EXPECT_EQ(popover->lastFetchedTrack(), c.lastFetched);
        EXPECT_EQ(lyricsRequests() - before, c.requests);
        EXPECT_EQ(popover->artworkRotationY(), popover->artworkRotationTarget()) << "the turn settles";
    }
}

// Back to A after B, the card asks again and the lyrics service answers A from its cache.
TEST_F(NowPlayingPopoverTest, ARepeatedTrackShowsItsOwnLyricsAgain) {
    serveLyrics(QStringLiteral("Artist"), QStringLiteral("A"));
    serveLyrics(QStringLiteral("Artist"), QStringLiteral("B"));
    auto popover = card();
    media.setMedia(track(QStringLiteral("A")));
    settle();
    EXPECT_EQ(lyricsKeyOf(*popover), varomint::lyricsTrackKey(QStringLiteral("Artist"), QStringLiteral("A")));
    media.setMedia(track(QStringLiteral("B")));
    settle();
    EXPECT_EQ(lyricsKeyOf(*popover), varomint::lyricsTrackKey(QStringLiteral("Artist"), QStringLiteral("B")));
    media.setMedia(track(QStringLiteral("A")));
    EXPECT_EQ(lyricsKeyOf(*popover), varomint::lyricsTrackKey(QStringLiteral("Artist"), QStringLiteral("A")))
        << "at once, from the cache";
    EXPECT_EQ(lyricsRequests(), 2);
}

// A track that ends takes its lyrics with it, without a turn or a fetch.
TEST_F(NowPlayingPopoverTest, AnEndedTrackClearsTheLyrics) {
    serveLyrics(QStringLiteral("Artist"), QStringLiteral("A"));
    media.setMedia(track(QStringLiteral("A")));
    auto popover = card();
    popover->toggleLyrics();
    settle();
    ASSERT_TRUE(popover->lyricsService().currentLyrics());
    media.setMedia({});
    settle();
    EXPECT_FALSE(popover->lyricsService().currentLyrics());
    EXPECT_EQ(turns(*popover), 0);
    EXPECT_EQ(lyricsRequests(), 1);
    EXPECT_EQ(popover->titleText(), QStringLiteral("Not Playing"));
}

// The toggle opens and closes the pane, switches its symbol and the tick, and fetches only what
// was not fetched yet.
TEST_F(NowPlayingPopoverTest, TheLyricsToggleOpensThePaneAndFetchesOnlyNewTracks) {
    struct Case {
        const char* name;
        MediaInfo media;
        qsizetype requestsAfterTwoOpenings;
    };
    const Case cases[] = {
        {"no title", {}, 0},
        {"a playing track", track(QStringLiteral("A")), 1},
        {"a track without artist", track(QStringLiteral("A"), std::nullopt), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        media.setMedia(c.media);
        const qsizetype before = lyricsRequests();
        auto popover = card(NowPlayingPanelMode::full);
        auto* toggle = popover->findChild<varomint::WidgetIconButton*>();
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->systemName(), QStringLiteral("text.bubble"));
        toggle->click();
        EXPECT_TRUE(popover->showLyrics());
        EXPECT_EQ(toggle->systemName(), QStringLiteral("text.bubble.fill"));
        EXPECT_TRUE(toggle->isActive());
        ASSERT_NE(popover->lyricsView(), nullptr);
        EXPECT_EQ(popover->lyricsView()->maxHeight(), 160);
        EXPECT_TRUE(popover->lyricsSyncTick().isActive());
        toggle->click();
        EXPECT_FALSE(popover->showLyrics());
        EXPECT_EQ(popover->lyricsView(), nullptr);
        EXPECT_EQ(toggle->systemName(), QStringLiteral("text.bubble"));
        EXPECT_FALSE(popover->lyricsSyncTick().isActive());
        toggle->click();
        settle();
        EXPECT_EQ(lyricsRequests() - before, c.requestsAfterTwoOpenings);
    }
}

// Lyrics arriving while the pane is open start on the line of the current position.
TEST_F(NowPlayingPopoverTest, ArrivingLyricsStartOnTheCurrentLine) {
    serveLyrics(QStringLiteral("Artist"), QStringLiteral("A"));
    media.setMedia(track(QStringLiteral("A"), QStringLiteral("Artist"), std::nullopt, 0));
    media.elapsed = 12;
    auto popover = card();
    popover->toggleLyrics();
    sim.exec().runUntilIdle();
    ASSERT_TRUE(popover->lyricsService().currentLyrics());
    EXPECT_EQ(popover->lyricsService().currentLineIndex(), 1);
}

// Back ten seconds stops at the start; forward ten is the service's skip.
TEST_F(NowPlayingPopoverTest, SkippingTenSecondsBackStopsAtTheStart) {
    struct Case {
        double elapsed;
        const char* command;
    };
    const Case cases[] = {{4, "seek 0.0"},
                          {10, "seek 0.0"},
                          {25, "seek 15.0"},
                          {std::numeric_limits<double>::quiet_NaN(), "seek 0.0"}};
    media.setMedia(track(QStringLiteral("A")));
    auto popover = card();
    auto buttons = popover->findChildren<varomint::MediaControlButton*>();
    ASSERT_EQ(buttons.size(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        media.commands.clear();
        media.elapsed = c.elapsed;
        buttons[0]->click();
        EXPECT_EQ(media.commands, QStringList{QString::fromLatin1(c.command)});
    }
    media.commands.clear();
    buttons[2]->click();
    EXPECT_EQ(media.commands, QStringList{QStringLiteral("skip 10.0")});
}

// The five buttons in their order, and what each asks of the service.
TEST_F(NowPlayingPopoverTest, TheTransportButtonsSendTheirCommandsAndFlipTheSkipTriggers) {
    media.setMedia(track(QStringLiteral("A")));
    media.elapsed = 30;
    auto popover = card();
    auto controls = popover->findChildren<varomint::MediaControlButton*>();
    auto skips = popover->findChildren<varomint::AnimatedSkipButton*>();
    ASSERT_EQ(controls.size(), 3);
    ASSERT_EQ(skips.size(), 2);
    EXPECT_EQ(controls[0]->systemName(), QStringLiteral("gobackward.10"));
    EXPECT_EQ(controls[2]->systemName(), QStringLiteral("goforward.10"));
    EXPECT_EQ(skips[0]->direction(), varomint::SkipDirection::backward);
    // Left to right.
    EXPECT_LT(skips[0]->x(), controls[0]->x());
    EXPECT_LT(controls[0]->x(), controls[1]->x());
    EXPECT_LT(controls[1]->x(), controls[2]->x());
    EXPECT_LT(controls[2]->x(), skips[1]->x());
    skips[0]->click();
    controls[0]->click();
    controls[1]->click();
    controls[2]->click();
    skips[1]->click();
    EXPECT_EQ(media.commands, (QStringList{QStringLiteral("previousTrack"), QStringLiteral("seek 20.0"),
                                           QStringLiteral("togglePlayPause"), QStringLiteral("skip 10.0"),
                                           QStringLiteral("nextTrack")}));
    EXPECT_TRUE(popover->previousTrackTrigger());
    EXPECT_TRUE(popover->nextTrackTrigger());
    skips[1]->click();
    EXPECT_FALSE(popover->nextTrackTrigger()) << "each press flips it";
}

// The play/pause symbol follows the rate: any rate above 0 plays.
TEST_F(NowPlayingPopoverTest, ThePlayPauseSymbolFollowsThePlaybackRate) {
    const std::pair<double, const char*> cases[] = {
        {0, "play.fill"}, {0.5, "pause.fill"}, {1, "pause.fill"}, {2, "pause.fill"}, {-1, "play.fill"}};
    auto popover = card();
    auto controls = popover->findChildren<varomint::MediaControlButton*>();
    ASSERT_EQ(controls.size(), 3);
    for (const auto& [rate, symbol] : cases) {
        SCOPED_TRACE(rate);
        media.setMedia(track(QStringLiteral("A"), QStringLiteral("Artist"), std::nullopt, rate));
        EXPECT_EQ(controls[1]->systemName(), QString::fromLatin1(symbol));
    }
}

// Without a track the title reads "Not Playing" at half opacity and the blank lines keep their
// heights, so the card keeps its size between tracks.
TEST_F(NowPlayingPopoverTest, ThePlaceholderAndBlankLinesKeepTheCardsSize) {
    for (const NowPlayingPanelMode mode : {NowPlayingPanelMode::compact, NowPlayingPanelMode::full}) {
        SCOPED_TRACE(int(mode));
        media.setMedia({});
        auto popover = card(mode);
        const auto* column = popover->findChild<varomint::NowPlayingTextColumn*>();
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->title().text(), QStringLiteral("Not Playing"));
        EXPECT_EQ(column->title().opacity(), 0.5);
        EXPECT_EQ(column->artist().text(), QStringLiteral(" "));
        EXPECT_EQ(column->artist().opacity(), 0);
        EXPECT_EQ(column->album().opacity(), 0);
        EXPECT_EQ(column->title().height(), 18);
        EXPECT_EQ(column->artist().height(), 16);
        EXPECT_EQ(column->album().height(), 14);
        const QSize empty = popover->sizeHint();
        EXPECT_EQ(empty.width(), 320);
        media.setMedia(track(QStringLiteral("Title"), QStringLiteral("Artist"), QStringLiteral("Album")));
        settle();
        EXPECT_EQ(popover->sizeHint(), empty);
        EXPECT_EQ(column->title().opacity(), 1);
        EXPECT_NEAR(column->artist().opacity(), 0.7, 1e-9);
        EXPECT_NEAR(column->album().opacity(), 0.6, 1e-9);
        EXPECT_EQ(popover->albumText(), QStringLiteral("Album"));
    }
}

// The turn and the pop run on springs at the animation speed: at 4 they land at once, and the
// pop settles back to 1 0.3 s later.
TEST_F(NowPlayingPopoverTest, TheTrackChangeAnimationFollowsTheAnimationSpeed) {
    const varomint::Defaults& defaults = varomint::Defaults::standard();
    for (const double speed : {1.0, 4.0}) {
        SCOPED_TRACE(speed);
        ASSERT_TRUE(defaults.set(varomint::SettingsKeys::globalAnimationSpeed(), speed));
        media.setMedia({});
        auto popover = card();
        media.setMedia(track(QStringLiteral("A")));
        const bool instant = speed >= 3.99;
        EXPECT_EQ(popover->artworkRotationY() == 360, instant);
        EXPECT_EQ(popover->artworkScale() == 1.12, instant);
        EXPECT_EQ(popover->artworkScaleTarget(), 1.12);
        sim.exec().advance(310ms);
        EXPECT_EQ(popover->artworkScaleTarget(), 1);
        EXPECT_EQ(popover->artworkScale() == 1, instant);
        settle();
        EXPECT_EQ(popover->artworkRotationY(), 360);
        EXPECT_DOUBLE_EQ(popover->artworkScale(), 1);
        EXPECT_DOUBLE_EQ(popover->artworkSlot().drawnScale(), 1);
    }
}

// A press shrinks the artwork to 90 %; its release, wherever, brings the source forward: a
// hidden application without tracked windows is unhidden and activated.
TEST_F(NowPlayingPopoverTest, ReleasingAPressOnTheArtworkBringsTheSourceForward) {
    platform::sim::ApplicationState player{.pid = 4321, .bundleIdentifier = QStringLiteral("org.example.player"),
                                           .name = QStringLiteral("Player"), .hidden = true};
    ASSERT_TRUE(sim.desktop().launchApplication(player));
    sim.exec().runUntilIdle();
    MediaInfo playing = track(QStringLiteral("A"));
    playing.appBundleIdentifier = player.bundleIdentifier;
    playing.appPID = qint32(player.pid);
    media.setMedia(playing);
    auto popover = card();
    auto* slot = popover->findChild<varomint::NowPlayingArtworkSlot*>();
    ASSERT_NE(slot, nullptr);
    const auto send = [&](QEvent::Type type, QPointF at) {
        pointer::send(*slot, type, at, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton);
    };
    send(QEvent::MouseButtonPress, {20, 20});
    EXPECT_TRUE(popover->isArtworkPressed());
    settle();
    EXPECT_NEAR(slot->drawnScale(), 0.9, 1e-3);
    send(QEvent::MouseButtonRelease, {300, 300});  // the pointer left the artwork
    EXPECT_FALSE(popover->isArtworkPressed());
    settle();
    EXPECT_NEAR(slot->drawnScale(), 1, 1e-3);
    sim.exec().runUntilIdle();
    ASSERT_TRUE(sim.desktop().application(player.pid));
    EXPECT_FALSE(sim.desktop().application(player.pid)->hidden);
    EXPECT_EQ(sim.desktop().frontmostPid(), player.pid);
}

// On the lock screen the card only shows: no transport buttons, no source icon, no seeking, and
// neither its actions nor a press on the artwork reach the service or the applications.
TEST_F(NowPlayingPopoverTest, AReadOnlyCardShowsTheTrackButControlsNothing) {
    media.setMedia(track(QStringLiteral("A")));
    media.elapsed = 30;
    auto popover = card(NowPlayingPanelMode::compact, true);
    EXPECT_TRUE(popover->findChildren<varomint::MediaControlButton*>().isEmpty());
    EXPECT_TRUE(popover->findChildren<varomint::AnimatedSkipButton*>().isEmpty());
    EXPECT_EQ(popover->findChild<varomint::MediaSourceIcon*>(), nullptr);
    auto* bar = popover->findChild<varomint::MediaProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->testAttribute(Qt::WA_TransparentForMouseEvents));
    popover->previousTrack();
    popover->goBackward();
    popover->togglePlayPause();
    popover->goForward();
    popover->nextTrack();
    popover->openSourceApplication();
    auto* slot = popover->findChild<varomint::NowPlayingArtworkSlot*>();
    ASSERT_NE(slot, nullptr);
    pointer::press(*slot, QPointF(5, 5));
    EXPECT_FALSE(popover->isArtworkPressed());
    EXPECT_TRUE(media.commands.isEmpty()) << media.commands.join(u", ").toStdString();
    EXPECT_EQ(popover->titleText(), QStringLiteral("A"));
    popover->toggleLyrics();
    EXPECT_TRUE(popover->showLyrics()) << "the lyrics still open";
}

// The panel's content is one card that never takes the focus, and grows with its lyrics pane.
TEST_F(NowPlayingPopoverTest, ThePanelContentHoldsOneUnfocusableCardThatGrowsWithItsLyrics) {
    bool dismissed = false;
    varomint::NowPlayingPanelContent content(&media, [&] { dismissed = true; }, NowPlayingPanelMode::full, services());
    content.show();
    sim.processQtEvents();
    const int closed = content.height();
    content.popover().toggleLyrics();
    sim.processQtEvents();
    EXPECT_GE(content.height(), closed + 160);
    EXPECT_EQ(content.width(), 320);
    content.popover().toggleLyrics();
    sim.processQtEvents();
    EXPECT_EQ(content.height(), closed);
    EXPECT_EQ(content.popover().panelMode(), NowPlayingPanelMode::full);
    EXPECT_EQ(content.popover().focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(content.popover().showLyrics());
    EXPECT_TRUE(content.popover().lastFetchedTrack().isEmpty());
    for (const QWidget* child : content.findChildren<QWidget*>()) EXPECT_EQ(child->focusPolicy(), Qt::NoFocus);
    content.popover().onDismiss()();
    EXPECT_TRUE(dismissed);
}

}  // namespace
}  // namespace nowplaying_panel_test
