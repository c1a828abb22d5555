#include "DebugLogFixture.h"

#include "VaroMint_Pro/app/LibraryLogForwarding.h"

#include "Quellarix/system/Logger.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Platform/sim/SimSystemLog.h"

#include <QTimeZone>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using varomint::debugLog;
using varomint::forwardLibraryLogLine;

class DebugLogTest : public varomint::test::DebugLogFixture {};

void logNumbered(int from, int to) {
    for (int i = from; i <= to; ++i) debugLog(QStringLiteral("[Test] line %1").arg(i));
}

// Time stamps aside: "[Test] line 3" for "[2025-01-01 00:00:00.000] [Test] line 3".
QStringList withoutStamps(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) out << line.mid(line.indexOf(QLatin1String("] ")) + 2);
    return out;
}

QStringList expectedNumbered(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << QStringLiteral("[Test] line %1").arg(i);
    return out;
}

TEST_F(DebugLogTest, SessionHeaderDescribesTheLaunch) {
    sim.bundles().setMainBundle(platform::Bundle(QStringLiteral("/Applications/VaroMintPro.app"),
                                                 {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.4.1")},
                                                  {QStringLiteral("CFBundleVersion"), QStringLiteral("311")}}));
    sim.processInfo().setSysctlString(QStringLiteral("hw.model"), QStringLiteral("Mac15,3"));
    sim.processInfo().setSysctlString(QStringLiteral("machdep.cpu.brand_string"), QStringLiteral("Apple M3"));
    sim.clock().setTimeZone(QTimeZone("Asia/Tokyo"));
    sim.clock().advance(1234ms);
    setLogging(true);

    launch();

    const QStringList expected{
        QStringLiteral("====================================="),
        QStringLiteral("VaroMintPro Session Start"),
        QStringLiteral("Version: 2.4.1 (311)"),
        QStringLiteral("macOS: ") + sim.platform().processInfo().operatingSystemVersionString(),
        QStringLiteral("Hardware: Mac15,3, Apple M3, %1 GB RAM, %2 cores")
            .arg(double(sim.platform().processInfo().physicalMemory()) / 1073741824.0, 0, 'f', 1)
            .arg(sim.platform().processInfo().processorCount()),
        QStringLiteral("Date: 2025-01-01 09:00:01.234"),
        QStringLiteral("Debug logging: enabled"),
        QStringLiteral("====================================="),
    };
    EXPECT_EQ(fileLines(), expected);
}

TEST_F(DebugLogTest, SessionHeaderWritesUnreadableValuesAsUnknown) {
    // A version that is a number, not text, is as unknown as a missing one.
    sim.bundles().setMainBundle(platform::Bundle(QStringLiteral("/Applications/VaroMintPro.app"),
                                                 {{QStringLiteral("CFBundleShortVersionString"), 2}}));
    sim.processInfo().setSysctlString(QStringLiteral("hw.model"), std::nullopt);
    sim.processInfo().setSysctlString(QStringLiteral("machdep.cpu.brand_string"), std::nullopt);

    launch();

    const QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[2], QStringLiteral("Version: Unknown (Unknown)"));
    EXPECT_TRUE(lines[4].startsWith(QLatin1String("Hardware: Unknown, Unknown, "))) << lines[4].toStdString();
    EXPECT_EQ(lines[6], QStringLiteral("Debug logging: disabled"));
}

TEST_F(DebugLogTest, LinesAreStampedInTheUsersTimeZoneWhenTheQueueFormatsThem) {
    sim.clock().setTimeZone(QTimeZone("America/New_York"));
    setLogging(true);
    launch();

    sim.clock().advance(250ms);
    debugLog(u"[Screen] init", u"screens=2");
    debugLog("[Panel] hide");
    debugLog("[Switcher] cycle", "");
    sim.clock().advance(5ms);  // the queue runs later than the calls: its time counts
    sim.exec().advance(100ms);

    EXPECT_EQ(loggedLines(), (QStringList{
                                 QStringLiteral("[2024-12-31 19:00:00.255] [Screen] init - screens=2"),
                                 QStringLiteral("[2024-12-31 19:00:00.255] [Panel] hide"),
                                 QStringLiteral("[2024-12-31 19:00:00.255] [Switcher] cycle - "),
                             }));
}

