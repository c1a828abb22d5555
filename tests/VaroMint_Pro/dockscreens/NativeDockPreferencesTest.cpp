#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimProcesses.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/window/NativeDockPreferences.h"
#include "VaroMint_Pro/dock/window/NativeDockTasks.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace varomint;
using platform::Value;

const QString kDefaults = QStringLiteral("/usr/bin/defaults");
const QString kKillall = QStringLiteral("/usr/bin/killall");

class NativeDockTest : public ::testing::Test {
protected:
    platform::DefaultsDomain& dock() { return sim.platform().defaults().domain(QStringLiteral("com.apple.dock")); }
    Defaults settings() { return Defaults(sim.platform().defaults().standard()); }

    // Each tool the operations started: its path, then its arguments.
    QList<QStringList> launches() {
        QList<QStringList> out;
        for (const platform::sim::JournalEntry& e : sim.journal().entries(QStringLiteral("processes.launch"))) {
            QStringList argv{*e.fields.value(QStringLiteral("path")).toString()};
            for (const Value& a : e.fields.value(QStringLiteral("arguments")).list()) argv << *a.toString();
            out << argv;
        }
        return out;
    }

    // Runs `start` and the queues until idle; the outcome handed to the completion.
    std::optional<platform::Result<void>> run(const std::function<void(NativeDockTasks::Completion)>& start) {
        std::optional<platform::Result<void>> outcome;
        start([&outcome](const platform::Result<void>& r) { outcome = r; });
        EXPECT_FALSE(outcome.has_value()) << "the tools run on their own queue, later";
        sim.exec().runUntilIdle();
        return outcome;
    }

    platform::test::SimScope sim;
    NativeDockTasks tasks{sim.platform()};
};

const QStringList kRead{kDefaults, "read", "com.apple.dock"};

TEST_F(NativeDockTest, HideRemembersTheUsersOwnValuesAndRestorePutsExactlyThoseBack) {
    dock().set("autohide", true);
    dock().set("autohide-delay", 0.5);
    dock().remove("no-bouncing");
    sim.journal().clear();

    const auto hidden = run([&](auto done) { tasks.hide(done); });
    ASSERT_TRUE(hidden && *hidden) << hidden->error().text.toStdString();
    const QList<QStringList> hideCalls{
        kRead + QStringList{"autohide"},
        kRead + QStringList{"autohide-delay"},
        kRead + QStringList{"no-bouncing"},
        {kDefaults, "write", "com.apple.dock", "autohide", "-bool", "true"},
        {kDefaults, "write", "com.apple.dock", "autohide-delay", "-float", "1000.0"},
        {kDefaults, "write", "com.apple.dock", "no-bouncing", "-bool", "TRUE"},
        {kKillall, "Dock"},
    };
    EXPECT_EQ(launches(), hideCalls);
    EXPECT_TRUE(settings().get(SettingsKeys::nativeDockWasAutohidden()));
    EXPECT_EQ(dock().object("autohide-delay"), Value(1000.0));
    EXPECT_TRUE(NativeDockPreferences(sim.platform()).isNativeDockHidden());

    // A second hide before the restore keeps what the first one remembered.
    ASSERT_TRUE(*run([&](auto done) { tasks.hide(done); }));

    sim.journal().clear();
    ASSERT_TRUE(*run([&](auto done) { tasks.restore(done); }));
    const QList<QStringList> restoreCalls{
        {kDefaults, "write", "com.apple.dock", "autohide-delay", "-float", "0.5"},
        {kDefaults, "delete", "com.apple.dock", "no-bouncing"},
        {kDefaults, "write", "com.apple.dock", "autohide", "-bool", "true"},
        {kKillall, "Dock"},
    };
    EXPECT_EQ(launches(), restoreCalls);
    EXPECT_EQ(dock().object("autohide"), Value(true));
    EXPECT_EQ(dock().object("autohide-delay"), Value(0.5));
    EXPECT_FALSE(dock().object("no-bouncing").isValid());
    EXPECT_FALSE(NativeDockPreferences(sim.platform()).isNativeDockHidden());

    // The hide is undone: a further restore has nothing to put back.
    sim.journal().clear();
    ASSERT_TRUE(*run([&](auto done) { tasks.restore(done); }));
    EXPECT_EQ(launches(), (QList<QStringList>{kRead + QStringList{"autohide-delay"}}));
}

TEST_F(NativeDockTest, RestoreWithoutAnEarlierHideChangesNothing) {
    dock().set("autohide", false);
    dock().set("autohide-delay", 0.2);
    dock().set("no-bouncing", true);
    const platform::ValueMap before = dock().persistentDomain();
    const qint64 dockPid = sim.desktop().dock()->pid;
    sim.journal().clear();
    ASSERT_TRUE(*run([&](auto done) { tasks.restore(done); }));
    EXPECT_EQ(dock().persistentDomain(), before);
    EXPECT_EQ(sim.desktop().dock()->pid, dockPid) << "the Dock was not restarted";
    for (const QStringList& call : launches()) EXPECT_EQ(call.mid(0, 2), (QStringList{kDefaults, "read"}));
}

// A Dock hidden by a version that remembered only whether it auto-hid.
TEST_F(NativeDockTest, RestoreGivesBackADockHiddenBeforeHidesRememberedTheirValues) {
    dock().set("autohide", true);
    dock().set("autohide-delay", 1000.0);
    dock().set("no-bouncing", true);
    settings().set(SettingsKeys::nativeDockWasAutohidden(), false);
    ASSERT_TRUE(*run([&](auto done) { tasks.restore(done); }));
    EXPECT_EQ(dock().object("autohide"), Value(false));
    EXPECT_FALSE(dock().object("autohide-delay").isValid());
    EXPECT_FALSE(dock().object("no-bouncing").isValid());
}

