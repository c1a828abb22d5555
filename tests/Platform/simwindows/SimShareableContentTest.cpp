#include "SimWindowsFixture.h"

#include "Platform/exec/Queue.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimShareableContent.h"

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;
using platform::Error;
using platform::Result;
using platform::SCShareableContentInfo;
using platform::sim::SimShareableContent;

class SimShareableContentTest : public SimWindowsTest {
protected:
    std::optional<Result<SCShareableContentInfo>> fetch(bool onScreenOnly) {
        std::optional<Result<SCShareableContentInfo>> got;
        content.getShareableContent(true, onScreenOnly, [&](Result<SCShareableContentInfo> r) {
            const platform::Queue* queue = sim.exec().currentQueue();
            EXPECT_TRUE(queue && queue->label() == "platform.sim.events");
            got = std::move(r);
        });
        sim.exec().advance(30s);
        return got;
    }

    SimShareableContent content{sim.desktop(), sim.exec()};
};

TEST_F(SimShareableContentTest, ListsTheWindowModelWithOwningApplications) {
    const auto all = fetch(false);
    ASSERT_TRUE(all && *all);
    QList<quint32> ids;
    for (const auto& w : (*all)->windows) ids.append(w.windowID);
    EXPECT_EQ(ids, (QList<quint32>{101, 901, 1201, 1401, 1203, 1202, 902}));
    const auto& inbox = (*all)->windows[1];
    EXPECT_EQ(inbox.title, "Inbox");
    EXPECT_EQ(inbox.frame, QRectF(200, 120, 1000, 640));
    EXPECT_TRUE(inbox.isOnScreen);
    ASSERT_TRUE(inbox.owningApplication);
    EXPECT_EQ(inbox.owningApplication->processID, 412);
    EXPECT_EQ(inbox.owningApplication->bundleIdentifier, "com.apple.mail");

    const auto onScreen = fetch(true);
    ASSERT_TRUE(onScreen && *onScreen);
    EXPECT_EQ((*onScreen)->windows.size(), 5);
}

TEST_F(SimShareableContentTest, FailsWithoutPermission) {
    setPermissions([](auto& p) { p.screenRecording = platform::sim::PermissionStatus::denied; });
    const auto got = fetch(false);
    ASSERT_TRUE(got);
    ASSERT_FALSE(*got);
    EXPECT_EQ(got->error(), Error::notPermitted());
}

TEST_F(SimShareableContentTest, AHangNeverAnswers) {
    sim.faults().on("shareableContent.get").hang();
    EXPECT_FALSE(fetch(false));
}

}  // namespace
