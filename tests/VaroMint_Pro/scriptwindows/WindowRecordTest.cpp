#include "WindowQueriesFixture.h"

#include "Platform/sim/FaultPoints.h"
#include "VaroMint_Pro/scripting/AutomationResponse.h"
#include "VaroMint_Pro/scripting/WindowQueries.h"

#include <QImage>
#include <QJsonArray>

#include <limits>

namespace scriptwindows_test {
namespace {

using namespace Qt::StringLiterals;
using varomint::screenForWindow;
using varomint::windowRecord;
using varomint::windowDesktopFrame;

QString recordText(quellarix::Quellarix& library, const CapturedWindow& window) {
    return varomint::encodeAutomationJson(windowRecord(library, window, false)).value_or(QString());
}

// Inbox lies at (200, 120) 1000 by 640 in window-server space on the 900-point-high main display;
// a script reads it there, counted from the desktop's top left.
TEST_F(WindowQueriesTest, ARecordHoldsEveryFieldWithItsFrameFromTheTopLeft) {
    EXPECT_EQ(recordText(facade(), stored(kInbox)),
              uR"({"appName":"Mail","bundleIdentifier":"com.apple.mail","createdAt":"2025-03-14T09:30:00Z",)"
              uR"("desktopSpace":1,"displayId":1,"displayName":"Display 1",)"
              uR"("frame":{"height":640,"width":1000,"x":200,"y":120},"id":901,"isFullscreen":false,"isHidden":false,)"
              uR"("isMinimized":false,"isVisible":true,"lastInteractionAt":"2025-03-14T09:29:59Z","pid":412,)"
              uR"("size":{"height":640,"width":1000},"spaces":[1],"subrole":"AXStandardWindow","title":"Inbox"})"_s);
}

// The flags and the owner's state are the tracked ones; a window on the second display is
// counted from the primary display's top left too.
TEST_F(WindowQueriesTest, RecordsCarryTheTrackedFlagsAndTheirDisplay) {
    changeWindows(kTerminal, [](CapturedWindow& w) {
        w.isFullscreen = true;
        w.isOwnerHidden = true;
        w.isVisible = false;
    });
    const QJsonObject shell = windowRecord(facade(), stored(kShell), false);
    EXPECT_EQ(shell[u"isFullscreen"_s], true);
    EXPECT_EQ(shell[u"isHidden"_s], true);
    EXPECT_EQ(shell[u"isVisible"_s], false);
    EXPECT_EQ(shell[u"displayId"_s], 2);
    EXPECT_EQ(shell[u"displayName"_s], u"Display 2"_s);
    EXPECT_EQ(shell[u"spaces"_s], QJsonArray{9});
    EXPECT_EQ(shell[u"frame"_s], (QJsonObject{{u"x"_s, 1600}, {u"y"_s, 100}, {u"width"_s, 570}, {u"height"_s, 380}}));
    EXPECT_EQ(windowRecord(facade(), stored(kDraft), false)[u"isMinimized"_s], true);
}

// A window the library knows little about still has every key: "" for text, null for the rest,
// and its display found by overlap.
TEST_F(WindowQueriesTest, MissingFieldsAreEmptyTextOrNullAndNeverLeftOut) {
    changeWindows(kSafari, [](CapturedWindow& w) {
        if (w.id != kStartPage) return;
        w.title.reset();
        w.ownerBundleID.reset();
        w.owningDisplayID.reset();
        w.desktopSpace.reset();
        w.subrole.reset();
    });
    sim.faults().on(platform::sim::kWindowServerCopySpacesForWindows).fail();  // on no managed space
    const QJsonObject record = windowRecord(facade(), stored(kStartPage), true);
    EXPECT_EQ(record[u"title"_s], u""_s);
    EXPECT_EQ(record[u"bundleIdentifier"_s], u""_s);
    EXPECT_EQ(record[u"appName"_s], u"Safari"_s);
    for (const QString& key : {u"displayId"_s, u"desktopSpace"_s, u"subrole"_s}) {
        EXPECT_TRUE(record.contains(key)) << key.toStdString();
        EXPECT_TRUE(record[key].isNull()) << key.toStdString();
    }
    EXPECT_EQ(record[u"spaces"_s], QJsonArray{});
    EXPECT_EQ(record[u"displayName"_s], u"Display 1"_s);
    EXPECT_EQ(record.size(), 18) << "every key but the absent preview image";
}

TEST_F(WindowQueriesTest, AWindowWhoseOwnerNoLongerRunsHasNoApplicationName) {
    changeWindows(kMail, [](CapturedWindow& w) { w.ownerPID = 999'999; });
    EXPECT_EQ(windowRecord(facade(), stored(kInbox), false)[u"appName"_s], u""_s);
}

// Where accessibility gives no usable frame, the tracked bounds stand (window-server
// coordinates, which count from the top left as well), and the size is that frame's.
TEST_F(WindowQueriesTest, WithoutALiveFrameTheTrackedBoundsStand) {
    const QRectF bounds = stored(kInbox).bounds;
    ASSERT_EQ(bounds, QRectF(200, 120, 1000, 640));
    ASSERT_EQ(windowDesktopFrame(stored(kInbox)), bounds);

    const struct {
        const char* label;
        std::function<void()> arrange;
    } cases[] = {
        {"position refused",
         [&] { sim.faults().on(platform::sim::kAxCopyAttributeValue).where({{u"attribute"_s, u"AXPosition"_s}}).fail(); }},
        {"position timed out",
         [&] {
             sim.faults().on(platform::sim::kAxCopyAttributeValue).where({{u"attribute"_s, u"AXPosition"_s}}).fail(
                 platform::Value(qint64(-25204)));
         }},
        {"size not a size", [&] {
             sim.faults().on(platform::sim::kAxCopyAttributeValue).where({{u"attribute"_s, u"AXSize"_s}}).respond(
                 platform::Value(u"wide"_s));
         }},
        {"size of zero width", [&] { ASSERT_TRUE(desk().setWindowFrame(kInbox, QRectF(200, 120, 0, 640))); }},
        // Not a number would reach the script as a null coordinate.
        {"position not a number",
         [&] { ASSERT_TRUE(desk().setWindowFrame(kInbox, QRectF(std::numeric_limits<double>::quiet_NaN(), 120, 1000, 640))); }},
        {"size of negative height", [&] { ASSERT_TRUE(desk().setWindowFrame(kInbox, QRectF(200, 120, 1000, -5))); }},
    };
    for (const auto& c : cases) {
        sim.faults().clear();
        ASSERT_TRUE(desk().setWindowFrame(kInbox, QRectF(200, 120, 1000, 640)));
        c.arrange();
        EXPECT_EQ(windowDesktopFrame(stored(kInbox)), bounds) << c.label;
        const QJsonObject record = windowRecord(facade(), stored(kInbox), false);
        EXPECT_EQ(record[u"frame"_s], (QJsonObject{{u"x"_s, 200}, {u"y"_s, 120}, {u"width"_s, 1000}, {u"height"_s, 640}}))
            << c.label;
        EXPECT_EQ(record[u"size"_s], (QJsonObject{{u"width"_s, 1000}, {u"height"_s, 640}})) << c.label;
    }
}

// The frame is read live, not from the store: a window moved since its last discovery
// answers where it is now, in fractions too.
TEST_F(WindowQueriesTest, TheFrameIsTheLiveOneFromTheTopLeft) {
    ASSERT_TRUE(desk().setWindowFrame(kInbox, QRectF(10.5, 50.25, 640, 480)));
    EXPECT_EQ(windowDesktopFrame(stored(kInbox)), QRectF(10.5, 50.25, 640, 480));
    ASSERT_TRUE(desk().setWindowFrame(kInbox, QRectF(1500, 600, 400, 300)));
    EXPECT_EQ(windowDesktopFrame(stored(kInbox)), QRectF(1500, 600, 400, 300)) << "on the second display";
}

// The display: the owning display id when a screen has it, else the screen the window overlaps
// most, else the main screen.
TEST_F(WindowQueriesTest, TheDisplayIsTheOwningOneElseTheMostOverlappedElseTheMain) {
    const struct {
        const char* label;
        std::optional<quint32> owningDisplay;
        QRectF frame;  // window-server coordinates
        QString display;
    } cases[] = {
        {"owning display wins over overlap", 2u, QRectF(200, 120, 1000, 640), u"Display 2"_s},
        {"unknown id, by overlap", 77u, QRectF(1500, 100, 600, 400), u"Display 2"_s},
        {"no id, larger overlap", std::nullopt, QRectF(1200, 100, 600, 400), u"Display 2"_s},
        {"no id, nothing overlaps", std::nullopt, QRectF(9000, 9000, 300, 200), u"Display 1"_s},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(desk().setWindowFrame(kInbox, c.frame));
        changeWindows(kMail, [&](CapturedWindow& w) { w.owningDisplayID = c.owningDisplay; });
        const std::optional<platform::Screen> screen = screenForWindow(stored(kInbox));
        ASSERT_TRUE(screen.has_value()) << c.label;
        EXPECT_EQ(screen->localizedName, c.display) << c.label;
        EXPECT_EQ(windowRecord(facade(), stored(kInbox), false)[u"displayName"_s], c.display) << c.label;
    }
}

// Without a live frame the overlap is measured on the tracked bounds.
TEST_F(WindowQueriesTest, WithoutALiveFrameTheDisplayIsFoundFromTheTrackedBounds) {
    changeWindows(kMail, [](CapturedWindow& w) {
        w.owningDisplayID.reset();
        w.bounds = QRectF(1700, 200, 400, 300);
    });
    sim.faults().on(platform::sim::kAxCopyAttributeValue).where({{u"attribute"_s, u"AXPosition"_s}}).fail();
    EXPECT_EQ(screenForWindow(stored(kInbox)).value_or(platform::Screen{}).localizedName, u"Display 2"_s);
}

QImage checkerboard() {
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, (x + y) % 2 ? 0xff'ff0000u : 0x80'0000ffu);
    return image;
}

// The preview image: PNG in standard Base64, only when asked for and only when one is cached.
TEST_F(WindowQueriesTest, ThePreviewImageIsEncodedOnlyWhenAskedForAndCached) {
    const QImage image = checkerboard();
    changeWindows(kMail, [&](CapturedWindow& w) {
        if (w.id == kInbox) w.cachedPreview = image;
    });

    const QJsonObject with = windowRecord(facade(), stored(kInbox), true);
    ASSERT_TRUE(with[u"previewImageBase64"_s].isString());
    const QString base64 = with[u"previewImageBase64"_s].toString();
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_TRUE(decoded) << "standard Base64";
    EXPECT_EQ(base64.size() % 4, 0) << "with its padding";
    EXPECT_FALSE(base64.contains(u'\n'));
    EXPECT_TRUE(decoded.decoded.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage read = QImage::fromData(decoded.decoded, "PNG").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(read, image);

    EXPECT_FALSE(windowRecord(facade(), stored(kInbox), false).contains(u"previewImageBase64"_s)) << "not asked for";
    EXPECT_FALSE(windowRecord(facade(), stored(kStartPage), true).contains(u"previewImageBase64"_s)) << "none cached";
    changeWindows(kMail, [&](CapturedWindow& w) { w.cachedPreview = QImage(); });
    EXPECT_FALSE(windowRecord(facade(), stored(kInbox), true).contains(u"previewImageBase64"_s)) << "an empty image";
}

TEST(WindowFrameRecord, HoldsTheRectanglesNumbers) {
    EXPECT_EQ(varomint::encodeAutomationJson(varomint::frameRecord(QRectF(-20.5, 0, 1e4, 0.25))).value_or(QString()),
              uR"({"height":0.25,"width":10000,"x":-20.5,"y":0})"_s);
}

}  // namespace
}  // namespace scriptwindows_test