TEST_F(DebugLogTest, LibraryLinesCarryTheLevelInTheTag) {
    setLogging(true);
    launch();

    forwardLibraryLogLine(QStringLiteral("WARN"), QStringLiteral("AX call failed"), QStringLiteral("pid=412"));
    forwardLibraryLogLine(QStringLiteral("DEBUG"), QStringLiteral("Tracking started"), std::nullopt);
    sim.exec().advance(100ms);

    EXPECT_EQ(loggedLines(), (QStringList{
                                 QStringLiteral("[2025-01-01 00:00:00.000] [Quellarix:WARN] AX call failed - pid=412"),
                                 QStringLiteral("[2025-01-01 00:00:00.000] [Quellarix:DEBUG] Tracking started"),
                             }));
}

TEST_F(DebugLogTest, LibraryLoggerLinesReachTheFileWhenBothSwitchesAreOn) {
    using quellarix::Logger;
    setLogging(true);
    launch();
    varomint::installLibraryLogForwarding();

    Logger::warning(QStringLiteral("before the library is switched on"));
    Logger::setEnabled(true);
    Logger::warning(QStringLiteral("Badge poll failed"), QStringLiteral("pid=290"));
    Logger::error(QStringLiteral("Capture failed"));
    setLogging(false);
    Logger::info(QStringLiteral("while the debug log is off"));
    Logger::setEnabled(false);
    Logger::setHandler({});
    sim.exec().advance(100ms);

    EXPECT_EQ(loggedLines(), (QStringList{
                                 QStringLiteral("[2025-01-01 00:00:00.000] [Quellarix:WARN] Badge poll failed - pid=290"),
                                 QStringLiteral("[2025-01-01 00:00:00.000] [Quellarix:ERROR] Capture failed"),
                             }));
    EXPECT_TRUE(sim.systemLog().lines().isEmpty());
}

TEST_F(DebugLogTest, BurstIsWrittenTogetherAfterTheLastLine) {
    setLogging(true);
    launch();

    logNumbered(1, 199);
    sim.exec().advance(99ms);
    EXPECT_TRUE(loggedLines().isEmpty());
    sim.exec().advance(1ms);
    EXPECT_EQ(withoutStamps(loggedLines()), expectedNumbered(1, 199));
}

TEST_F(DebugLogTest, TwoHundredthLineWritesAllAtOnce) {
    setLogging(true);
    launch();

    logNumbered(1, 200);
    sim.exec().runUntilIdle();  // no time passes
    EXPECT_EQ(withoutStamps(loggedLines()), expectedNumbered(1, 200));

    logNumbered(201, 201);
    sim.exec().runUntilIdle();
    EXPECT_EQ(loggedLines().size(), 200);
    sim.exec().advance(100ms);
    EXPECT_EQ(withoutStamps(loggedLines()), expectedNumbered(1, 201));
}

TEST_F(DebugLogTest, EachLinePushesTheTimedFlushBack) {
    setLogging(true);
    launch();

    debugLog("[Test] line 1");
    sim.exec().advance(60ms);
    debugLog("[Test] line 2");
    sim.exec().advance(60ms);  // 120 ms after the first line, 60 ms after the last
    EXPECT_TRUE(loggedLines().isEmpty());
    sim.exec().advance(40ms);
    EXPECT_EQ(withoutStamps(loggedLines()), expectedNumbered(1, 2));
}

TEST_F(DebugLogTest, LoggingOffThenOnAppendsAfterEarlierLines) {
    setLogging(true);
    launch();
    debugLog("[Test] line 1");
    sim.exec().advance(100ms);

    setLogging(false);
    debugLog("[Test] lost while off");
    sim.exec().advance(100ms);

    setLogging(true);
    debugLog("[Test] line 2");
    sim.exec().advance(100ms);

    EXPECT_EQ(withoutStamps(loggedLines()), expectedNumbered(1, 2));
    EXPECT_EQ(fileLines().at(6), QStringLiteral("Debug logging: enabled"));
}

TEST_F(DebugLogTest, NothingIsLoggedWhileOffButTheSessionStillBegins) {
    launch();
    debugLog("[Test] ignored");
    forwardLibraryLogLine(QStringLiteral("ERROR"), QStringLiteral("ignored"), std::nullopt);
    sim.exec().advance(1s);

    EXPECT_EQ(fileLines().size(), 8);
    EXPECT_EQ(fileLines().at(6), QStringLiteral("Debug logging: disabled"));
}

