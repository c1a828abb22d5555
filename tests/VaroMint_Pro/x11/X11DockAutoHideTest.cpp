// The built program's auto-hiding dock on a private X server, with and without a compositing
// manager: the pointer is driven with xdotool, and whether the dock is on screen is read from
// the screen's pixels at the bottom edge, over a window of one plain colour.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "support/FileContents.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::XSession;
using varomint::test::waitFor;
using varomint::test::fileText;
using varomint::test::writeFile;
namespace K = varomint::SettingsKeys;

constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1200;
// The band along the bottom edge where the dock shows, and how many of its pixels a shown dock
// draws at least (its background and tiles) and a hidden one at most (the row it keeps).
const QRect kBottomBand(0, kScreenHeight - 200, kScreenWidth, 200);
constexpr int kShownPixels = 2000;
constexpr int kHiddenPixels = 200;

// A pixel the dock drew: neither the black of the bare screen, nor the pure green of the window
// below, nor a shadow over either (a darker shade of the same colour).
bool drawnByTheDock(QRgb px) { return std::max(qRed(px), qBlue(px)) > 24; }

class Screen {
public:
    explicit Screen(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {}
    ~Screen() { xcb_disconnect(c_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool ok() const { return !xcb_connection_has_error(c_); }
    xcb_connection_t* connection() const { return c_; }

    // How many pixels of `area` the dock has drawn; -1 when the screen cannot be read.
    int drawnPixels(const QRect& area = kBottomBand) const {
        const QImage image = varomint::test::rootPixels(c_, area);
        if (image.isNull()) return -1;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            count += int(std::count_if(line, line + image.width(), drawnByTheDock));
        }
        return count;
    }
    bool dockShown() const { return drawnPixels() >= kShownPixels; }
    bool dockHidden() const {
        const int n = drawnPixels();
        return n >= 0 && n <= kHiddenPixels;
    }

    bool compositingManagerRuns() const { return varomint::test::compositingManagerRuns(c_); }

private:
    xcb_connection_t* c_;
};

// Whether `done` holds throughout `span`, read every tenth of a second.
bool holdsFor(const std::function<bool()>& done, std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        if (!done()) return false;
        std::this_thread::sleep_for(100ms);
    }
    return done();
}

enum class Compositing { none, xcompmgr };

class X11DockAutoHideTest : public ::testing::TestWithParam<Compositing> {
protected:
    bool moveTo(int x, int y) { return x_.xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)}); }
    bool moveBy(QPoint d) {
        return x_.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QString::number(d.x()),
                           QString::number(d.y())});
    }

    // The server, a plain green window over the screen's lower part (below the dock), the
    // compositing manager the case asks for, and the pointer away from every edge.
    void SetUp() override {
        ASSERT_TRUE(x_.error().isEmpty()) << qPrintable(x_.error());
        ASSERT_TRUE(home_.error().isEmpty()) << qPrintable(home_.error());
        screen_ = std::make_unique<Screen>(x_.display());
        ASSERT_TRUE(screen_->ok());
        if (GetParam() == Compositing::xcompmgr) {
            if (!x_.start(QStringLiteral("xcompmgr"), {QStringLiteral("-c")}))
                GTEST_SKIP() << "xcompmgr is not installed";
            ASSERT_TRUE(waitFor([&] { return screen_->compositingManagerRuns(); }, 10s));
        }
        ASSERT_NE(x_.startTestWindow(QStringLiteral("Below"), QStringLiteral("#00c800"),
                                     QRect(0, 500, kScreenWidth, kScreenHeight - 500)),
                  nullptr);
        ASSERT_TRUE(moveTo(kScreenWidth / 2, 300));
        // The window is drawn before the program starts, so the band is the window's green.
        ASSERT_TRUE(waitFor([&] { return screen_->drawnPixels(QRect(0, 700, kScreenWidth, 100)) == 0; }, 10s));
    }

    void startProgram(const platform::ValueMap& settings) {
        platform::ValueMap all = settings;
        all.insert(K::enableAutoHide().name(), true);
        all.insert(QStringLiteral("debugModeEnabled"), true);
        ASSERT_TRUE(home_.writeSettings(all));
        program_ = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home_.environment(x_.display()));
        ASSERT_NE(program_, nullptr);
        // The program has set up its dock once the log says so; the dock then hides.
        ASSERT_TRUE(waitFor([&] { return home_.debugLog().contains(u"[Screen] createWindow"); }, 30s))
            << qPrintable(home_.debugLog());
        ASSERT_TRUE(waitFor([&] { return screen_->dockHidden(); }, 10s))
            << "drawn pixels: " << screen_->drawnPixels();
        ASSERT_TRUE(holdsFor([&] { return screen_->dockHidden(); }, 1500ms));
    }

    std::string log() const { return home_.debugLog().toStdString(); }

    XSession x_;
    varomint::test::ProgramHome home_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<ChildProcess> program_;
};

