// The dock's now-playing widget in the running program, following real media players on a
// session bus of the test's own.

#include "DockProgramFixture.h"
#include "MediaBusFixture.h"

#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/controls/MediaProgressBar.h"
#include "VaroMint_Pro/nowplaying/fanout/NowPlayingMediaSourceFanOutView.h"
#include "VaroMint_Pro/nowplaying/lyrics/MediaLyricsView.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinMenu.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinState.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPopover.h"
#include "VaroMint_Pro/nowplaying/tile/AnimatedNowPlayingArtwork.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingWidgetContent.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/nowplaying/NowPlayingKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include "fixtures/mpris/TestPlayerProcess.h"
#include "http/LoopbackHttpServer.h"
#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include "Platform/files/Locations.h"
#include "Platform/nowplaying/NowPlaying.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimHttpClient.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimWorkspace.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QEnterEvent>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

using namespace std::chrono_literals;
using varomint::test::PrivateSessionBus;
using varomint::test::TestPlayerProcess;
namespace K = varomint::SettingsKeys;

// The program on the desk, its now-playing bridge on the test's bus, with the built-in
// now-playing stack two tiles wide (so that its tile has skip buttons) beside Mail, and synced
// lyrics asked of a loopback server.
class NowPlayingProgramTest : protected MediaBus, public DockProgramTest {
protected:
    NowPlayingProgramTest() : DockProgramTest(busOptions(connection.name())) {
        std::optional<varomint::WidgetStackConfig> stack =
            varomint::WidgetStackConfig::defaultStack(QString(varomint::kDefaultNowPlayingStackId));
        EXPECT_TRUE(stack);
        if (stack) {
            stack->slotSize = varomint::WidgetStackSlotSize::double_;
            withProfiles([=, this](varomint::DockProfileManager& profiles) {
                profiles.stackEdits().addWidgetStack(*stack);
                profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"),
                                                       varomint::DockItem::WidgetStackReference{stack->id}})});
                profiles.setActiveProfile(QStringLiteral("home"));
            });
        }
        set(K::syncedLyricsBaseURL(), lyrics.url().toString());
        set(K::debugModeEnabled(), true);
        log.install();
        varomint::startDebugModeObservation(log);
        log.beginSession();
    }

    // The debug log's "[Media]" lines so far, without their times.
    QStringList mediaLogLines() {
        QFile file(sim.platform().locations().temporary().value_or(QString()) + QStringLiteral("/VaroMintPro-Debug.log"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        lines.removeIf([](const QString& line) { return !line.contains(u"] [Media] "); });
        for (QString& line : lines) line = line.section(QStringLiteral("] "), 1);
        return lines;
    }

    // The program launched and its dock in place.
    void start() {
        launch();
        advance(2s);
    }

    // A player on the test's bus, named `name`, its desktop entry `name` too.
    std::unique_ptr<TestPlayerProcess> startPlayer(const QString& name, const QString& identity) {
        auto player = std::make_unique<TestPlayerProcess>(
            TestPlayerProcess::Options{.busAddress = bus.address(), .name = name, .identity = identity, .desktopEntry = name});
        EXPECT_TRUE(player->isReady()) << "the test player owns its bus name";
        return player;
    }

    // A cover of one colour in the test's home, as a "file:" address.
    QString cover(const QString& name, QColor color) {
        const QString folder = QDir::home().filePath(QStringLiteral("Music"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(image.save(path));
        return QUrl::fromLocalFile(path).toString();
    }

    // Drives the bus, the loopback server and the simulated desktop until `done` holds; virtual
    // time does not move.
    bool pumpUntil(const std::function<bool()>& done) {
        return varomint::test::pumpUntil(done, [this] {
            sim.exec().runUntilIdle();
            sim.processQtEvents();
        });
    }
    void advance(platform::Duration d) {
        sim.exec().advance(d);
        settle();
    }

    varomint::WidgetStackView* tile() { return stackTile(QString(varomint::kDefaultNowPlayingStackId)); }
    varomint::NowPlayingWidgetContent* content() {
        varomint::WidgetStackView* view = tile();
        return view ? view->findChild<varomint::NowPlayingWidgetContent*>() : nullptr;
    }
    // The middle colour of the cover the tile's artwork holds, or nothing without one.
    std::optional<QColor> shownCover() {
        varomint::NowPlayingWidgetContent* c = content();
        if (!c || !c->artwork() || !c->artwork()->displayedArtwork()) return std::nullopt;
        return c->artwork()->displayedArtwork()->pixelColor(c->artwork()->displayedArtwork()->rect().center());
    }
    // The colour the tile draws in the middle of its artwork square.
    QColor drawnCoverColor() {
        varomint::NowPlayingWidgetContent* c = content();
        if (!c) return {};
        const QImage drawn = c->grab().toImage();
        return drawn.pixelColor((c->artworkRect().center() * drawn.devicePixelRatio()).toPoint());
    }
    std::optional<QString> shownTitle() {
        varomint::NowPlayingWidgetContent* c = content();
        return c ? std::optional(c->titleText()) : std::nullopt;
    }

    // A press and release of the left (or right) button on `widget`'s centre.
    void click(QWidget& widget, Qt::MouseButton button = Qt::LeftButton) {
        clickAt(widget, QRectF(widget.rect()).center(), button);
    }
    // Sent to `widget`'s window at that point, as the window system hands it to Qt, so that it
    // reaches whatever child lies there.
    void clickAt(QWidget& widget, QPointF local, Qt::MouseButton button = Qt::LeftButton) {
        QWindow* window = widget.window()->windowHandle();
        ASSERT_TRUE(window) << "the widget's window is shown";
        const QPointF at = widget.mapTo(widget.window(), local);
        const QPointF global = widget.mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, global, button, button, {});
        QCoreApplication::sendEvent(window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, button, {}, {});
        QCoreApplication::sendEvent(window, &release);
        settle();
    }
    // The pointer comes to rest on the tile, where the dock's frame registry has it.
    void hoverTile() {
        varomint::WidgetStackView* view = tile();
        ASSERT_TRUE(view);
        restPointerOn(*view);
        advance(100ms);
    }
    // A click on the tile's artwork square, which the tile leaves to its stack, the pointer
    // resting there.
    void clickCover(Qt::MouseButton button = Qt::LeftButton) {
        hoverTile();
        varomint::NowPlayingWidgetContent* c = content();
        ASSERT_TRUE(c);
        clickAt(*c, c->artworkRect().center(), button);
    }
    // Aurora Player plays "Northern Lights" and the program shows it.
    std::unique_ptr<TestPlayerProcess> playNorthernLights() {
        auto player = startPlayer(QStringLiteral("aurora"), QStringLiteral("Aurora Player"));
        player->track(QStringLiteral("Northern Lights"), QStringLiteral("Aurora Band"), QStringLiteral("Polar"),
                      QStringLiteral("200"), cover(QStringLiteral("northern"), Qt::red));
        player->send("play");
        start();
        EXPECT_TRUE(pumpUntil([&] { return shownTitle() == u"Northern Lights"; }));
        return player;
    }
    // The card a right click on the tile's artwork opens; null when none opens.
    varomint::NowPlayingPopover* openCard() {
        clickCover(Qt::RightButton);
        return inPanel<varomint::NowPlayingPopover>();
    }
    // The skip button's action follows its press animation.
    void clickNext() {
        ASSERT_TRUE(content() && content()->nextButton());
        click(*content()->nextButton());
        advance(300ms);
    }

    template <typename View>
    View* inPanel() {
        return panels().currentlyDisplayedID() ? panels().window().template findChild<View*>() : nullptr;
    }

    // The dock's window, the tile and, when a panel shows, the panel's window, when
    // VAROMINT_TEST_PICTURES names a folder.
    void save(const QString& name) {
        const auto write = [&](QWidget& widget, const QString& part) { savePicture(widget, name + part); };
        if (varomint::DockContainerView* c = container(mainKey())) write(*c->window(), QStringLiteral("-dock"));
        if (varomint::NowPlayingWidgetContent* c = content()) write(*c, QStringLiteral("-tile"));
        if (panels().currentlyDisplayedID()) write(panels().window(), QStringLiteral("-panel"));
    }

    LoopbackHttpServer lyrics;
    varomint::DebugLog log{sim.platform()};
};

TEST_F(NowPlayingProgramTest, APlayerOnTheBusShowsInTheTileAndTakesItsClicks) {
    const auto player = startPlayer(QStringLiteral("aurora"), QStringLiteral("Aurora Player"));
    player->track(QStringLiteral("Northern Lights"), QStringLiteral("Aurora Band"), QStringLiteral("Polar"),
                  QStringLiteral("200"), cover(QStringLiteral("northern"), Qt::red));
    player->send("play");
    start();

    ASSERT_TRUE(pumpUntil([&] { return shownTitle() == u"Northern Lights" && shownCover() == QColor(Qt::red); }))
        << "title " << qPrintable(shownTitle().value_or(QStringLiteral("(no tile)")));
    advance(1s);
    EXPECT_EQ(drawnCoverColor(), QColor(Qt::red)) << "the cover has faded in";
    varomint::NowPlayingWidgetContent* tileContent = content();
    EXPECT_EQ(tileContent->layout(), varomint::NowPlayingWidgetContent::Layout::wide);
    const varomint::MediaInfo& media = delegate->container().mediaService->currentMedia();
    EXPECT_EQ(media.artist, u"Aurora Band");
    EXPECT_EQ(media.appName, u"Aurora Player");
    EXPECT_EQ(media.duration, 200);
    EXPECT_TRUE(media.isPlaying());
    save(QStringLiteral("now-playing-program-playing"));

    // A click on the cover goes on to the stack, which toggles play and pause.
    clickCover();
    EXPECT_TRUE(pumpUntil([&] { return player->calls().contains(u"PlayPause"); })) << qPrintable(player->calls().join(", "));
    clickNext();
    EXPECT_TRUE(pumpUntil([&] { return player->calls().contains(u"Next"); })) << qPrintable(player->calls().join(", "));
    EXPECT_EQ(player->calls().count(u"PlayPause"), 1) << "the skip button takes its own click";
    // Each command is logged once, by the service.
    advance(100ms);
    EXPECT_EQ(mediaLogLines(),
              QStringList({"[Media] activate",
                           "[Media] trackChanged - title=Northern Lights artist=Aurora Band app=Aurora Player",
                           "[Media] playbackStateChanged - playing=true", "[Media] togglePlayPause",
                           "[Media] nextTrack"}));
}

TEST_F(NowPlayingProgramTest, TheCardsProgressFollowsThePlayersSeeksAndItsLyricsFollowThePosition) {
    lyrics.serve(QStringLiteral("api/get?artist_name=Aurora Band&track_name=Northern Lights&album_name=Polar"),
                 QByteArrayLiteral(R"({"id": 7, "trackName": "Northern Lights", "syncedLyrics":)"
                                   R"( "[00:00.00] Cold air\n[00:10.00] Green sky\n[00:20.00] Long night\n[00:30.00] Dawn"})"),
                 200, "application/json");
    const auto player = startPlayer(QStringLiteral("aurora"), QStringLiteral("Aurora Player"));
    player->track(QStringLiteral("Northern Lights"), QStringLiteral("Aurora Band"), QStringLiteral("Polar"),
                  QStringLiteral("200"), cover(QStringLiteral("northern"), Qt::red));
    player->send("play");
    start();
    ASSERT_TRUE(pumpUntil([&] { return shownTitle() == u"Northern Lights"; }));

    // While a track plays, a right click on the tile opens the card.
    clickCover(Qt::RightButton);
    varomint::NowPlayingPopover* card = inPanel<varomint::NowPlayingPopover>();
    ASSERT_TRUE(card) << "the card opens in the shared panel";
    auto* bar = card->findChild<varomint::MediaProgressBar*>();
    ASSERT_TRUE(bar);
    varomint::MediaServiceProtocol& service = *delegate->container().mediaService;

    // Virtual time stands still while the bus is driven: a seek reported by the player is where
    // the position stands until the test moves time.
    player->send("seeked 83");
    ASSERT_TRUE(pumpUntil([&] { return std::abs(service.interpolatedElapsedTime() - 83) < 0.05; }))
        << service.interpolatedElapsedTime();
    advance(2300ms);
    EXPECT_NEAR(service.interpolatedElapsedTime(), 85.3, 0.05);
    EXPECT_NEAR(bar->elapsed(), 85.3, 0.25) << "the bar redraws four times a second while playing";
    EXPECT_EQ(bar->elapsedText(), "1:25");

    // The lyrics pane asks the server for the track, and its line moves with the position.
    player->send("seeked 0");
    ASSERT_TRUE(pumpUntil([&] { return service.interpolatedElapsedTime() < 0.05; }));
    auto* toggle = card->findChild<varomint::WidgetIconButton*>();
    ASSERT_TRUE(toggle);
    click(*toggle);
    EXPECT_TRUE(card->showLyrics());
    ASSERT_TRUE(pumpUntil([&] { return card->lyricsView() && card->lyricsView()->content() == varomint::MediaLyricsView::Content::lyrics; }))
        << "requests: " << lyrics.requests().size();
    ASSERT_EQ(lyrics.requests().size(), 1);
    EXPECT_EQ(lyrics.requests().front().headers.value("user-agent"), "VaroMintPro/1.0");
    const struct {
        platform::Duration advance;
        const char* line;
    } steps[] = {{0s, "Cold air"}, {9s, "Cold air"}, {1s, "Green sky"}, {10s, "Long night"}};
    for (const auto& step : steps) {
        advance(step.advance);
        EXPECT_EQ(card->lyricsView()->shownCurrentLine(), step.line) << "at " << service.interpolatedElapsedTime() << " s";
    }
    save(QStringLiteral("now-playing-program-lyrics"));

    // Paused, the line stays where it is even when the position moves; resumed, it catches up
    // within a tick.
    player->send("seeked 25");
    ASSERT_TRUE(pumpUntil([&] { return std::abs(service.interpolatedElapsedTime() - 25) < 0.05; }));
    player->send("pause");
    ASSERT_TRUE(pumpUntil([&] { return !service.currentMedia().isPlaying(); }));
    settle();
    EXPECT_EQ(card->lyricsView()->shownCurrentLine(), "Long night");
    player->send("seeked 31");
    ASSERT_TRUE(pumpUntil([&] { return std::abs(service.interpolatedElapsedTime() - 31) < 0.05; }));
    advance(1s);
    EXPECT_EQ(card->lyricsView()->shownCurrentLine(), "Long night");
    player->send("play");
    ASSERT_TRUE(pumpUntil([&] { return service.currentMedia().isPlaying(); }));
    advance(250ms);
    EXPECT_EQ(card->lyricsView()->shownCurrentLine(), "Dawn");
}

// A lyric's fraction of a second is digits only: "[00:02.-50]" is two seconds, after the line at
// 1.96 s, not before it.
TEST_F(NowPlayingProgramTest, ALyricWhoseFractionHasASignKeepsItsPlaceInTime) {
    QFile fixture(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/lyrics-lrc-fraction-with-a-sign.lrc"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QJsonObject answer{{QStringLiteral("id"), 8}, {QStringLiteral("trackName"), QStringLiteral("Northern Lights")},
                             {QStringLiteral("syncedLyrics"), QString::fromUtf8(fixture.readAll())}};
    lyrics.serve(QStringLiteral("api/get?artist_name=Aurora Band&track_name=Northern Lights&album_name=Polar"),
                 QJsonDocument(answer).toJson(QJsonDocument::Compact), 200, "application/json");
    const auto player = playNorthernLights();
    varomint::NowPlayingPopover* card = openCard();
    ASSERT_TRUE(card);
    auto* toggle = card->findChild<varomint::WidgetIconButton*>();
    ASSERT_TRUE(toggle);
    click(*toggle);
    ASSERT_TRUE(pumpUntil([&] { return card->lyricsView() && card->lyricsView()->content() == varomint::MediaLyricsView::Content::lyrics; }));

    varomint::MediaServiceProtocol& service = *delegate->container().mediaService;
    player->send("seeked 5");
    ASSERT_TRUE(pumpUntil([&] { return std::abs(service.interpolatedElapsedTime() - 5) < 0.05; }));
    advance(250ms);
    EXPECT_EQ(card->lyricsView()->shownCurrentLine(), "Second line");
}

// The dock's card pins a card of the same track above every window, on the program's one pin
// state, and the card's menu then offers only to unpin it.
TEST_F(NowPlayingProgramTest, TheDocksCardPinsAndUnpinsThroughTheProgramsPinState) {
    const auto player = playNorthernLights();
    varomint::NowPlayingPopover* card = openCard();
    ASSERT_TRUE(card);
    const varomint::NowPlayingPinState& pins = *delegate->container().nowPlayingPins;

    QList<varomint::NowPlayingPinMenuEntry> entries = card->pinMenuEntries();
    ASSERT_EQ(entries.size(), 2) << "on the screen or on the lock screen";
    entries.first().action();
    settle();
    EXPECT_EQ(pins.activeMode(), varomint::NowPlayingPinState::Mode::screen);

    entries = card->pinMenuEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().symbolName, QStringLiteral("pin.slash.fill"));
    entries.first().action();
    settle();
    EXPECT_FALSE(pins.activeMode());
}

// A window server without spaces of the program's own cannot show a card above the lock screen,
// so the card's menu offers only the screen.
TEST_F(NowPlayingProgramTest, WithoutSpacesOfItsOwnTheCardIsNotOfferedForTheLockScreen) {
    sim.faults()
        .on("skylight.symbol")
        .where({{QStringLiteral("name"), QStringLiteral("SLSSpaceCreate")}})
        .missing();
    const auto player = playNorthernLights();
    varomint::NowPlayingPopover* card = openCard();
    ASSERT_TRUE(card);

    const QList<varomint::NowPlayingPinMenuEntry> entries = card->pinMenuEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().symbolName, QStringLiteral("pin.fill")) << "on the screen only";
}

