#include "Platform/process/RealProcessInfo.h"
#include "Platform/sim/SimProcessInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

#include <unistd.h>

namespace {

using platform::RealProcessInfo;
using platform::sim::SimProcessInfo;

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(RealProcessInfo, DescribesThisProcessAndMachinePlausibly) {
    RealProcessInfo info;
    EXPECT_EQ(info.processIdentifier(), qint64(::getpid()));
    EXPECT_TRUE(info.exists(info.processIdentifier()));
    EXPECT_EQ(info.executablePath(info.processIdentifier()),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    EXPECT_GT(info.physicalMemory(), quint64(64) * 1024 * 1024);
    EXPECT_GE(info.processorCount(), 1);
    EXPECT_FALSE(info.operatingSystemVersionString().isEmpty());
    EXPECT_EQ(info.operatingSystemName(), QStringLiteral("Linux"));  // never the simulated desktop's "macOS"
}

TEST(RealProcessInfo, NoProcessBehindAnEndedOrInvalidIdentifier) {
    RealProcessInfo info;
    QProcess child;
    child.start(QStringLiteral("/bin/true"), {});
    ASSERT_TRUE(child.waitForFinished(10000));
    const qint64 endedPid = child.processId();  // reaped by QProcess
    for (const qint64 pid : {endedPid, qint64(0), qint64(-1), qint64(1) << 40}) {
        EXPECT_FALSE(info.exists(pid)) << pid;
        EXPECT_EQ(info.executablePath(pid), std::nullopt) << pid;
    }
}

// A process's start tells it from a later one given the same pid: setting the wall clock moves
// the boot time /proc/stat reports, but not the start of a process already seen.
TEST(RealProcessInfo, ProcessStartIsBootTimePlusItsTicksAndStaysWhenTheClockIsSet) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    ASSERT_GT(ticksPerSecond, 0);
    // Started 12.5 s after boot; fields after the command: state, parent, ..., [19] the start.
    QByteArray fields = "S 77";
    for (int i = 2; i < 19; ++i) fields += " 0";
    fields += ' ' + QByteArray::number(qint64(ticksPerSecond) * 25 / 2) + " 0 0\n";
    writeFile(root.filePath(QStringLiteral("proc/4242/stat")), "4242 (a (b) c) " + fields);
    writeFile(root.filePath(QStringLiteral("proc/stat")), "cpu  1 2 3\nbtime 1700000000\nprocesses 9\n");
    RealProcessInfo info(root.filePath(QStringLiteral("proc")), root.filePath(QStringLiteral("sys")));

    const auto first = info.processRecord(4242);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->parentPid, 77);
    EXPECT_EQ(first->startSeconds, 1700000012);
    EXPECT_EQ(first->startMicroseconds, 500000);

    writeFile(root.filePath(QStringLiteral("proc/stat")), "cpu  1 2 3\nbtime 1700003600\nprocesses 9\n");
    const auto later = info.processRecord(4242);
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(later->startSeconds, first->startSeconds);
    EXPECT_EQ(later->startMicroseconds, first->startMicroseconds);
}

// A process's files are read whole however long they are, and its executable is the link's
// own target, whether or not anything lies there now.
TEST(RealProcessInfo, ArgumentsOfAnyLengthAndTheExecutableComeFromTheProcessFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QByteArray cmdline;
    for (int i = 0; i < 3000; ++i) cmdline += "argument-" + QByteArray::number(i) + '\0';
    ASSERT_GT(cmdline.size(), 4 * 4096);
    writeFile(root.filePath(QStringLiteral("proc/4242/cmdline")), cmdline);
    ASSERT_TRUE(QFile::link(QStringLiteral("/opt/Some App/bin/some-app"), root.filePath(QStringLiteral("proc/4242/exe"))));
    RealProcessInfo info(root.filePath(QStringLiteral("proc")), root.filePath(QStringLiteral("sys")));

    EXPECT_EQ(info.executablePath(4242), QStringLiteral("/opt/Some App/bin/some-app"));
    EXPECT_EQ(info.executablePath(4243), std::nullopt);
    const std::optional<QByteArray> area = info.argumentArea(4242);
    ASSERT_TRUE(area.has_value());
    qint32 count = 0;
    std::memcpy(&count, area->constData(), sizeof count);
    EXPECT_EQ(count, 3000);
    EXPECT_EQ(area->mid(sizeof count, 26), QByteArray("/opt/Some App/bin/some-app"));
    EXPECT_TRUE(area->endsWith(QByteArray("argument-2999") + '\0'));
}

TEST(RealProcessInfo, EnvironmentTellsUnsetFromEmpty) {
    RealProcessInfo info;
    qunsetenv("VAROMINT_AREAS_TEST_VARIABLE");
    EXPECT_EQ(info.environment(QStringLiteral("VAROMINT_AREAS_TEST_VARIABLE")), std::nullopt);
    qputenv("VAROMINT_AREAS_TEST_VARIABLE", "");
    EXPECT_EQ(info.environment(QStringLiteral("VAROMINT_AREAS_TEST_VARIABLE")), QString());
    qputenv("VAROMINT_AREAS_TEST_VARIABLE", "/tmp/a b.xctestconfiguration");
    EXPECT_EQ(info.environment(QStringLiteral("VAROMINT_AREAS_TEST_VARIABLE")), QStringLiteral("/tmp/a b.xctestconfiguration"));
    qunsetenv("VAROMINT_AREAS_TEST_VARIABLE");
}

