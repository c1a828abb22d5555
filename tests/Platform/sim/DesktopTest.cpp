#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Desktop.h"

#include <gtest/gtest.h>

namespace {

using platform::sim::ApplicationState;
using platform::sim::Desktop;
using platform::sim::WindowState;

ApplicationState app(qint64 pid, QList<quint32> windowIds = {}) {
    ApplicationState a;
    a.pid = pid;
    for (quint32 id : windowIds) {
        WindowState w;
        w.id = id;
        a.windows.append(w);
    }
    return a;
}

TEST(Desktop, ApplicationsKeepTheirPidsAndWindowIdsUnique) {
    platform::VirtualClock clock;
    Desktop desktop(clock);
    ASSERT_TRUE(desktop.addApplication(app(412, {902, 903})));

    struct Case {
        const char* what;
        ApplicationState candidate;
    };
    const Case refused[] = {
        {"pid 0", app(0)},
        {"a taken pid", app(412)},
        {"window id 0", app(500, {0})},
        {"a window id another application has", app(500, {903})},
        {"the same window id twice", app(500, {7, 7})},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(desktop.addApplication(c.candidate));
    }
    EXPECT_EQ(desktop.applications().size(), 1);

    ASSERT_TRUE(desktop.addApplication(app(500, {1})));
    EXPECT_FALSE(desktop.updateApplication(app(500, {902})));  // Mail's window
    EXPECT_TRUE(desktop.updateApplication(app(412, {902})));   // its own, fewer
    EXPECT_FALSE(desktop.window(903));
    EXPECT_TRUE(desktop.window(902));
    EXPECT_FALSE(desktop.updateApplication(app(999)));

    EXPECT_TRUE(desktop.removeApplication(412));
    EXPECT_FALSE(desktop.removeApplication(412));
    EXPECT_FALSE(desktop.window(902));
}

}  // namespace
