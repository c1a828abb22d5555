#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/SystemPermissions.h"
#include "Quellarix/tracking/WindowTracker.h"
#include "fixtures/x11/X11DefaultPlatform.h"
#include "fixtures/x11/MainLoop.h"
#include "fixtures/x11/XSession.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <QColor>

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

namespace {

using namespace std::chrono_literals;
using quellarix::Quellarix;
using quellarix::WindowEvent;
using varomint::test::pumpMainLoopUntil;
using varomint::test::XSession;

// The program's own default platform on a private X server: the choice file asks for the X11
// desktop, so the tracker and the facade see the real windows of the test's clients.
class X11TrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        quellarix::SystemPermissions::resetProcessStateForTesting();
        platform_.emplace(x.display());
        ASSERT_TRUE(platform_->error().isEmpty()) << qPrintable(platform_->error());
        subscription_ = facade().windowEvents([this](const WindowEvent& e) {
            std::lock_guard lock(mutex_);
            events_.push_back(e);
        });
    }
    void TearDown() override {
        subscription_.cancel();
        library_.reset();
        platform_.reset();
    }

    Quellarix& facade() { return library_(); }
    quellarix::WindowRepository& store() { return facade().tracker().repository(); }

    // The deadline only ends a wait that would fail: a loaded machine may take its time.
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 60s) {
        return pumpMainLoopUntil(done, timeout);
    }

    // Whether an event of kind T about `window` came, matching `also`.
    template <typename T>
    bool heard(quint32 window, const std::function<bool(const T&)>& also = {}) {
        std::lock_guard lock(mutex_);
        for (const WindowEvent& e : events_) {
            const T* p = std::get_if<T>(&e.payload);
            if (!p) continue;
            if constexpr (std::is_same_v<T, WindowEvent::WindowDisappeared>) {
                if (p->windowID == window) return true;
            } else {
                if (p->window.id == window && (!also || also(*p))) return true;
            }
        }
        return false;
    }

    template <typename T>
    std::optional<T> run(platform::Task<T> task) {
        auto handle = platform::spawn(platform::Platform::current().executor().main(), std::move(task));
        pumpUntil([&] { return handle.isDone(); });
        if (!handle.isDone()) return std::nullopt;
        return handle.value();
    }

    XSession x;
    std::optional<varomint::test::X11DefaultPlatform> platform_;
    varomint::test::WindowLibraryOnFirstUse library_;
    std::mutex mutex_;
    std::vector<WindowEvent> events_;
    platform::Subscription subscription_;
};

TEST_F(X11TrackingTest, ARealWindowsLifeReachesTheTrackerAndTheFacade) {
    using WE = WindowEvent;
    ASSERT_TRUE(x.setDesktopCount(2));
    facade().startTracking();
    varomint::test::ChildProcess* process = x.startTestWindow("Alpha", "#e03020", {120, 100, 480, 320});
    const qint32 pid = qint32(process->processId());

    // Opened: tracked with its title, owner and frame.
    quint32 id = 0;
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& w : store().windows(pid)) id = w.id;
        return id != 0;
    }));
    EXPECT_TRUE(pumpUntil([&] { return heard<WE::WindowAppeared>(id); }));
    EXPECT_EQ(store().window(id)->title, "Alpha");
    EXPECT_EQ(store().window(id)->bounds.size(), QSizeF(480, 320));
    EXPECT_TRUE(pumpUntil([&] { return facade().windowedApplicationPIDs().contains(pid); }));

    // Its preview holds its pixels, once the client has drawn them.
    QColor middle;
    EXPECT_TRUE(pumpUntil([&] {
        const auto preview = run(facade().capturePreview(id));
        if (!preview || !*preview) return false;
        middle = (*preview)->pixelColor((*preview)->width() / 2, (*preview)->height() / 2);
        return middle == QColor(0xe0, 0x30, 0x20);
    })) << "the preview's middle is " << qPrintable(middle.name());

    struct Step {
        const char* what;
        std::function<void()> act;
        std::function<bool()> seen;
    };
    const QString window = QString::number(id);
    const QList<Step> steps{
        {"retitled", [&] { XSession::tell(process, "title Beta"); },
         [&] { return heard<WE::WindowChanged>(id, [](const auto& c) { return c.window.title == "Beta"; }); }},
        {"moved", [&] { x.xdotool({"windowmove", window, "400", "300"}); },
         [&] { return store().window(id) && store().window(id)->bounds.topLeft() == QPointF(400, 300); }},
        {"resized", [&] { x.xdotool({"windowsize", window, "600", "380"}); },
         [&] { return store().window(id) && store().window(id)->bounds.size() == QSizeF(600, 380); }},
        {"minimized", [&] { x.xdotool({"windowminimize", window}); },
         [&] { return heard<WE::WindowChanged>(id, [](const auto& c) { return c.window.isMinimized; }); }},
        {"restored", [&] { x.xdotool({"windowactivate", window}); },
         [&] { return store().window(id) && !store().window(id)->isMinimized; }},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_TRUE(pumpUntil(step.seen)) << step.what;
    }

    // Moved to the second desktop through the facade: its spaces follow once the window manager
    // moved it, and it stays tracked.
    const auto moved = facade().moveWindowByIDToSpace(id, 2);
    EXPECT_TRUE(moved) << (moved ? "" : qPrintable(moved.error().description()));
    EXPECT_TRUE(pumpUntil([&] {
        const auto tracked = store().window(id);
        return tracked && facade().spacesForWindow(*tracked) == QList<quint64>{2};
    }));
    ASSERT_TRUE(store().window(id));

    // Closed: gone from the store, with its disappearance.
    XSession::tell(process, "quit");
    EXPECT_TRUE(pumpUntil([&] { return heard<WE::WindowDisappeared>(id); }));
    EXPECT_FALSE(store().window(id));
}

}  // namespace