// The pointer on the screen's last row under the hidden dock brings it back; on the dock it
// stays; leaving it, the dock hides again, and the pointer at the edge brings it back once more.
TEST_P(X11DockAutoHideTest, ThePointerAtTheBottomEdgeRevealsTheDockAndLeavingItHidesItAgain) {
    startProgram({});
    const int middle = kScreenWidth / 2;

    ASSERT_TRUE(moveTo(middle, kScreenHeight - 1));
    EXPECT_TRUE(waitFor([&] { return screen_->dockShown(); }, 4s)) << "drawn pixels: " << screen_->drawnPixels() << "\n"
                                                                 << log();

    // Over the shown dock, it stays.
    ASSERT_TRUE(moveTo(middle, kScreenHeight - 30));
    EXPECT_TRUE(holdsFor([&] { return screen_->dockShown(); }, 1500ms)) << "drawn pixels: " << screen_->drawnPixels();

    ASSERT_TRUE(moveTo(middle, 300));
    EXPECT_TRUE(waitFor([&] { return screen_->dockHidden(); }, 4s)) << "drawn pixels: " << screen_->drawnPixels() << "\n"
                                                                  << log();

    ASSERT_TRUE(moveTo(middle + 20, kScreenHeight - 1));
    EXPECT_TRUE(waitFor([&] { return screen_->dockShown(); }, 4s)) << "drawn pixels: " << screen_->drawnPixels();
}

// The hidden dock leaves the screen as it was: the rows along the bottom edge keep the green of
// the window below, with no line of the strip that waits for the pointer (a window drawn without
// a compositing manager is opaque, black where nothing painted it).
TEST_P(X11DockAutoHideTest, TheHiddenDockLeavesNothingOnTheBottomEdge) {
    startProgram({});
    const QRect edge(0, kScreenHeight - 4, kScreenWidth, 4);
    const auto notGreen = [&] {
        const QImage image = varomint::test::rootPixels(screen_->connection(), edge);
        if (image.isNull()) return -1;
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(0, 200, 0)) ++count;
        return count;
    };
    x_.screenshot(GetParam() == Compositing::none ? u"autohide-hidden-edge-plain"_s : u"autohide-hidden-edge-xcompmgr"_s);
    EXPECT_EQ(notGreen(), 0);

    // The strip still brings the dock back.
    ASSERT_TRUE(moveTo(kScreenWidth / 2, kScreenHeight - 1));
    EXPECT_TRUE(waitFor([&] { return screen_->dockShown(); }, 4s)) << "drawn pixels: " << screen_->drawnPixels();
    ASSERT_TRUE(moveTo(kScreenWidth / 2, 300));
    ASSERT_TRUE(waitFor([&] { return screen_->dockHidden(); }, 4s)) << "drawn pixels: " << screen_->drawnPixels();
    EXPECT_TRUE(waitFor([&] { return notGreen() == 0; }, 4s)) << "pixels off the window's green: " << notGreen();
}

INSTANTIATE_TEST_SUITE_P(Compositing, X11DockAutoHideTest, ::testing::Values(Compositing::none, Compositing::xcompmgr),
                         [](const ::testing::TestParamInfo<Compositing>& paramInfo) {
                             return std::string(paramInfo.param == Compositing::none ? "WithoutACompositingManager"
                                                                                : "UnderXcompmgr");
                         });

// A hidden dock's pinned application with a red icon: the red pixels of the bottom band, and
// their middle in root coordinates; none while the dock shows no such tile.
std::optional<QPoint> redTile(const Screen& screen) {
    const QImage image = varomint::test::rootPixels(screen.connection(), kBottomBand);
    QPoint sum;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb px = image.pixel(x, y); qRed(px) > 180 && qGreen(px) < 70 && qBlue(px) < 70) {
                sum += QPoint(x, y);
                ++count;
            }
    if (count < 100) return std::nullopt;
    return kBottomBand.topLeft() + sum / count;
}

