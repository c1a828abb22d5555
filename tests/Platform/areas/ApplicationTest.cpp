#include "Platform/app/QtApplication.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

using platform::Application;
using platform::QtApplication;

// Runs the application's event loop until something ends it, or until a generous bound
// passes. Returns false when it had to give up.
bool runLoopUntilEnded() {
    constexpr int kGaveUp = 1;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(kGaveUp); });
    bound.start(10000);
    return QCoreApplication::exec() != kGaveUp;
}

class TerminationSignal : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignal, EndsTheEventLoopAfterTheWillTerminateHandlers) {
    QtApplication app;
    std::vector<int> order;
    auto first = app.onWillTerminate([&] { order.push_back(1); });
    auto cancelled = app.onWillTerminate([&] { order.push_back(99); });
    auto second = app.onWillTerminate([&] { order.push_back(2); });
    cancelled.cancel();

    // Raised before the loop runs: the handler only writes to the pipe, the loop does the rest.
    ASSERT_EQ(::raise(GetParam()), 0);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(runLoopUntilEnded());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(app.isTerminating());

    // A second signal or call during shut-down runs nothing again.
    ::raise(GetParam());
    app.terminate();
    QEventLoop().processEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& paramInfo) { return paramInfo.param == SIGTERM ? "SIGTERM" : "SIGINT"; });

TEST(QtApplication, TerminateFromInsideTheLoopEndsIt) {
    QtApplication app;
    int handlerRuns = 0;
    auto sub = app.onWillTerminate([&] { ++handlerRuns; });
    QTimer::singleShot(0, [&] { app.terminate(); });
    EXPECT_TRUE(runLoopUntilEnded());
    EXPECT_EQ(handlerRuns, 1);
}

TEST(QtApplication, TerminateBeforeTheLoopRunsEndsItAsSoonAsItStarts) {
    QtApplication app;
    int handlerRuns = 0;
    auto sub = app.onWillTerminate([&] { ++handlerRuns; });
    app.terminate();
    EXPECT_EQ(handlerRuns, 1);
    EXPECT_TRUE(runLoopUntilEnded());
}

TEST(QtApplication, RestoresThePreviousSignalHandlersWhenDestroyed) {
    struct sigaction before{};
    ::sigaction(SIGTERM, nullptr, &before);
    { QtApplication app; }
    struct sigaction after{};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST(QtApplication, KeepsTheActivationPolicy) {
    QtApplication app;
    EXPECT_EQ(app.activationPolicy(), Application::ActivationPolicy::regular);
    app.setActivationPolicy(Application::ActivationPolicy(1));
    EXPECT_EQ(app.activationPolicy(), Application::ActivationPolicy::accessory);
    EXPECT_EQ(int(Application::ActivationPolicy::prohibited), 2);
}

}  // namespace
