#include "SimOutputDevice.h"
#include "fixtures/nowplaying/FakeMediaService.h"

#include "VaroMint_Pro/dock/icons/HoverActionIconOverlayView.h"
#include "VaroMint_Pro/nowplaying/controls/AnimatedSkipButton.h"
#include "VaroMint_Pro/nowplaying/tile/AnimatedNowPlayingArtwork.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingIdleSymbol.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingIdleVolumeView.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingWidgetContent.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/ui/MarqueeText.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "support/PointerEvents.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

using namespace varomint;
using varomint::test::FakeMediaService;
using varomint::test::SimOutputDevice;
using Layout = NowPlayingWidgetContent::Layout;

std::shared_ptr<const QImage> cover() {
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return std::make_shared<const QImage>(std::move(image));
}

MediaInfo media(bool title, bool artwork, double rate = 1) {
    MediaInfo m;
    if (title) m.title = QStringLiteral("A Song");
    if (artwork) m.artwork = cover();
    m.playbackRate = rate;
    return m;
}

TEST(NowPlayingTileRules, TheLayoutFollowsTheDocksAxisWithAStrictRatio) {
    const struct {
        QSizeF size;
        bool vertical;
        bool idle;
        bool volume;
        Layout layout;
    } cases[] = {
        {{48, 48}, false, false, false, Layout::square},
        {{72, 48}, false, false, false, Layout::square},  // exactly 1.5
        {{72.1, 48}, false, false, false, Layout::wide},
        {{48, 72}, true, false, false, Layout::square},
        {{48, 72.1}, true, false, false, Layout::tall},
        {{112, 48}, true, false, false, Layout::square},  // long across a vertical dock
        {{48, 112}, false, false, false, Layout::square},
        {{112, 48}, false, true, true, Layout::volume},
        {{48, 112}, true, true, true, Layout::volume},
        {{112, 48}, false, false, true, Layout::wide},    // playing: no volume
        {{112, 48}, false, true, false, Layout::wide},
        {{48, 48}, false, true, true, Layout::square},    // square: the live symbol, not the view
    };
    for (const auto& c : cases)
        EXPECT_EQ(NowPlayingWidgetContent::layoutFor(c.size, c.vertical, c.idle, c.volume), c.layout)
            << c.size.width() << "x" << c.size.height() << " vertical " << c.vertical;
}

TEST(NowPlayingTileRules, IdleNeedsNeitherTitleNorCoverAndTheHoverSymbolNeedsAPositiveRate) {
    EXPECT_TRUE(NowPlayingWidgetContent::isIdle(media(false, false)));
    EXPECT_FALSE(NowPlayingWidgetContent::isIdle(media(true, false)));
    EXPECT_FALSE(NowPlayingWidgetContent::isIdle(media(false, true)));
    const struct {
        double rate;
        const char* symbol;
    } rates[] = {{1, "pause.fill"}, {0.5, "pause.fill"}, {0, "play.fill"}, {-1, "play.fill"}};
    for (const auto& r : rates)
        EXPECT_EQ(NowPlayingWidgetContent::hoverSymbol(media(true, true, r.rate)), QString::fromLatin1(r.symbol));
}

TEST(NowPlayingTileRules, TheArtworkCornerRadiusGrowsWithTheSquareAndTheExtraSetting) {
    EXPECT_DOUBLE_EQ(NowPlayingWidgetContent::artworkCornerRadius(48, 0), 0.18 * 48 - 1);
    EXPECT_DOUBLE_EQ(NowPlayingWidgetContent::artworkCornerRadius(100, 4), 21);
}

// A tile on a fake service, with its own volume controller, on virtual time.
class NowPlayingWidgetContentTest : public ::testing::Test {
protected:
    std::unique_ptr<NowPlayingWidgetContent> make(QSizeF size, bool vertical, bool showVolume = false,
                                                  QString idleSymbol = QStringLiteral("music.quarternote.3")) {
        return std::make_unique<NowPlayingWidgetContent>(size, vertical, &service, std::move(idleSymbol), showVolume,
                                                         nullptr, &volume);
    }

    platform::test::SimScope sim;
    FakeMediaService service;
    SimOutputDevice device{sim};
    VolumeController volume{sim.platform()};
};

