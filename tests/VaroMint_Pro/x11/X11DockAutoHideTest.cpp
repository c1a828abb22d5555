// The built program's auto-hiding dock on a private X server, with and without a compositing
// manager: the pointer is driven with xdotool, and whether the dock is on screen is read from
// the screen's pixels at the bottom edge, over a window of one plain colour.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::XSession;
using varomint::test::waitFor;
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
        const QImage image = varomint::test::screenPixels(c_, area);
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

    bool compositingManagerRuns() const {
        const auto owner = varomint::test::owned(xcb_get_selection_owner_reply(
            c_, xcb_get_selection_owner(c_, varomint::test::internAtom(c_, "_NET_WM_CM_S0")), nullptr));
        return owner && owner->owner != XCB_NONE;
    }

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

INSTANTIATE_TEST_SUITE_P(Compositing, X11DockAutoHideTest, ::testing::Values(Compositing::none, Compositing::xcompmgr),
                         [](const ::testing::TestParamInfo<Compositing>& info) {
                             return std::string(info.param == Compositing::none ? "WithoutACompositingManager"
                                                                                : "UnderXcompmgr");
                         });

}  // namespace