TEST_F(NativeDockTest, AToolThatCannotStartOrFailsStopsTheSequenceAndIsReported) {
    struct Case {
        const char* name;
        std::function<void(platform::ProgramTable&)> break_;
        QStringList lastCall;
        QString reported;
    };
    const auto failingWrite = [](platform::ProgramTable& table) {
        auto real = *table.handler(kDefaults);
        table.registerProgram(kDefaults, [real](const platform::ProgramCall& call) {
            platform::RunResult result = real(call);
            if (call.arguments.value(2) == u"autohide-delay" && call.arguments.value(0) == u"write") result.exitStatus = 1;
            return result;
        });
    };
    const Case cases[] = {
        {"a write exits non-zero", failingWrite,
         {kDefaults, "write", "com.apple.dock", "autohide-delay", "-float", "1000.0"}, "exited with status 1"},
        {"killall cannot start", [](platform::ProgramTable& t) { t.unregisterProgram(kKillall); },
         {kDefaults, "write", "com.apple.dock", "no-bouncing", "-bool", "TRUE"}, "could not be started"},
        {"defaults cannot start", [](platform::ProgramTable& t) { t.unregisterProgram(kDefaults); }, {}, "could not be started"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::SimScope scope;
        NativeDockTasks own(scope.platform());
        c.break_(scope.processes().programs());
        const qint64 dockPid = scope.desktop().dock()->pid;
        std::optional<platform::Result<void>> outcome;
        own.hide([&outcome](const platform::Result<void>& r) { outcome = r; });
        scope.exec().runUntilIdle();
        ASSERT_TRUE(outcome.has_value());
        ASSERT_FALSE(*outcome) << "never taken as success";
        EXPECT_TRUE(outcome->error().text.endsWith(c.reported)) << outcome->error().text.toStdString();
        const auto calls = scope.journal().entries(QStringLiteral("processes.launch"));
        if (!c.lastCall.isEmpty()) {
            ASSERT_FALSE(calls.isEmpty());
            QStringList last{*calls.last().fields.value("path").toString()};
            for (const Value& a : calls.last().fields.value("arguments").list()) last << *a.toString();
            EXPECT_EQ(last, c.lastCall) << "nothing runs after the failing tool";  // an unstartable tool leaves no launch
        }
        EXPECT_EQ(scope.desktop().dock()->pid, dockPid) << "the Dock was not restarted";
    }
}

TEST_F(NativeDockTest, TheToolsNeverRunOnTheMainQueue) {
    platform::ProgramTable& table = sim.processes().programs();
    QList<bool> onMain;
    for (const QString& path : {kDefaults, kKillall}) {
        auto real = *table.handler(path);
        table.registerProgram(path, [real, &onMain, this](const platform::ProgramCall& call) {
            onMain << sim.platform().executor().main().isCurrent();
            return real(call);
        });
    }
    settings().set(SettingsKeys::nativeDockDisabled(), true);
    ASSERT_TRUE(*run([&](auto done) { tasks.hideIfDisabled(done); }));
    ASSERT_TRUE(*run([&](auto done) { tasks.setPosition(NativeDockPosition::left, done); }));
    ASSERT_TRUE(*run([&](auto done) { tasks.restore(done); }));
    EXPECT_GT(onMain.size(), 8);
    EXPECT_FALSE(onMain.contains(true));
    EXPECT_EQ(dock().object("orientation"), Value("left"));
}

TEST_F(NativeDockTest, TheLaunchCheckHidesOnlyADockThatIsNotHiddenAlready) {
    EXPECT_EQ(run([&](auto done) { tasks.hideIfDisabled(done); }), std::nullopt) << "the setting is off";
    EXPECT_TRUE(launches().isEmpty());
    settings().set(SettingsKeys::nativeDockDisabled(), true);
    ASSERT_TRUE(*run([&](auto done) { tasks.hideIfDisabled(done); }));
    EXPECT_TRUE(NativeDockPreferences(sim.platform()).isNativeDockHidden());
    sim.journal().clear();
    ASSERT_TRUE(*run([&](auto done) { tasks.hideIfDisabled(done); }));
    EXPECT_EQ(launches(), (QList<QStringList>{kRead + QStringList{"autohide-delay"}}));
}

TEST(NativeDockJudgement, HiddenFromTheDelayAndTheEdgeFromTheOrientation) {
    const std::pair<std::optional<QString>, bool> delays[] = {
        {"1000", true}, {"1000.0", true}, {"2500", true}, {"999", false}, {"999.9", false},
        {"soon", false}, {std::nullopt, false},
    };
    for (const auto& [text, hidden] : delays)
        EXPECT_EQ(NativeDockPreferences::isHiddenDelay(text), hidden) << text.value_or("none").toStdString();
    const std::pair<std::optional<QString>, NativeDockPosition> edges[] = {
        {"left", NativeDockPosition::left},     {"right", NativeDockPosition::right},
        {"bottom", NativeDockPosition::bottom}, {"top", NativeDockPosition::bottom},
        {std::nullopt, NativeDockPosition::bottom},
    };
    for (const auto& [text, edge] : edges) EXPECT_EQ(NativeDockPreferences::positionForOrientation(text), edge);
}

}  // namespace
