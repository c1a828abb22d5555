#include "NowPlayingPanelTestSupport.h"

#include "Platform/exec/VirtualExecutor.h"
#include "VaroMint_Pro/nowplaying/panel/LyricsSyncTick.h"

using namespace std::chrono_literals;
using varomint::LyricsSyncTick;

namespace nowplaying_panel_test {
namespace {

// Lyrics with lines at 0, 10 and 20 s are loaded; the tests move the position and the rate.
class LyricsSyncTickTest : public CardFixture {
protected:
    LyricsSyncTickTest() {
        serveLyrics(QStringLiteral("Artist"), QStringLiteral("A"));
        lyrics.loadLyrics(QStringLiteral("Artist"), QStringLiteral("A"), std::nullopt);
        sim.exec().runUntilIdle();
        EXPECT_TRUE(lyrics.currentLyrics());
    }
    void play(double rate) { media.setMedia(track(QStringLiteral("A"), QStringLiteral("Artist"), std::nullopt, rate)); }

    varomint::LyricsService lyrics{std::make_unique<varomint::SyncedLyricsProvider>(provider())};
};

// Whether the line follows the position within a quarter second, by pane and playback.
TEST_F(LyricsSyncTickTest, TheLineFollowsOnlyWhileThePaneIsOpenAndTheTrackPlays) {
    struct Case {
        const char* name;
        bool active;
        double rate;
        bool ticking;
        int lineAfterMove;
    };
    const Case cases[] = {
        {"open and playing", true, 1, true, 1},
        {"open and playing slowly", true, 0.5, true, 1},
        {"open and paused", true, 0, false, 0},
        {"closed and playing", false, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        media.elapsed = 0;
        lyrics.updateCurrentLine(0);
        play(c.rate);
        LyricsSyncTick tick(&media, &lyrics, c.active);
        EXPECT_EQ(tick.isTicking(), c.ticking);
        media.elapsed = 12;
        sim.exec().advance(LyricsSyncTick::kInterval);
        EXPECT_EQ(lyrics.currentLineIndex(), c.lineAfterMove);
    }
}

// Opening the pane and resuming update at once; pausing stops the ticks after one last update.
TEST_F(LyricsSyncTickTest, OpeningResumingAndPausingRestartTheClock) {
    play(0);
    LyricsSyncTick tick(&media, &lyrics, false);
    media.elapsed = 12;
    tick.setActive(true);
    EXPECT_EQ(lyrics.currentLineIndex(), 1) << "one update on opening, though paused";
    EXPECT_FALSE(tick.isTicking());

    media.elapsed = 25;
    sim.exec().advance(1s);
    EXPECT_EQ(lyrics.currentLineIndex(), 1) << "paused, the line stays";
    play(1);
    EXPECT_TRUE(tick.isTicking());
    EXPECT_EQ(lyrics.currentLineIndex(), 2) << "resuming moves it at once";

    media.elapsed = 5;
    play(0);
    EXPECT_EQ(lyrics.currentLineIndex(), 0) << "the last update of a pause";
    media.elapsed = 25;
    sim.exec().advance(1s);
    EXPECT_EQ(lyrics.currentLineIndex(), 0);

    play(1);
    tick.setActive(false);
    EXPECT_FALSE(tick.isTicking());
    media.elapsed = 12;
    sim.exec().advance(1s);
    EXPECT_EQ(lyrics.currentLineIndex(), 2) << "closed, the service is not asked";
}

}  // namespace
}  // namespace nowplaying_panel_test