// Any program on the bus can name a cover: one on this machine is not fetched, one elsewhere is.
TEST_F(NowPlayingProgramTest, APlayersCoverOnThisMachineIsNotFetched) {
    const auto png = [](QColor color) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    QFile fixture(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/mpris-art-https-loopback.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QString loopback = QString::fromUtf8(fixture.readAll()).trimmed();
    const auto asked = [&](const QString& url) {
        qsizetype count = 0;
        for (const auto& e : sim.journal().entries(QStringLiteral("http.request")))
            if (e.fields.value(QStringLiteral("url")).toString() == url) ++count;
        return count;
    };
    auto& http = dynamic_cast<platform::sim::SimHttpClient&>(sim.platform().httpClient());
    // Both would answer with a cover, were they asked.
    http.route(QUrl(loopback), {200, png(Qt::yellow)});
    http.route(QUrl(QStringLiteral("https://covers.example/green.png")), {200, png(Qt::green)});

    const auto player = startPlayer(QStringLiteral("aurora"), QStringLiteral("Aurora Player"));
    player->track(QStringLiteral("Local"), QStringLiteral("Aurora Band"), QStringLiteral("Polar"), QStringLiteral("200"),
                  loopback);
    player->send("play");
    start();
    ASSERT_TRUE(pumpUntil([&] { return shownTitle() == u"Local"; }));
    advance(1s);
    EXPECT_EQ(shownCover(), std::nullopt);
    EXPECT_EQ(asked(loopback), 0);

    player->track(QStringLiteral("Remote"), QStringLiteral("Aurora Band"), QStringLiteral("Polar"), QStringLiteral("200"),
                  QStringLiteral("https://covers.example/green.png"));
    ASSERT_TRUE(pumpUntil([&] { return shownTitle() == u"Remote" && shownCover() == QColor(Qt::green); }));
    EXPECT_EQ(asked(QStringLiteral("https://covers.example/green.png")), 1);
}

TEST_F(NowPlayingProgramTest, ASecondPlayerTakesOverAndWhenBothQuitTheTileGoesIdleAndOffersTheSources) {
    const auto first = startPlayer(QStringLiteral("aurora"), QStringLiteral("Aurora Player"));
    first->track(QStringLiteral("Northern Lights"), QStringLiteral("Aurora Band"), QStringLiteral("Polar"),
                 QStringLiteral("200"), cover(QStringLiteral("northern"), Qt::red));
    first->send("play");
    start();
    ASSERT_TRUE(pumpUntil([&] { return shownTitle() == u"Northern Lights" && shownCover() == QColor(Qt::red); }));

    const auto second = startPlayer(QStringLiteral("tide"), QStringLiteral("Tide Player"));
    second->track(QStringLiteral("Low Tide"), QStringLiteral("Shore"), QString(), QStringLiteral("120"),
                  cover(QStringLiteral("tide"), Qt::blue));
    second->send("play");
    ASSERT_TRUE(pumpUntil([&] { return shownTitle() == u"Low Tide" && shownCover() == QColor(Qt::blue); }))
        << qPrintable(shownTitle().value_or(QString()));
    advance(1s);
    EXPECT_EQ(drawnCoverColor(), QColor(Qt::blue));
    EXPECT_EQ(delegate->container().mediaService->currentMedia().appName, u"Tide Player");
    // Commands go to the player shown.
    clickNext();
    EXPECT_TRUE(pumpUntil([&] { return second->calls().contains(u"Next"); }));
    EXPECT_FALSE(first->calls().contains(u"Next"));
    save(QStringLiteral("now-playing-program-second"));

    // The playing one quits: the other, paused or not, is what remains to show.
    ASSERT_TRUE(second->quit());
    ASSERT_TRUE(pumpUntil([&] { return shownTitle() == u"Northern Lights"; })) << qPrintable(shownTitle().value_or(QString()));

    // The last one quits: the tile keeps the track 1.2 s, then goes idle.
    ASSERT_TRUE(first->quit());
    ASSERT_TRUE(pumpUntil([&] { return !sim.platform().nowPlaying().canTogglePlayPause(QStringLiteral("aurora")); }))
        << "the bridge saw the player go";
    settle();
    advance(1100ms);
    EXPECT_EQ(shownTitle(), u"Northern Lights");
    advance(100ms);
    ASSERT_TRUE(content());
    EXPECT_TRUE(content()->isIdle());
    EXPECT_EQ(content()->titleText(), "Not Playing");
    EXPECT_FALSE(delegate->container().mediaService->hasMedia());
    advance(100ms);
    EXPECT_EQ(mediaLogLines().count("[Media] trackCleared"), 1);
    save(QStringLiteral("now-playing-program-idle"));

    // With nothing playing a click offers the media sources to start one.
    clickCover();
    EXPECT_EQ(panels().currentlyDisplayedID(), QStringLiteral("widgetStack-default-now-playing"));
    auto* fan = inPanel<varomint::NowPlayingMediaSourceFanOutView>();
    ASSERT_TRUE(fan) << "the source fan-out opens";
    advance(1s);
    ASSERT_EQ(inPanel<varomint::NowPlayingMediaSourceFanOutView>(), fan) << "the fan stays while the pointer rests on the tile";
    EXPECT_EQ(fan->sourceSlots().size(), 3u);
    for (const varomint::MediaSourceSlot& slot : fan->sourceSlots()) {
        QWidget* shown = fan->slotWidget(slot.id());
        EXPECT_TRUE(shown && shown->isVisible()) << qPrintable(slot.id());
    }
    EXPECT_FALSE(inPanel<varomint::NowPlayingPopover>());
    save(QStringLiteral("now-playing-program-sources"));
}

// A Linux desktop with Rhythmbox and VLC installed: a now-playing widget made there offers them,
// by their desktop entry ids, as the sources to start playback from.
class NowPlayingLinuxPlayersProgramTest : public NowPlayingProgramTest {
protected:
    NowPlayingLinuxPlayersProgramTest() {
        auto& workspace = dynamic_cast<platform::sim::SimWorkspace&>(sim.platform().workspace());
        workspace.setInstalledApplication(QStringLiteral("org.gnome.Rhythmbox3"),
                                          QStringLiteral("/usr/share/applications/org.gnome.Rhythmbox3.desktop"));
        workspace.setInstalledApplication(QStringLiteral("vlc"), QStringLiteral("/usr/share/applications/vlc.desktop"));
        // The stack's widget made now, with these installed.
        std::optional<varomint::WidgetStackConfig> stack =
            varomint::WidgetStackConfig::defaultStack(QString(varomint::kDefaultNowPlayingStackId));
        EXPECT_TRUE(stack);
        if (!stack) return;
        stack->slotSize = varomint::WidgetStackSlotSize::double_;
        stack->widgetInstances = {varomint::WidgetInstance::make(QStringLiteral("nowPlaying"), varomint::systemApplicationLocator())};
        withProfiles([stack = *stack](varomint::DockProfileManager& profiles) { profiles.stackEdits().addWidgetStack(stack); });
    }
};

TEST_F(NowPlayingLinuxPlayersProgramTest, TheIdleTileOffersTheInstalledLinuxPlayers) {
    start();
    ASSERT_TRUE(content());
    ASSERT_TRUE(content()->isIdle());
    clickCover();
    auto* fan = inPanel<varomint::NowPlayingMediaSourceFanOutView>();
    ASSERT_TRUE(fan) << "the source fan-out opens";
    QStringList ids;
    for (const varomint::MediaSourceSlot& slot : fan->sourceSlots()) ids.append(slot.id());
    EXPECT_EQ(ids, (QStringList{"source-org.gnome.Rhythmbox3", "source-vlc", "empty-0"}));
    advance(1s);
    save(QStringLiteral("now-playing-program-linux-sources"));
}

}  // namespace
