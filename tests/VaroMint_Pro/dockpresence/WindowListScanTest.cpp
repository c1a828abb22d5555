#include "Platform/core/Value.h"
#include "Platform/windowserver/Constants.h"
#include "VaroMint_Pro/dock/window/presence/WindowListScan.h"

#include <gtest/gtest.h>

#include <limits>

namespace presence_test {
namespace {

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using varomint::OnScreenWindowEntry;
using varomint::WindowListScan;

constexpr qint64 kOwnPid = 777;
constexpr qint32 kDockLevel = 20;
const QList<QRectF> kDisplays{{0, 0, 1440, 900}, {1440, 0, 1920, 1080}};

Value bounds(const QRectF& r) {
    return ValueMap{{QString(platform::kCGWindowBoundsX), r.x()},
                    {QString(platform::kCGWindowBoundsY), r.y()},
                    {QString(platform::kCGWindowBoundsWidth), r.width()},
                    {QString(platform::kCGWindowBoundsHeight), r.height()}};
}

ValueMap window(const QRectF& frame, Value layer = qint64(0), Value pid = qint64(412)) {
    ValueMap info{{QString(platform::kCGWindowBounds), bounds(frame)}};
    if (layer.isValid()) info.insert(QString(platform::kCGWindowLayer), layer);
    if (pid.isValid()) info.insert(QString(platform::kCGWindowOwnerPID), pid);
    return info;
}

WindowListScan scan(const ValueList& list) { return WindowListScan::fromWindowList(list, kOwnPid, kDockLevel, kDisplays); }

TEST(WindowListScanTest, MalformedListsGiveTheEmptyScan) {
    const WindowListScan empty;
    EXPECT_EQ(WindowListScan::fromWindowList(Value(), kOwnPid, kDockLevel, kDisplays), empty);
    EXPECT_EQ(WindowListScan::fromWindowList(Value(qint64(3)), kOwnPid, kDockLevel, kDisplays), empty);
    EXPECT_EQ(scan({window({0, 0, 100, 100}), Value("not a window")}), empty);
}

TEST(WindowListScanTest, ReadsOnlyWhatFitsAWindowOfAnotherProcess) {
    const QRectF frame(10, 10, 100, 100);
    const qint64 wrapsToNormal = qint64(1) << 32;  // layer 0 once cut to 32 bits
    struct Case {
        const char* what;
        ValueMap info;
        bool listed;
    };
    ValueMap noAlpha = window(frame);
    ValueMap nanBounds = window(frame);
    nanBounds.insert(QString(platform::kCGWindowBounds),
                     ValueMap{{QString(platform::kCGWindowBoundsX), std::numeric_limits<double>::quiet_NaN()},
                              {QString(platform::kCGWindowBoundsY), 0.0},
                              {QString(platform::kCGWindowBoundsWidth), 10.0},
                              {QString(platform::kCGWindowBoundsHeight), 10.0}});
    ValueMap noBounds = window(frame);
    noBounds.remove(QString(platform::kCGWindowBounds));
    const Case cases[] = {
        {"a normal window", window(frame), true},
        {"a layer given as a whole real", window(frame, 0.0), true},
        {"no layer", window(frame, Value()), false},
        {"a layer beyond 32 bits", window(frame, wrapsToNormal), false},
        {"a fractional layer", window(frame, 0.5), false},
        {"another layer", window(frame, qint64(3)), false},
        {"the program's own", window(frame, qint64(0), kOwnPid), false},
        {"a pid that is the own one cut to 32 bits", window(frame, qint64(0), kOwnPid + wrapsToNormal), true},
        {"no owner", window(frame, qint64(0), Value()), true},
        {"no bounds", noBounds, false},
        {"bounds that are not numbers", nanBounds, false},
    };
    for (const Case& c : cases) {
        const WindowListScan result = scan({c.info});
        EXPECT_EQ(result.entries.size(), c.listed ? 1 : 0) << c.what;
    }
    EXPECT_EQ(scan({noAlpha}).entries, (QList<OnScreenWindowEntry>{{frame, 1.0}}));
    ValueMap translucent = window(frame);
    translucent.insert(QString(platform::kCGWindowAlpha), 0.25);
    EXPECT_EQ(scan({translucent}).entries, (QList<OnScreenWindowEntry>{{frame, 0.25}}));
}

TEST(WindowListScanTest, MissionControlIsTheDocksDisplaySizedWindow) {
    const auto dock = [](const QRectF& frame, const char* owner, Value layer = qint64(kDockLevel)) {
        ValueMap info = window(frame, layer, qint64(150));
        info.insert(QString(platform::kCGWindowOwnerName), owner);
        return info;
    };
    // The origins are not compared: the second display's size anywhere will do.
    EXPECT_TRUE(scan({dock({0, 0, 1920, 1080}, "Dock")}).missionControlVisible);
    EXPECT_FALSE(scan({dock({0, 0, 1920, 1000}, "Dock")}).missionControlVisible);
    EXPECT_FALSE(scan({dock({0, 0, 1440, 900}, "Docky")}).missionControlVisible);
    EXPECT_FALSE(scan({dock({0, 0, 1440, 900}, "Dock", (qint64(1) << 32) + kDockLevel)}).missionControlVisible);
    EXPECT_TRUE(scan({dock({0, 0, 1440, 900}, "Dock")}).entries.isEmpty());
}

TEST(WindowListScanTest, AllWindowsOffscreenWhenEverySizedWindowHasLeft) {
    struct Case {
        const char* what;
        QList<QRectF> frames;
        bool offscreen;
    };
    const Case cases[] = {
        {"no windows", {}, false},
        {"one on the display", {{100, 100, 400, 300}}, false},
        {"one far away", {{-9000, 0, 400, 300}}, true},
        {"exactly half on the display", {{-200, 0, 400, 300}}, false},
        {"less than half on the display", {{-201, 0, 400, 300}}, true},
        {"half on each display counts whole", {{1240, 100, 400, 300}}, false},
        {"one away, one on", {{-9000, 0, 400, 300}, {100, 100, 400, 300}}, false},
        {"one away and one without an area", {{-9000, 0, 400, 300}, {100, 100, 0, 0}}, true},
        {"only windows without an area", {{100, 100, 0, 300}}, false},
    };
    for (const Case& c : cases) {
        ValueList list;
        for (const QRectF& frame : c.frames) list.append(window(frame));
        EXPECT_EQ(scan(list).allWindowsOffscreen, c.offscreen) << c.what;
    }
}

}  // namespace
}  // namespace presence_test
