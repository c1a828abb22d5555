#include "VaroMint_Pro/dock/window/DockDragMonitor.h"

#include "Platform/input/Constants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace varomint;

namespace {

constexpr quint32 kDragged = platform::kNSEventTypeLeftMouseDragged;
constexpr quint32 kUp = platform::kNSEventTypeLeftMouseUp;
constexpr quint32 kMoved = platform::kNSEventTypeMouseMoved;

// What the monitor told, in order: "active", "idle", "cleared", "changed".
struct Recorder {
    std::vector<std::string> told;

    DockDragMonitor::Hooks hooks() {
        return {.dragActiveChanged = [this](bool active) { told.push_back(active ? "active" : "idle"); },
                .dropTargetCleared = [this] { told.push_back("cleared"); },
                .dragChanged = [this] { told.push_back("changed"); }};
    }
};

struct Sequence {
    const char* name;
    std::vector<quint32> events;
    bool dropTargeted;  // set before the events
    std::vector<std::string> told;
    bool activeAfter;
    bool targetedAfter;
};

TEST(DockDragMonitor, TellsEachStartAndEndOfADragOnce) {
    const std::vector<Sequence> cases = {
        {"a drag tells its start once", {kDragged, kDragged, kDragged}, false, {"active", "changed"}, true, false},
        {"a drag ends with the button", {kDragged, kUp}, false, {"active", "changed", "idle", "changed"}, false, false},
        {"a drop target is cleared as the drag ends",
         {kDragged, kUp},
         true,
         {"active", "changed", "idle", "cleared", "changed"},
         false,
         false},
        {"a button up without a drag tells nothing", {kUp}, true, {}, false, true},
        {"other events tell nothing", {kMoved, kDragged, kMoved}, false, {"active", "changed"}, true, false},
        {"a second drag is told again",
         {kDragged, kUp, kDragged},
         false,
         {"active", "changed", "idle", "changed", "active", "changed"},
         true,
         false},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        DockDragMonitor monitor(recorder.hooks());
        monitor.setDropTargeted(c.dropTargeted);
        for (const quint32 type : c.events) monitor.handleEvent({.type = type});
        EXPECT_EQ(recorder.told, c.told);
        EXPECT_EQ(monitor.isDragActive(), c.activeAfter);
        EXPECT_EQ(monitor.isDropTargeted(), c.targetedAfter);
    }
}

TEST(DockDragMonitor, RemovingItEndsARunningDrag) {
    Recorder recorder;
    DockDragMonitor monitor(recorder.hooks());
    monitor.handleEvent({.type = kDragged});
    monitor.remove();
    EXPECT_FALSE(monitor.isDragActive());
    EXPECT_FALSE(monitor.isInstalled());
    EXPECT_EQ(recorder.told, (std::vector<std::string>{"active", "changed", "idle"}));
    // The button coming up after tells nothing more.
    monitor.handleEvent({.type = kUp});
    EXPECT_EQ(recorder.told.size(), 3u);
}

}  // namespace