TEST_F(NowPlayingWidgetContentTest, ATrackWithATitleOrACoverIsShownWithItsButtonsEnabled) {
    const struct {
        const char* name;
        bool title;
        bool artwork;
        bool idle;
        const char* text;
        bool primary;
    } cases[] = {
        {"title without cover", true, false, false, "A Song", true},
        {"cover without title", false, true, false, "", true},
        {"nothing", false, false, true, "Not Playing", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.media = media(c.title, c.artwork);
        const auto tile = make({112, 48}, false);
        EXPECT_EQ(tile->layout(), Layout::wide);
        EXPECT_EQ(tile->isIdle(), c.idle);
        ASSERT_NE(tile->title(), nullptr);
        EXPECT_EQ(tile->title()->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(tile->titleIsPrimary(), c.primary);
        ASSERT_NE(tile->previousButton(), nullptr);
        EXPECT_EQ(tile->previousButton()->isEnabled(), !c.idle);
        EXPECT_EQ(tile->nextButton()->isEnabled(), !c.idle);
        // Idle: the tinted square with the idle symbol; otherwise the artwork.
        EXPECT_EQ(tile->artwork() != nullptr, !c.idle);
        EXPECT_EQ(qobject_cast<NowPlayingIdleSymbol*>(tile->idleView()) != nullptr, c.idle);
    }
}

TEST_F(NowPlayingWidgetContentTest, TheTileFollowsTheServiceFromIdleToPlayingAndBack) {
    const auto tile = make({48, 112}, true);
    EXPECT_TRUE(tile->isIdle());
    EXPECT_EQ(tile->artwork(), nullptr);
    service.setMedia(media(true, true));
    EXPECT_FALSE(tile->isIdle());
    ASSERT_NE(tile->artwork(), nullptr);
    EXPECT_EQ(tile->title()->text(), QStringLiteral("A Song"));
    EXPECT_TRUE(tile->nextButton()->isEnabled());
    service.setMedia({});
    EXPECT_EQ(tile->artwork(), nullptr);
    EXPECT_EQ(tile->title()->text(), QStringLiteral("Not Playing"));
    EXPECT_FALSE(tile->nextButton()->isEnabled());
}

TEST_F(NowPlayingWidgetContentTest, TheSquaresSideAndCornerRadiusFollowTheDisplayedCover) {
    ASSERT_TRUE(Defaults::standard().set(SettingsKeys::cardCornerRadiusExtra(), 2.0));
    service.media = media(true, false);
    const auto tile = make({48, 48}, false);
    EXPECT_FALSE(tile->hasArtwork());
    EXPECT_DOUBLE_EQ(tile->artworkRect().width(), 48);
    EXPECT_DOUBLE_EQ(tile->artwork()->cornerRadius(), 0.18 * 48 + 2 - 1);
    service.setMedia(media(true, true));
    EXPECT_TRUE(tile->hasArtwork());
    EXPECT_DOUBLE_EQ(tile->artworkRect().width(), 48 * 0.805);
    EXPECT_DOUBLE_EQ(tile->artwork()->cornerRadius(), 0.18 * 48 * 0.805 + 2 - 1);
    EXPECT_EQ(tile->artworkRect().center(), QPointF(24, 24));
}

TEST_F(NowPlayingWidgetContentTest, AnIdleTileShowsItsIdleSymbolOrTheVolume) {
    const struct {
        const char* name;
        QSizeF size;
        bool vertical;
        bool showVolume;
        bool deviceThere;
        QString idleSymbol;
        const char* shown;  // the symbol's name, or "volume view"
    } cases[] = {
        {"square", {48, 48}, false, false, true, QStringLiteral("star.fill"), "star.fill"},
        {"empty symbol", {48, 48}, false, false, true, QString(), "music.quarternote.3"},
        {"square with volume", {48, 48}, false, true, true, QString(), "speaker.wave.2.fill"},
        {"wide with volume", {112, 48}, false, true, true, QString(), "volume view"},
        {"tall with volume", {48, 112}, true, true, true, QString(), "volume view"},
        {"wide, volume unreadable", {112, 48}, false, true, false, QString(), "music.quarternote.3"},
        {"square, volume unreadable", {48, 48}, false, true, false, QString(), "music.quarternote.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.deviceThere) device.plug();
        else device.unplug();
        const auto tile = make(c.size, c.vertical, c.showVolume, c.idleSymbol);
        if (QString::fromLatin1(c.shown) == u"volume view") {
            EXPECT_EQ(tile->layout(), Layout::volume);
            EXPECT_NE(qobject_cast<NowPlayingIdleVolumeView*>(tile->idleView()), nullptr);
            EXPECT_EQ(tile->title(), nullptr);
            EXPECT_EQ(tile->previousButton(), nullptr);
            continue;
        }
        auto* symbol = qobject_cast<NowPlayingIdleSymbol*>(tile->idleView());
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->symbolName(), QString::fromLatin1(c.shown));
    }
}

TEST_F(NowPlayingWidgetContentTest, TheLiveSpeakerSymbolAndTheVolumeViewComeAndGoWithTheDevice) {
    const auto square = make({48, 48}, false, true);
    const auto wide = make({112, 48}, false, true);
    auto* symbol = qobject_cast<NowPlayingIdleSymbol*>(square->idleView());
    ASSERT_NE(symbol, nullptr);
    device.external(0.9f, false);
    EXPECT_EQ(symbol->symbolName(), QStringLiteral("speaker.wave.3.fill"));
    EXPECT_EQ(wide->layout(), Layout::volume);
    device.unplug();
    EXPECT_EQ(wide->layout(), Layout::wide);
    device.plug();
    EXPECT_EQ(wide->layout(), Layout::volume);
}

TEST_F(NowPlayingWidgetContentTest, TheSkipButtonsFlipTheirTriggersAndCallTheService) {
    service.media = media(true, true);
    for (const bool vertical : {false, true}) {
        service.commands.clear();
        const auto tile = make(vertical ? QSizeF(48, 112) : QSizeF(112, 48), vertical);
        auto* previous = qobject_cast<AnimatedSkipButton*>(tile->previousButton());
        auto* next = qobject_cast<AnimatedSkipButton*>(tile->nextButton());
        ASSERT_NE(previous, nullptr);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(previous->direction(), SkipDirection::backward);
        EXPECT_EQ(next->direction(), SkipDirection::forward);
        next->click();
        EXPECT_TRUE(tile->nextTrackTrigger());
        next->click();
        previous->click();
        EXPECT_FALSE(tile->nextTrackTrigger());
        EXPECT_TRUE(tile->previousTrackTrigger());
        EXPECT_EQ(service.commands, (QStringList{"nextTrack", "nextTrack", "previousTrack"}));
        sim.exec().advance(1000ms);
    }
}

// Records the presses that reach it, as the widget stack beneath a tile does.
class PressRecorder : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        event->accept();
    }
};

