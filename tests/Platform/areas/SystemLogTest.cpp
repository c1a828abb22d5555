#include "Platform/log/QtSystemLog.h"
#include "Platform/sim/SimSystemLog.h"

#include <QList>
#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

using platform::QtSystemLog;
using platform::SystemLog;
using platform::sim::SimSystemLog;

struct Captured {
    QtMsgType type;
    QString category;
    QString text;
};
QList<Captured>* g_captured = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (g_captured) g_captured->append({type, QString::fromUtf8(context.category), text});
}

// Routes Qt messages into a list while it lives.
class MessageCapture {
public:
    MessageCapture() : previous_(qInstallMessageHandler(captureMessage)) { g_captured = &messages; }
    ~MessageCapture() {
        g_captured = nullptr;
        qInstallMessageHandler(previous_);
    }
    QList<Captured> messages;

private:
    QtMessageHandler previous_;
};

TEST(QtSystemLog, WritesEachLogTypeAtItsLevelUnderTheSubsystemAndCategory) {
    QLoggingCategory::setFilterRules(QStringLiteral("com.quellarix.*=true"));
    const struct {
        int rawType;  // the system's log type number
        QtMsgType expected;
    } cases[] = {
        {0x00, QtWarningMsg},   // default
        {0x01, QtInfoMsg},      // info
        {0x02, QtDebugMsg},     // debug
        {0x10, QtCriticalMsg},  // error
        {0x11, QtCriticalMsg},  // fault
    };
    QtSystemLog log;
    for (const auto& c : cases) {
        MessageCapture capture;
        // Format directives in the text are text, not formats.
        log.log(QStringLiteral("com.quellarix"), QStringLiteral("Quellarix"), SystemLog::Type(c.rawType),
                QStringLiteral("[2024-01-01T00:00:00Z] [WARN] 100% done %s %n | pid=42"));
        ASSERT_EQ(capture.messages.size(), 1) << "type " << c.rawType;
        EXPECT_EQ(capture.messages[0].type, c.expected) << "type " << c.rawType;
        EXPECT_EQ(capture.messages[0].category, QStringLiteral("com.quellarix.Quellarix"));
        EXPECT_EQ(capture.messages[0].text, QStringLiteral("[2024-01-01T00:00:00Z] [WARN] 100% done %s %n | pid=42"));
    }
    QLoggingCategory::setFilterRules(QString());
}

TEST(QtSystemLog, LoggingRulesCanSilenceASubsystem) {
    QLoggingCategory::setFilterRules(QStringLiteral("com.quellarix.*=false"));
    QtSystemLog log;
    MessageCapture capture;
    log.log(QStringLiteral("com.quellarix"), QStringLiteral("Quellarix"), SystemLog::Type::error, QStringLiteral("x"));
    log.log(QStringLiteral("com.other"), QStringLiteral("General"), SystemLog::Type::error, QStringLiteral("y"));
    QLoggingCategory::setFilterRules(QString());
    ASSERT_EQ(capture.messages.size(), 1);
    EXPECT_EQ(capture.messages[0].category, QStringLiteral("com.other.General"));
}

TEST(SimSystemLog, KeepsEveryLineInOrder) {
    SimSystemLog log;
    log.log(QStringLiteral("com.quellarix"), QStringLiteral("Quellarix"), SystemLog::Type::debug, QStringLiteral("one"));
    log.log(QStringLiteral("com.quellarix"), QStringLiteral("Quellarix"), SystemLog::Type::error, QStringLiteral("two"));
    const QList<SimSystemLog::Line> expected{
        {QStringLiteral("com.quellarix"), QStringLiteral("Quellarix"), SystemLog::Type::debug, QStringLiteral("one")},
        {QStringLiteral("com.quellarix"), QStringLiteral("Quellarix"), SystemLog::Type::error, QStringLiteral("two")},
    };
    EXPECT_EQ(log.lines(), expected);
    log.clear();
    EXPECT_TRUE(log.lines().isEmpty());
}

}  // namespace
