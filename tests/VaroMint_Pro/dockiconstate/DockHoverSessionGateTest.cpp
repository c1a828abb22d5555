#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockHoverScheduledWork.h"
#include "VaroMint_Pro/dock/icons/DockHoverSessionGate.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace varomint {
namespace {

using namespace std::chrono_literals;
using Transition = DockHoverSessionGate::Transition;
using Kind = Transition::Kind;

enum class State { idle, entryPending, active, activeExitPending };

State stateOf(const DockHoverSessionGate& gate) {
    if (gate.isEntryPending()) return State::entryPending;
    if (gate.isActive()) return gate.isExitPending() ? State::activeExitPending : State::active;
    return State::idle;
}

// Drives a fresh gate into `state` through its own decisions.
DockHoverSessionGate gateIn(State state) {
    DockHoverSessionGate gate;
    switch (state) {
    case State::idle: break;
    case State::entryPending: gate.enter(0.2); break;
    case State::active: gate.enter(0); break;
    case State::activeExitPending:
        gate.enter(0);
        gate.transition(false, 0.2, 0.3);
        break;
    }
    return gate;
}

enum class Event { inside, insideNoDelay, outside, commitEntry, commitExit, reset };

struct Row {
    State from;
    Event event;
    State to;
    Transition result;  // for the commits: kind none
    bool committed;     // for the commits
    int generationStep;
};

const Row kTable[] = {
    {State::idle, Event::inside, State::entryPending, Transition::scheduleEntry(0.2, 1), false, 1},
    {State::idle, Event::insideNoDelay, State::active, Transition::of(Kind::activateNow), false, 0},
    {State::idle, Event::outside, State::idle, Transition::of(Kind::none), false, 0},
    {State::entryPending, Event::inside, State::entryPending, Transition::of(Kind::none), false, 0},
    {State::entryPending, Event::insideNoDelay, State::entryPending, Transition::of(Kind::none), false, 0},
    {State::entryPending, Event::outside, State::idle, Transition::of(Kind::cancelEntry), false, 1},
    {State::entryPending, Event::commitEntry, State::active, Transition::of(Kind::none), true, 0},
    {State::entryPending, Event::commitExit, State::entryPending, Transition::of(Kind::none), false, 0},
    {State::active, Event::inside, State::active, Transition::of(Kind::none), false, 0},
    {State::active, Event::outside, State::activeExitPending, Transition::scheduleExit(0.3, 0), false, 1},
    {State::active, Event::commitEntry, State::active, Transition::of(Kind::none), false, 0},
    {State::active, Event::commitExit, State::active, Transition::of(Kind::none), false, 0},
    {State::activeExitPending, Event::inside, State::active, Transition::of(Kind::cancelExit), false, 1},
    {State::activeExitPending, Event::outside, State::activeExitPending, Transition::of(Kind::none), false, 0},
    {State::activeExitPending, Event::commitExit, State::idle, Transition::of(Kind::none), true, 0},
    {State::idle, Event::reset, State::idle, Transition::of(Kind::none), false, 1},
    {State::entryPending, Event::reset, State::idle, Transition::of(Kind::none), false, 1},
    {State::active, Event::reset, State::idle, Transition::of(Kind::none), false, 1},
    {State::activeExitPending, Event::reset, State::idle, Transition::of(Kind::none), false, 1},
};

TEST(DockHoverSessionGate, FollowsItsTableFromEveryState) {
    for (const Row& row : kTable) {
        SCOPED_TRACE(::testing::Message() << "from " << int(row.from) << " event " << int(row.event));
        auto gate = gateIn(row.from);
        const quint64 before = gate.generation();
        Transition result = Transition::of(Kind::none);
        bool committed = false;
        switch (row.event) {
        case Event::inside: result = gate.transition(true, 0.2, 0.3); break;
        case Event::insideNoDelay: result = gate.transition(true, 0, 0.3); break;
        case Event::outside: result = gate.transition(false, 0.2, 0.3); break;
        case Event::commitEntry: committed = gate.commitEntry(before); break;
        case Event::commitExit: committed = gate.commitExit(before); break;
        case Event::reset: gate.reset(); break;
        }
        EXPECT_EQ(stateOf(gate), row.to);
        EXPECT_EQ(committed, row.committed);
        EXPECT_EQ(gate.generation(), before + row.generationStep);
        EXPECT_EQ(result.kind, row.result.kind);
        if (result.kind == Kind::scheduleEntry || result.kind == Kind::scheduleExit) {
            EXPECT_EQ(result.delay, row.result.delay);
            // A scheduled step carries the generation it was scheduled under.
            EXPECT_EQ(result.generation, gate.generation());
        }
    }
}

TEST(DockHoverSessionGate, ActivatesAtOnceForEveryDelayThatIsNotPositive) {
    for (const double delay : {0.0, -1.0, std::nan(""), -std::numeric_limits<double>::infinity()}) {
        DockHoverSessionGate gate;
        EXPECT_EQ(gate.enter(delay).kind, Kind::activateNow) << delay;
        EXPECT_TRUE(gate.isActive());
        EXPECT_EQ(gate.generation(), 0u);
    }
}

TEST(DockHoverSessionGate, SchedulesAnExitEvenWithoutDelay) {
    auto gate = gateIn(State::active);
    const auto exit = gate.transition(false, 0.035, 0);
    EXPECT_EQ(exit.kind, Kind::scheduleExit);
    EXPECT_EQ(exit.delay, 0);
    EXPECT_TRUE(gate.isActive());
}

TEST(DockHoverSessionGate, StaleStepsFailTheirCommits) {
    struct Case {
        const char* name;
        bool entry;  // the step is an entry, else an exit
        void (*between)(DockHoverSessionGate&);
    };
    const Case cases[] = {
        {"entry after a leave", true, [](DockHoverSessionGate& g) { g.transition(false, 0.2, 0.3); }},
        {"entry after leave and re-entry", true,
         [](DockHoverSessionGate& g) {
             g.transition(false, 0.2, 0.3);
             g.transition(true, 0.2, 0.3);
         }},
        {"entry after a reset", true, [](DockHoverSessionGate& g) { g.reset(); }},
        {"exit after a re-entry", false, [](DockHoverSessionGate& g) { g.transition(true, 0.2, 0.3); }},
        {"exit after re-entry and a new leave", false,
         [](DockHoverSessionGate& g) {
             g.transition(true, 0.2, 0.3);
             g.transition(false, 0.2, 0.3);
         }},
        {"exit after a reset", false, [](DockHoverSessionGate& g) { g.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockHoverSessionGate gate;
        const auto step = c.entry ? gate.transition(true, 0.2, 0.3)
                                  : (gate.enter(0), gate.transition(false, 0.2, 0.3));
        c.between(gate);
        const State before = stateOf(gate);
        const quint64 generation = gate.generation();
        EXPECT_FALSE(c.entry ? gate.commitEntry(step.generation) : gate.commitExit(step.generation));
        EXPECT_EQ(stateOf(gate), before);
        EXPECT_EQ(gate.generation(), generation);
    }
}

struct ScheduledWorkTest : ::testing::Test {
    platform::test::SimScope sim;
};

TEST_F(ScheduledWorkTest, RunsOnALaterTurnAfterItsDelay) {
    DockHoverScheduledWork work;
    int runs = 0;
    work.schedule(0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(work.isPending());
    sim.exec().runUntilIdle();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(work.isPending());

    work.schedule(0.06, [&] { ++runs; });
    sim.exec().advance(59ms);
    EXPECT_EQ(runs, 1);
    sim.exec().advance(1ms);
    EXPECT_EQ(runs, 2);
}

TEST_F(ScheduledWorkTest, ASecondStepReplacesTheFirst) {
    DockHoverScheduledWork work;
    QStringList ran;
    work.schedule(0.1, [&] { ran << "first"; });
    work.schedule(0.2, [&] { ran << "second"; });
    sim.exec().advance(1s);
    EXPECT_EQ(ran, QStringList{"second"});
}

TEST_F(ScheduledWorkTest, CancelledAndReleasedStepsNeverRun) {
    int runs = 0;
    DockHoverScheduledWork cancelled;
    cancelled.schedule(0.1, [&] { ++runs; });
    cancelled.cancel();
    {
        DockHoverScheduledWork released;
        released.schedule(0.1, [&] { ++runs; });
    }
    sim.exec().advance(1s);
    EXPECT_EQ(runs, 0);
}

TEST_F(ScheduledWorkTest, AnActionMayScheduleAgainOnItsHolder) {
    DockHoverScheduledWork work;
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs < 3) work.schedule(0.1, again);
    };
    work.schedule(0.1, again);
    sim.exec().advance(1s);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(work.isPending());
}

}  // namespace
}  // namespace varomint
