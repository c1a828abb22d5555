#include "VaroMint_Pro/nowplaying/lyrics/MediaLyricsView.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimHttpClient.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/nowplaying/lyrics/LyricsLinesView.h"
#include "VaroMint_Pro/nowplaying/lyrics/LyricsService.h"
#include "VaroMint_Pro/panels/DrawerContainer.h"
#include "VaroMint_Pro/ui/Material.h"

#include "fixtures/nowplaying/FakeMediaService.h"
#include "support/KeptPicture.h"

#include <QDir>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using varomint::LyricLine;
using varomint::LyricsService;
using varomint::MediaLyricsView;
using varomint::SyncedLyrics;
using Content = MediaLyricsView::Content;

constexpr double kMaxHeight = 130;

// A popover-like host of the popover's width, so pictures show the card on its ground.
class Host : public QWidget {
public:
    explicit Host(varomint::ColorScheme scheme) : scheme_(scheme) { setFixedWidth(300); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), varomint::windowBackgroundColor(scheme_));
    }

private:
    varomint::ColorScheme scheme_;
};

class MediaLyricsViewTest : public ::testing::Test {
public:
    explicit MediaLyricsViewTest(varomint::ColorScheme scheme = varomint::ColorScheme::light)
        : http(sim.journal()),
          service(std::make_unique<varomint::SyncedLyricsProvider>(http, u"https://lyrics.test"_s)), host(scheme) {
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(10, 2, 10, 10);
        view = new MediaLyricsView(&media, &service, kMaxHeight, &host);
        view->setColorScheme(scheme);
        layout->addWidget(view);
        host.show();
        sim.processQtEvents();
    }

    // Shows `texts` as lines 1 s apart through a cache hit, with `index` current.
    void showLines(const QStringList& texts, int index = 0) {
        QList<LyricLine> lines;
        for (qsizetype i = 0; i < texts.size(); ++i) lines.append({double(i), texts[i]});
        const QString key = u"a|t%1"_s.arg(++tracks_);
        service.cacheLyrics(key, SyncedLyrics{lines, key});
        service.loadLyrics(u"A"_s, u"T%1"_s.arg(tracks_), std::nullopt);
        service.updateCurrentLine(index - LyricsService::anticipationOffset);
        settle();
    }
    void settle() {
        sim.exec().advance(2s);
        sim.processQtEvents();
    }
    varomint::DrawerContainer* card() const { return view->findChild<varomint::DrawerContainer*>(); }
    double cardContentHeight() const {
        return card()->layout()->itemAt(0)->widget()->height();
    }
    varomint::LyricsLinesView* lines() const {
        return dynamic_cast<varomint::LyricsLinesView*>(view->findChild<QWidget*>(u"lyricsLines"_s));
    }
    void render(const QString& name) {
        const QString folder = varomint::test::pictureFolder();
        if (folder.isEmpty()) return;
        host.grab().toImage().save(folder + u"/lyrics-"_s + name + u".png"_s);
    }

    platform::test::SimScope sim;
    platform::sim::SimHttpClient http;
    varomint::test::FakeMediaService media;
    LyricsService service;
    Host host;
    MediaLyricsView* view = nullptr;

private:
    int tracks_ = 0;
};

TEST(MediaLyricsViewContent, ALookupWinsOverHeldLinesAndLyricsNeedALine) {
    const struct {
        bool isLoading, hasLines;
        Content shown;
    } cases[] = {
        {true, true, Content::loading},
        {true, false, Content::loading},
        {false, true, Content::lyrics},
        {false, false, Content::noLyrics},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediaLyricsView::contentFor(c.isLoading, c.hasLines), c.shown) << c.isLoading << c.hasLines;
}