bool pressAt(QWidget& target, QPointF at) {
    QMouseEvent event(QEvent::MouseButtonPress, at, target.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
    return event.isAccepted();
}

TEST_F(NowPlayingWidgetContentTest, PressesOutsideTheButtonsGoOnToTheStack) {
    service.media = media(true, true);
    PressRecorder stack;
    auto* tile = new NowPlayingWidgetContent({112, 48}, false, &service, QString(), false, &stack, &volume);
    stack.resize(112, 48);
    for (QWidget* part : {static_cast<QWidget*>(tile), static_cast<QWidget*>(tile->artwork()),
                          static_cast<QWidget*>(tile->title())})
        pressAt(*part, QPointF(part->width() / 2.0, part->height() / 2.0));
    EXPECT_EQ(stack.presses, 3);
    pressAt(*tile->nextButton(), QRectF(tile->nextButton()->rect()).center());
    EXPECT_EQ(stack.presses, 3);
}

TEST_F(NowPlayingWidgetContentTest, HoveringShowsThePlayOrPauseSymbolOverTheArtworkOnly) {
    service.media = media(true, true, 0);
    const auto tile = make({48, 48}, false);
    ASSERT_NE(tile->hoverOverlay(), nullptr);
    EXPECT_FALSE(tile->hoverOverlay()->overlay().isVisible);
    pointer::enter(*tile, QPointF(10, 10));
    EXPECT_TRUE(tile->isHovered());
    const HoverActionIconOverlay& o = tile->hoverOverlay()->overlay();
    EXPECT_TRUE(o.isVisible);
    EXPECT_EQ(o.systemName, QStringLiteral("play.fill"));
    EXPECT_DOUBLE_EQ(o.iconSize, 0.3 * 48);
    EXPECT_FALSE(o.action);  // the symbol takes no click of its own
    service.setMedia(media(true, true, 1));
    EXPECT_EQ(tile->hoverOverlay()->overlay().systemName, QStringLiteral("pause.fill"));
    pointer::leave(*tile);
    EXPECT_FALSE(tile->hoverOverlay()->overlay().isVisible);

    service.setMedia({});
    pointer::enter(*tile, QPointF(10, 10));
    EXPECT_EQ(tile->hoverOverlay(), nullptr);
}

}  // namespace
