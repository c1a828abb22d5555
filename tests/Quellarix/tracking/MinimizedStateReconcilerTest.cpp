#include "TrackerFixture.h"

#include "Platform/core/Value.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/sim/Faults.h"

namespace tracking_test {
namespace {

using quellarix::WindowEvent;

// Reconciliation corrects the stored minimized flags from the accessibility system; a busy
// application (-25204) keeps what is stored.
TEST_F(TrackerOperationsTest, ReconcileCorrectsMinimizedFlagsUnlessTheApplicationIsBusy) {
    struct Case {
        bool busy;
        bool draftMinimized;
        int changes;
    };
    for (const Case c : {Case{false, true, 1}, Case{true, false, 0}}) {
        SCOPED_TRACE(c.busy);
        sim.faults().clear();
        sim.desktop().setWindowMinimized(902, false);
        auto scan = platform::spawn(sim.exec().main(), tracker->performFullScan());
        advance(1s);
        ASSERT_FALSE(stored(412, 902)->isMinimized);
        sim.desktop().setWindowMinimized(902, true);  // not tracking: the store does not hear of it
        if (c.busy)
            sim.faults()
                .on(QStringLiteral("ax.copyAttributeValue"))
                .where({{QStringLiteral("attribute"), QStringLiteral("AXMinimized")}})
                .fail(platform::Value(qint64(-25204)));
        clearRecords();
        const auto result = runToEnd(this, tracker->reconcileMinimizedState(412));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->size(), 2);
        EXPECT_EQ(stored(412, 902)->isMinimized, c.draftMinimized);
        EXPECT_EQ(int(eventsOf<WindowEvent::WindowChanged>().size()), c.changes);
        EXPECT_EQ(countLogs("Reconciled minimized state", "pid=412, corrected=1"), c.changes);
    }
}

}  // namespace
}  // namespace tracking_test