TEST_F(MediaLyricsViewTest, FollowsTheServiceThroughItsStatesAtOneHeight) {
    EXPECT_EQ(view->content(), Content::noLyrics);
    EXPECT_EQ(cardContentHeight(), kMaxHeight);
    render(u"no-lyrics"_s);

    http.route(QUrl(u"https://lyrics.test/api/get?artist_name=A&track_name=Slow"_s),
               platform::sim::SimHttpRoute{200, R"({"syncedLyrics": "[00:01]one"})", std::nullopt, 5s});
    service.loadLyrics(u"A"_s, u"Slow"_s, std::nullopt);
    sim.processQtEvents();
    EXPECT_EQ(view->content(), Content::loading);
    EXPECT_EQ(cardContentHeight(), kMaxHeight);
    render(u"loading"_s);
    sim.exec().advance(6s);
    sim.processQtEvents();
    EXPECT_EQ(view->content(), Content::lyrics);
    EXPECT_EQ(view->shownCurrentLine(), u"one"_s);
    EXPECT_EQ(cardContentHeight(), kMaxHeight);

    service.clearLyrics();
    EXPECT_EQ(view->content(), Content::noLyrics);
}

TEST_F(MediaLyricsViewTest, ComingRowsFadeByTheirPlace) {
    showLines({u"now"_s, u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s, u"six"_s, u"seven"_s});
    EXPECT_EQ(view->shownCurrentLine(), u"now"_s);
    EXPECT_EQ(view->shownRows(),
              (QStringList{u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s, u"six"_s, u"seven"_s}));
    const QList<double> expected{0.5, 0.4, 0.3, 0.2, 0.15, 0.15, 0.15};
    const QList<double> shown = view->shownRowOpacities();
    ASSERT_EQ(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 1e-9) << i;
    render(u"lines"_s);
}

TEST_F(MediaLyricsViewTest, TheLastLineIsFollowedByTheEnd) {
    const struct {
        QStringList texts;
        int index;
        QString current;
    } cases[] = {
        {{u"only"_s}, 0, u"only"_s},
        {{u"first"_s, u"second"_s, u"last"_s}, 2, u"last"_s},
    };
    for (const auto& c : cases) {
        showLines(c.texts, c.index);
        EXPECT_EQ(view->shownCurrentLine(), c.current);
        EXPECT_EQ(view->shownRows(), QStringList{u"(End)"_s});
        EXPECT_EQ(view->shownRowOpacities(), QList<double>{0.4});
    }
    render(u"end"_s);
}

TEST_F(MediaLyricsViewTest, ALongCurrentLineShowsWholeAndComingLinesAreCutAfterTwo) {
    const QString longLine =
        u"This line of the song goes on and on, far longer than the card is wide, so that it wraps"_s;
    showLines({longLine, longLine + u" and wraps again, and once more, until it needs a third line here"_s,
               u"<b>not bold</b> & plain"_s});
    EXPECT_EQ(view->shownCurrentLine(), longLine);
    const QStringList rows = view->shownRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].count(u'\n'), 1);
    EXPECT_TRUE(rows[0].endsWith(u"…"_s)) << rows[0].toStdString();
    EXPECT_EQ(rows[1], u"<b>not bold</b> & plain"_s);
    EXPECT_EQ(cardContentHeight(), kMaxHeight);
    render(u"long-lines"_s);
}

TEST_F(MediaLyricsViewTest, TheNextLineMovesIntoTheBoxOnASpring) {
    showLines({u"first line"_s, u"second line"_s, u"third line"_s, u"fourth line"_s});
    service.updateCurrentLine(1);
    sim.processQtEvents();
    EXPECT_TRUE(lines()->isMoving());
    EXPECT_EQ(view->shownCurrentLine(), u"second line"_s);
    sim.exec().advance(100ms);
    render(u"moving"_s);
    settle();
    EXPECT_FALSE(lines()->isMoving());
    EXPECT_EQ(view->shownRows(), (QStringList{u"third line"_s, u"fourth line"_s}));
    render(u"moved"_s);
}

class MediaLyricsViewDarkTest : public MediaLyricsViewTest {
public:
    MediaLyricsViewDarkTest() : MediaLyricsViewTest(varomint::ColorScheme::dark) {}
};

TEST_F(MediaLyricsViewDarkTest, DrawsTheLinesInTheDarkScheme) {
    showLines({u"In the dark"_s, u"the lines stay"_s, u"readable"_s, u"and fade"_s, u"away"_s, u"below"_s});
    EXPECT_EQ(view->content(), Content::lyrics);
    render(u"dark"_s);
}

}  // namespace
