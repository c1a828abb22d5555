// The magnification's frame clock on virtual time, with a main queue that is busy when frames
// are due.
#include "VaroMint_Pro/dock/motion/magnification/MainQueueFrameClock.h"

#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

// Work that holds the main queue for `busy` just before each frame is due makes each frame
// late by about that much: the frames still keep to the display's beat, every one of them drawn,
// so a second has as many as on an idle queue and none drifts further off the beat.
TEST(MainQueueFrameClockTest, FramesThatComeLateKeepTheDisplaysBeat) {
    constexpr platform::Duration frame = MainQueueFrameClock::kFrameInterval;
    constexpr platform::Duration lead = 200us;  // how long before the frame the busy work starts
    struct Case {
        const char* what;
        platform::Duration busy;
    };
    const Case cases[] = {{"an idle queue", 0ns}, {"busy for half a millisecond", 500us},
                          {"busy for a millisecond", 1ms}, {"busy for three milliseconds", 3ms}};
    std::optional<size_t> idleCount;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::test::SimScope sim;
        std::vector<platform::Duration> ticks;
        platform::Duration started{};
        MainQueueFrameClock clock([&] {
            ticks.push_back(sim.clock().uptime());
            if (c.busy > 0ns)
                sim.exec().main().postAfter(frame - lead, [&sim, busy = c.busy] { sim.clock().advance(busy); });
        });
        started = sim.clock().uptime();
        clock.start();
        sim.exec().advance(2s);
        clock.pause();
        ASSERT_FALSE(ticks.empty());
        for (size_t k = 0; k < ticks.size(); ++k) {
            const platform::Duration beat = started + frame * static_cast<std::int64_t>(k + 1);
            EXPECT_GE(ticks[k], beat) << k;
            EXPECT_LE(ticks[k], beat + std::max(0ns, c.busy - lead)) << k << ": off the beat";
        }
        if (!idleCount) idleCount = ticks.size();
        EXPECT_GE(ticks.size(), *idleCount) << "frames lost to lateness";
    }
}

}  // namespace