// Each launch's file is kept: the one before as the rotated copy, older ones dropped.
TEST_F(DebugLogTest, EachLaunchKeepsThePreviousSessionAsOneRotatedCopy) {
    setLogging(true);
    const QString previous = logPath().replace(QStringLiteral("Debug.log"), QStringLiteral("Debug.previous.log"));
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    for (const QString& launchName : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}) {
        launch();
        debugLog(QStringLiteral("[Test] %1 launch").arg(launchName));
        sim.exec().advance(100ms);
    }

    EXPECT_EQ(withoutStamps(loggedLines()), QStringList{QStringLiteral("[Test] third launch")});
    const QString rotated = read(previous);
    EXPECT_TRUE(rotated.contains(QStringLiteral("VaroMintPro Session Start")));
    EXPECT_TRUE(rotated.contains(QStringLiteral("[Test] second launch")));
    EXPECT_FALSE(rotated.contains(QStringLiteral("[Test] first launch")));
}

// A start that hands over to a running instance never begins a session: whatever it logs,
// the running instance's file stays as it was, and no rotated copy appears.
TEST_F(DebugLogTest, ALaunchWhoseSessionNeverBeginsLeavesTheFilesAlone) {
    setLogging(true);
    launch();
    debugLog("[Test] running instance");
    sim.exec().advance(100ms);
    const QByteArray before = fileBytes();
    ASSERT_FALSE(before.isEmpty());

    log.reset();  // the running instance's log object is not ours; only its file is shared
    log = std::make_unique<varomint::DebugLog>(sim.platform());
    log->install();
    varomint::startDebugModeObservation(*log);
    debugLog("[Test] handing over");
    sim.exec().advance(1s);
    log->flushAndSync();

    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(QFile::exists(logPath().replace(QStringLiteral("Debug.log"), QStringLiteral("Debug.previous.log"))));
}

TEST_F(DebugLogTest, LinesLoggedBeforeTheSessionBeginsAreWrittenAfterItsHeader) {
    setLogging(true);
    log = std::make_unique<varomint::DebugLog>(sim.platform());
    log->install();
    varomint::startDebugModeObservation(*log);
    logNumbered(1, 2);
    sim.exec().advance(1s);
    ASSERT_FALSE(QFile::exists(logPath()));

    log->beginSession();
    sim.exec().advance(100ms);

    EXPECT_EQ(fileLines().at(1), QStringLiteral("VaroMintPro Session Start"));
    EXPECT_EQ(withoutStamps(loggedLines()), expectedNumbered(1, 2));
}

TEST_F(DebugLogTest, LinesLoggedBeforeTheSessionBeginsFollowTheHeader) {
    setLogging(true);
    log = std::make_unique<varomint::DebugLog>(sim.platform());
    log->install();
    varomint::startDebugModeObservation(*log);
    log->beginSession();
    debugLog("[Test] line 1");  // queued behind the header, before the queue ran at all
    sim.exec().advance(100ms);

    EXPECT_EQ(fileLines().at(1), QStringLiteral("VaroMintPro Session Start"));
    EXPECT_EQ(withoutStamps(loggedLines()), expectedNumbered(1, 1));
}

TEST_F(DebugLogTest, UninstalledLogReceivesNothing) {
    setLogging(true);
    launch();
    log->uninstall();
    debugLog("[Test] nobody listens");
    sim.exec().advance(100ms);
    EXPECT_TRUE(loggedLines().isEmpty());

    log->install();
    debugLog("[Test] line 1");
    sim.exec().advance(100ms);
    EXPECT_EQ(withoutStamps(loggedLines()), expectedNumbered(1, 1));
}

TEST_F(DebugLogTest, UnwritableBatchIsDroppedAndTheNextFlushTriesAgain) {
    setLogging(true);
    sim.faults().on(QStringLiteral("fs.openForAppend")).fail().times(2);  // the header's and one flush's
    launch();
    ASSERT_TRUE(fileLines().isEmpty());

    debugLog("[Test] lost");
    sim.exec().advance(100ms);
    debugLog("[Test] line 1");
    sim.exec().advance(100ms);

    EXPECT_EQ(withoutStamps(fileLines()), expectedNumbered(1, 1));
}

TEST_F(DebugLogTest, FlushAndSyncWritesWithoutWaiting) {
    setLogging(true);
    launch();
    debugLog("[Test] line 1");
    log->flushAndSync();
    EXPECT_EQ(withoutStamps(loggedLines()), expectedNumbered(1, 1));
}

}  // namespace
