#include "DebugLogFixture.h"

#include "VaroMint_Pro/ui/DebugLogExport.h"

#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"

#include <QDir>

namespace {

using varomint::debugLog;
using varomint::exportDebugLog;

class DebugLogExportTest : public varomint::test::DebugLogFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(sim.sandbox() + QStringLiteral("/Users/me/Desktop")));
        destination = sim.sandbox() + QStringLiteral("/Users/me/Desktop/exported.log");
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }

    QList<platform::sim::JournalEntry> alerts() { return sim.journal().entries(QStringLiteral("modal.alert")); }

    QString destination;
};

TEST_F(DebugLogExportTest, HeaderOnlyFileIsExported) {
    launch();  // logging never on in this launch
    sim.modal().answerSavePanel(destination);

    exportDebugLog();

    const auto panels = sim.journal().entries(QStringLiteral("modal.savePanel"));
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels[0].fields.value(QStringLiteral("name")), platform::Value(QStringLiteral("VaroMintPro-Debug.log")));
    EXPECT_EQ(panels[0].fields.value(QStringLiteral("allowedContentTypes")),
              platform::Value(platform::ValueList{QStringLiteral("public.plain-text")}));
    EXPECT_EQ(read(destination), fileBytes());
    EXPECT_EQ(QString::fromUtf8(read(destination)).count(QLatin1Char('\n')), 8);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(DebugLogExportTest, PendingLinesAreFlushedIntoTheCopy) {
    setLogging(true);
    launch();
    debugLog("[Updater] Failed to start", "The feed could not be read.");  // still waiting in the buffer
    sim.modal().answerSavePanel(destination);

    exportDebugLog();

    const QStringList lines = QString::fromUtf8(read(destination)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[8], QStringLiteral("[2025-01-01 00:00:00.000] [Updater] Failed to start - The feed could not be read."));
}

TEST_F(DebugLogExportTest, ExistingDestinationIsReplacedByTheLog) {
    launch();
    write(destination, "an older export that is much longer than a session header, "
                       "so that a partial overwrite would leave some of it behind........................"
                       "...................................................................................");
    sim.modal().answerSavePanel(destination);

    exportDebugLog();

    EXPECT_EQ(read(destination), fileBytes());
}

TEST_F(DebugLogExportTest, CancelledPanelWritesNothing) {
    launch();
    write(destination, "kept");
    sim.modal().cancelSavePanel();

    exportDebugLog();

    EXPECT_EQ(read(destination), QByteArray("kept"));
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(DebugLogExportTest, FailedCopyKeepsTheDestinationAndIsReported) {
    launch();
    write(destination, "kept");
    sim.faults().on(QStringLiteral("fs.writeAtomically")).where({{QStringLiteral("path"), destination}}).fail();
    sim.modal().answerSavePanel(destination);
    sim.modal().answer(1000);

    exportDebugLog();

    EXPECT_EQ(read(destination), QByteArray("kept"));
    const auto shown = alerts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].fields.value(QStringLiteral("message")), platform::Value(QStringLiteral("Could Not Export Debug Log")));
    EXPECT_EQ(shown[0].fields.value(QStringLiteral("style")), platform::Value(0));
}

TEST_F(DebugLogExportTest, MissingFileShowsNoLogsAlert) {
    launch();
    ASSERT_TRUE(QFile::remove(logPath()));  // the system cleaned the temporary folder
    sim.modal().answer(1000);

    exportDebugLog();

    const auto shown = alerts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].fields.value(QStringLiteral("message")), platform::Value(QStringLiteral("No Logs Available")));
    EXPECT_EQ(shown[0].fields.value(QStringLiteral("informative")),
              platform::Value(QStringLiteral("Enable logging and use the app to generate logs.")));
    EXPECT_EQ(shown[0].fields.value(QStringLiteral("style")), platform::Value(1));
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.savePanel")), 0);
}

TEST_F(DebugLogExportTest, WithoutAnInstalledLogThereIsNothingToExport) {
    sim.modal().answer(1000);

    exportDebugLog();

    const auto shown = alerts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].fields.value(QStringLiteral("message")), platform::Value(QStringLiteral("No Logs Available")));
}

}  // namespace
