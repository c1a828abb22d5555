#include "Platform/core/Platform.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Session.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/SystemPermissions.h"
#include "Quellarix/tracking/WindowTracker.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "fixtures/x11/MainLoop.h"
#include "fixtures/x11/X11DefaultPlatform.h"
#include "fixtures/x11/XSession.h"
#include "tests/VaroMint_Pro/switcher/SwitcherFixture.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;
using varomint::test::X11DefaultPlatform;
using varomint::test::XSession;

// The deadline only ends a wait that would fail: a loaded machine may take its time.
constexpr std::chrono::seconds kDeadline{60};

bool pumpUntil(const std::function<bool()>& done) { return varomint::test::pumpMainLoopUntil(done, kDeadline); }

// The switcher on the program's default platform over a private X server whose window manager
// binds no keys, driven by keys typed into the server.
class X11SwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        auto opened = platform::x11::X11Session::open(x.display());
        ASSERT_TRUE(opened) << qPrintable(opened.error());
        watcher = *opened;
        quellarix::SystemPermissions::resetProcessStateForTesting();
        platform_.emplace(x.display());
        ASSERT_TRUE(platform_->error().isEmpty()) << qPrintable(platform_->error());
    }
    void TearDown() override {
        controller.reset();
        router.reset();
        service.reset();
        windowLibrary.reset();
        platform_.reset();
    }

    // A managed window of ours, an application of its own, once the window manager has it.
    quint32 open(const QString& title, const QString& color, QRect geometry) {
        const qint32 pid = qint32(x.startTestWindow(title, color, geometry, 1, QStringLiteral("VaroMint") + title)->processId());
        quint32 id = 0;
        watcher->waitFor(
            [&] {
                for (const auto& w : watcher->clients().windows())
                    if (w.pid == pid && w.viewable) id = w.id;
                return id != 0;
            },
            kDeadline);
        return id;
    }
    bool tracked(quint32 id) {
        return windowLibrary().tracker().repository().window(id).has_value();
    }
    quint32 activeWindow() { return watcher->clients().activeWindow(); }

    XSession x{XSession::WindowManagerKeys::none};
    std::shared_ptr<platform::x11::X11Session> watcher;
    std::optional<X11DefaultPlatform> platform_;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::PreviewService> service;
    std::unique_ptr<varomint::KeyboardInputRouter> router;
    switcher_test::FakePanelHost panel;
    std::unique_ptr<varomint::WindowSwitcherController> controller;
};

TEST_F(X11SwitcherTest, OptionTabTypedOnTheKeyboardFocusesTheWindowItChose) {
    const quint32 first = open("First", "#b03020", {100, 100, 400, 300});
    ASSERT_NE(first, 0u);
    const quint32 second = open("Second", "#2040b0", {600, 100, 400, 300});
    ASSERT_NE(second, 0u);
    ASSERT_TRUE(watcher->waitFor([&] { return activeWindow() == second; }, kDeadline)) << "the newer window is in front";

    platform::Platform& platform = platform::Platform::current();
    // The program's platform hears of the focus change on its own connection; the first scan
    // orders the windows by what it has heard, so it waits until that is the newer window.
    qint32 secondPid = 0;
    for (const auto& w : watcher->clients().windows())
        if (w.id == second) secondPid = w.pid;
    ASSERT_TRUE(pumpUntil([&] {
        const platform::RunningApplicationRef front = platform.workspace().frontmostApplication();
        return front && front->processIdentifier() == secondPid;
    })) << "the program sees the newer window's application in front";
    varomint::Defaults::standard().set(varomint::SettingsKeys::enableAltTabWindowSwitcher(), true);
    varomint::ShortcutNames::registerAll(platform.shortcuts());
    service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
    service->startTracking();
    ASSERT_TRUE(pumpUntil([&] { return tracked(first) && tracked(second); }));
    router = std::make_unique<varomint::KeyboardInputRouter>(platform);
    controller = std::make_unique<varomint::WindowSwitcherController>(*service, *router, panel,
                                                                      varomint::SwitcherEnvironment::fromPlatform(platform));
    controller->start();

    // Option (Alt) held, Tab pressed: the session opens on the window behind the front one.
    ASSERT_TRUE(x.xdotool({"keydown", "Alt_L", "key", "Tab"}));
    ASSERT_TRUE(pumpUntil([&] { return controller->isActive(); }));
    ASSERT_TRUE(pumpUntil([&] { return !controller->sessionWindowIDs().isEmpty(); }));
    EXPECT_EQ(controller->sessionWindowIDs(), (QList<qint64>{second, first}));
    EXPECT_EQ(controller->selectedWindowID(), qint64(first));
    EXPECT_TRUE(pumpUntil([&] { return panel.displayed.has_value(); })) << "held long enough, the panel shows";

    // Option released: the session ends and the X server's focus is on the chosen window.
    ASSERT_TRUE(x.xdotool({"keyup", "Alt_L"}));
    EXPECT_TRUE(pumpUntil([&] { return !controller->isActive(); }));
    EXPECT_TRUE(pumpUntil([&] { return activeWindow() == first; }));
    EXPECT_FALSE(panel.displayed);
}

}  // namespace