TEST(RealProcessInfo, SysctlValuesComeFromProcAndSys) {
    const struct {
        const char* what;
        QList<std::pair<QString, QByteArray>> files;  // relative to the fake root
        std::optional<QString> model;
        std::optional<QString> brand;
    } cases[] = {
        {"nothing readable", {}, std::nullopt, std::nullopt},
        {"dmi and cpuinfo",
         {{"sys/devices/virtual/dmi/id/product_name", "  ThinkPad X1 Carbon Gen 9 \n"},
          {"proc/cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7-1165G7 @ 2.80GHz\n"
                           "processor\t: 1\nmodel name\t: Second CPU\n"}},
         QStringLiteral("ThinkPad X1 Carbon Gen 9"), QStringLiteral("Intel(R) Core(TM) i7-1165G7 @ 2.80GHz")},
        {"device tree model up to its zero byte, cpuinfo without model name",
         {{"proc/device-tree/model", QByteArray("Raspberry Pi 4 Model B Rev 1.4\0junk", 35)},
          {"proc/cpuinfo", "processor\t: 0\nBogoMIPS\t: 108.00\n"}},
         QStringLiteral("Raspberry Pi 4 Model B Rev 1.4"), std::nullopt},
        {"empty values are none",
         {{"sys/devices/virtual/dmi/id/product_name", "\n"}, {"proc/cpuinfo", "model name\t: \n"}},
         std::nullopt, std::nullopt},
        {"an empty dmi name falls back to the device tree",
         {{"sys/devices/virtual/dmi/id/product_name", " \n"}, {"proc/device-tree/model", QByteArray("Board\0", 6)}},
         QStringLiteral("Board"), std::nullopt},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const auto& [path, bytes] : c.files) writeFile(root.filePath(path), bytes);
        RealProcessInfo info(root.filePath(QStringLiteral("proc")), root.filePath(QStringLiteral("sys")));
        EXPECT_EQ(info.sysctlString(QStringLiteral("hw.model")), c.model) << c.what;
        EXPECT_EQ(info.sysctlString(QStringLiteral("machdep.cpu.brand_string")), c.brand) << c.what;
        EXPECT_EQ(info.sysctlString(QStringLiteral("kern.osversion")), std::nullopt) << c.what;
    }
}

TEST(SimProcessInfo, AnswersFromItsValues) {
    SimProcessInfo::Values values;
    values.pid = 501;
    values.executablePath = QStringLiteral("/Applications/VaroMintPro.app/Contents/MacOS/VaroMintPro");
    values.environment = {{QStringLiteral("HOME"), QStringLiteral("/Users/me")}};
    values.sysctl = {{QStringLiteral("hw.model"), QStringLiteral("Mac14,2")}, {QStringLiteral("machdep.cpu.brand_string"), {}}};
    values.operatingSystemVersion = QStringLiteral("Version 14.5 (Build 23F79)");
    values.physicalMemory = 17179869184;
    values.processorCount = 8;
    values.processes = {{612, QStringLiteral("/System/Library/CoreServices/Dock.app/Contents/MacOS/Dock")}};
    SimProcessInfo info(values);

    EXPECT_EQ(info.processIdentifier(), 501);
    EXPECT_TRUE(info.exists(501));
    EXPECT_TRUE(info.exists(612));
    EXPECT_FALSE(info.exists(613));
    EXPECT_EQ(info.executablePath(612), QStringLiteral("/System/Library/CoreServices/Dock.app/Contents/MacOS/Dock"));
    EXPECT_EQ(info.executablePath(501), values.executablePath);
    EXPECT_EQ(info.sysctlString(QStringLiteral("hw.model")), QStringLiteral("Mac14,2"));
    EXPECT_EQ(info.sysctlString(QStringLiteral("machdep.cpu.brand_string")), std::nullopt);  // empty is none
    EXPECT_EQ(info.operatingSystemVersionString(), QStringLiteral("Version 14.5 (Build 23F79)"));
    EXPECT_EQ(info.physicalMemory(), quint64(17179869184));
    EXPECT_EQ(info.processorCount(), 8);

    EXPECT_EQ(info.environment(QStringLiteral("XCTestConfigurationFilePath")), std::nullopt);
    info.setEnvironment(QStringLiteral("XCTestConfigurationFilePath"), QString());
    EXPECT_EQ(info.environment(QStringLiteral("XCTestConfigurationFilePath")), QString());
    info.setEnvironment(QStringLiteral("XCTestConfigurationFilePath"), std::nullopt);
    EXPECT_EQ(info.environment(QStringLiteral("XCTestConfigurationFilePath")), std::nullopt);

    info.setProcess(612, std::nullopt);
    EXPECT_FALSE(info.exists(612));
}

}  // namespace