class X11DockAutoHideDragTest : public X11DockAutoHideTest {};

// A file dragged from another application to the hidden dock's edge brings the dock back, and
// dropped on a pinned application's tile there, it opens with that application: the window
// that came back takes the drag over its tiles, not only on its last row.
TEST_P(X11DockAutoHideDragTest, AFileDraggedToTheHiddenDocksEdgeRevealsItAndDropsOnAPinnedApplication) {
    const QString viewerId = QStringLiteral("org.varomint.EdgeViewer");
    const QString opened = home_.filePath(QStringLiteral("opened.txt"));
    const QString status = home_.filePath(QStringLiteral("drag-status.txt"));
    const QString dropped = home_.filePath(QStringLiteral("notes.txt"));
    const QString viewer = home_.filePath(QStringLiteral("edge-viewer"));
    const QString icon = home_.filePath(QStringLiteral("edge-viewer.png"));
    ASSERT_TRUE(writeFile(dropped, "notes\n"));
    // The viewer writes the files it is started with.
    ASSERT_TRUE(writeFile(viewer, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + opened.toUtf8() + "'\n"));
    ASSERT_TRUE(QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(QColor(220, 20, 20));
    ASSERT_TRUE(red.save(icon));
    ASSERT_TRUE(home_.installApplication(viewerId, QStringLiteral("Edge Viewer"), viewer + QStringLiteral(" %f"), icon));

    ChildProcess* source = x_.start(QStringLiteral(VAROMINT_X11_DRAG_SOURCE),
                                    {dropped, status, QStringLiteral("100"), QStringLiteral("100"),
                                     QStringLiteral("240"), QStringLiteral("160")});
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"ready"); }, 20s));
    const varomint::DockProfile profile(
        QStringLiteral("edge"), QStringLiteral("Edge"),
        varomint::DockConfiguration{{varomint::DockItem(
            varomint::DockItem::App{.bundleIdentifier = viewerId, .name = QStringLiteral("Edge Viewer")})}});
    startProgram(
        {{K::dockExternalDropBehavior().name(),
          varomint::StoredForm<varomint::DockExternalDropBehavior>::encode(varomint::DockExternalDropBehavior::dragToApp)},
         {K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
         {K::activeProfileId().name(), profile.id}});

    // Pressed in the source's window and moved, the drag begins; it goes on to the bottom edge.
    // The pointer moves by steps, as a mouse moves it (a jump of xdotool's is a warp, which no
    // device reports).
    ASSERT_TRUE(moveTo(200, 180));
    QPoint at(200, 180);
    const auto glide = [&](QPoint to, int steps) {
        for (int step = 1; step <= steps; ++step) {
            const QPoint next = at + (to - at) / (steps - step + 1);
            moveBy(next - at);
            at = next;
        }
    };
    ASSERT_TRUE(x_.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    glide({224, 196}, 4);
    const QPoint edge(kScreenWidth / 2, kScreenHeight - 1);
    glide(edge, 8);
    const bool shown = waitFor([&] { return screen_->dockShown(); }, 4s);
    // Where the viewer's tile rests once the dock has slid in.
    std::optional<QPoint> tile;
    if (shown)
        waitFor(
            [&] {
                const std::optional<QPoint> now = redTile(*screen_);
                const bool settled = now && tile && (*now - *tile).manhattanLength() <= 1;
                tile = now;
                return settled;
            },
            4s, 200ms);
    if (tile) {
        glide(*tile, 4);
        std::this_thread::sleep_for(300ms);
    }
    x_.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(shown) << "drawn pixels: " << screen_->drawnPixels() << "\nthe source heard:\n"
                       << qPrintable(fileText(status)) << log();
    ASSERT_TRUE(tile) << "the viewer's tile shows";
    EXPECT_TRUE(waitFor([&] { return !fileText(opened).isEmpty(); }, 10s))
        << "the source heard:\n" << qPrintable(fileText(status)) << log();
    EXPECT_EQ(fileText(opened).trimmed(), dropped);
    EXPECT_TRUE(waitFor([&] { return fileText(status).trimmed().endsWith(u"done copy"); }, 5s))
        << qPrintable(fileText(status));
}

INSTANTIATE_TEST_SUITE_P(Compositing, X11DockAutoHideDragTest, ::testing::Values(Compositing::none),
                         [](const ::testing::TestParamInfo<Compositing>&) {
                             return std::string("WithoutACompositingManager");
                         });

}  // namespace
