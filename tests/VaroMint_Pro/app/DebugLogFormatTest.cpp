#include "VaroMint_Pro/core/DebugLogFormat.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using varomint::DebugLogFormat;

QDateTime at(int hour, int minute, int second, int ms) {
    return QDateTime(QDate(2025, 3, 14), QTime(hour, minute, second, ms), QTimeZone("Europe/Berlin"));
}

TEST(DebugLogFormat, LineIsStampTagAndOptionalMessage) {
    struct Case {
        std::optional<QString> message;
        const char* line;
    };
    const Case cases[] = {
        {QStringLiteral("screens=2"), "[2025-03-14 09:05:07.042] [Screen] init - screens=2"},
        {std::nullopt, "[2025-03-14 09:05:07.042] [Screen] init"},
        {QString(), "[2025-03-14 09:05:07.042] [Screen] init - "},
        // Outside text cannot start a line of its own.
        {QStringLiteral("file=a\n[2025-03-14 09:05:07.043] [Fake] line"),
         "[2025-03-14 09:05:07.042] [Screen] init - file=a\\n[2025-03-14 09:05:07.043] [Fake] line"},
        {QStringLiteral("a\rb\tc") + QChar(0x2028) + QChar(0x1b), "[2025-03-14 09:05:07.042] [Screen] init - a\\rb\tc\\u2028\\u001b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(DebugLogFormat::line(at(9, 5, 7, 42), QStringLiteral("[Screen] init"), c.message),
                  QString::fromUtf8(c.line));
    }
}

TEST(DebugLogFormat, HeaderHasEightLines) {
    DebugLogFormat::SessionInfo info;
    info.shortVersion = QStringLiteral("2.4.1");
    info.bundleVersion = QStringLiteral("311");
    info.osName = QStringLiteral("macOS");
    info.osVersion = QStringLiteral("Version 15.3.1 (Build 24D70)");
    info.hardwareModel = QStringLiteral("Mac15,3");
    info.cpuBrand = QStringLiteral("Apple M3");
    info.physicalMemoryBytes = 17179869184ull;
    info.processorCount = 8;
    info.date = at(23, 59, 58, 999);
    info.loggingEnabled = true;

    EXPECT_EQ(DebugLogFormat::header(info), QStringLiteral("=====================================\n"
                                                           "VaroMintPro Session Start\n"
                                                           "Version: 2.4.1 (311)\n"
                                                           "macOS: Version 15.3.1 (Build 24D70)\n"
                                                           "Hardware: Mac15,3, Apple M3, 16.0 GB RAM, 8 cores\n"
                                                           "Date: 2025-03-14 23:59:58.999\n"
                                                           "Debug logging: enabled\n"
                                                           "=====================================\n"));
}

TEST(DebugLogFormat, HeaderWritesMissingValuesAsUnknown) {
    DebugLogFormat::SessionInfo info;
    info.osName = QStringLiteral("Linux");
    info.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm), kernel 6.1.0");
    info.physicalMemoryBytes = 3758096384ull;  // 3.5 GiB
    info.processorCount = 2;
    info.date = at(0, 0, 0, 0);

    const QStringList lines = DebugLogFormat::header(info).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 9);  // eight lines, each ended by a line feed
    EXPECT_EQ(lines[2], QStringLiteral("Version: Unknown (Unknown)"));
    EXPECT_EQ(lines[3], QStringLiteral("Linux: Debian GNU/Linux 12 (bookworm), kernel 6.1.0"));
    EXPECT_EQ(lines[4], QStringLiteral("Hardware: Unknown, Unknown, 3.5 GB RAM, 2 cores"));
    EXPECT_EQ(lines[5], QStringLiteral("Date: 2025-03-14 00:00:00.000"));
    EXPECT_EQ(lines[6], QStringLiteral("Debug logging: disabled"));
    EXPECT_EQ(lines[8], QString());
}

TEST(DebugLogFormat, MemoryIsGibibytesWithOneDecimal) {
    struct Case {
        quint64 bytes;
        const char* shown;
    };
    const Case cases[] = {
        {1073741824ull, "1.0"},
        {1000000000ull, "0.9"},  // decimal gigabytes are not gibibytes
        {8536842240ull, "8.0"},  // 7.95 GiB rounds up
        {0, "0.0"},
    };
    for (const Case& c : cases) {
        DebugLogFormat::SessionInfo info;
        info.physicalMemoryBytes = c.bytes;
        info.processorCount = 4;
        const QString hardware = DebugLogFormat::header(info).split(QLatin1Char('\n')).at(4);
        EXPECT_EQ(hardware, QStringLiteral("Hardware: Unknown, Unknown, %1 GB RAM, 4 cores").arg(QLatin1String(c.shown)));
    }
}

}  // namespace
