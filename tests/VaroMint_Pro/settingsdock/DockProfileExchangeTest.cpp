#include "fixtures/dock/ProfilesOnFirstUse.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/dock/DockProfileExchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace settingsdock_test {
namespace {

using varomint::DockProfile;
using varomint::DockProfileExchange;
using Style = platform::Alert::Style;

class DockProfileExchangeTest : public ::testing::Test {
protected:
    varomint::DockProfileManager& store() { return dockProfiles(); }
    DockProfileExchange exchange() { return DockProfileExchange(store(), sim.platform()); }
    QString file(const char* name) const { return sim.sandbox() + QLatin1Char('/') + QString::fromUtf8(name); }
    QStringList names() {
        QStringList out;
        for (const DockProfile& p : store().profiles()) out << p.name;
        return out;
    }
    struct Shown {
        QString message;
        QString informative;
        int style = -1;
    };
    QList<Shown> alerts() {
        QList<Shown> out;
        for (const auto& e : sim.journal().entries(QStringLiteral("modal.alert")))
            out.append({e.fields.value("message").toString().value_or(QString()),
                         e.fields.value("informative").toString().value_or(QString()),
                         int(e.fields.value("style").toInteger().value_or(-1))});
        return out;
    }
    void write(const QString& path, const QByteArray& data) {
        ASSERT_TRUE(sim.platform().fileSystem().writeAtomically(path, data));
    }
    QByteArray exportedEnvelope(int formatVersion) {
        QJsonObject root = QJsonDocument::fromJson(*store().transfer().exportProfiles()).object();
        root.insert("formatVersion", formatVersion);
        root.insert("appVersion", "0.9");
        return QJsonDocument(root).toJson();
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
};

TEST_F(DockProfileExchangeTest, ImportMessagesCountAddedAndSkippedAndWarnOfAnotherVersion) {
    using Result = varomint::DockProfileTransfer::ImportResult;
    const auto result = [](qsizetype count, qsizetype skipped, bool mismatch, std::optional<QString> version) {
        Result r;
        r.count = count;
        r.skipped = skipped;
        r.versionMismatch = mismatch;
        r.exportedAppVersion = std::move(version);
        return r;
    };
    struct Case {
        Result result;
        QString text;
        Style style;
    };
    const QList<Case> cases{
        {result(2, 0, false, std::nullopt), "Imported 2 dock profile(s).", Style::informational},
        {result(0, 3, false, std::nullopt), "Imported 0 dock profile(s). Skipped 3 already existing.",
         Style::informational},
        {result(1, 0, true, QStringLiteral("2.1")),
         "Imported 1 dock profile(s).\nThis file was exported from v2.1 and may contain incomplete data.", Style::warning},
        // Without a version to name the sentence is left out, the warning stays.
        {result(1, 0, true, std::nullopt), "Imported 1 dock profile(s).", Style::warning},
    };
    for (const Case& c : cases) {
        const platform::Alert alert = DockProfileExchange::importSucceeded(c.result);
        EXPECT_EQ(alert.messageText, "Import Complete");
        EXPECT_EQ(alert.informativeText, c.text);
        EXPECT_EQ(alert.style, c.style);
    }
}

TEST_F(DockProfileExchangeTest, AnExportImportedIntoTheSameHomeAddsNothingAndSaysWhy) {
    store().profileEdits().createProfile("Work", {});
    store().profileEdits().createProfile("Play", {});
    sim.modal().answerSavePanel(file("profiles.json"));
    sim.modal().answer(1000);
    exchange().exportDockProfiles();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_EQ(alerts()[0].message, "Export Successful");
    EXPECT_EQ(alerts()[0].informative,
              "Dock profiles exported to profiles.json. Note: exports may not be compatible with future versions.");
    const auto saved = sim.journal().entries(QStringLiteral("modal.savePanel"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].fields.value("name").toString().value_or(QString()), "VaroMintPro-DockProfiles.json");

    sim.modal().answerOpenPanel({file("profiles.json")});
    sim.modal().answer(1000);
    exchange().importDockProfiles();
    sim.exec().runUntilIdle();
    ASSERT_EQ(alerts().size(), 2);
    EXPECT_EQ(alerts()[1].informative, "Imported 0 dock profile(s). Skipped 2 already existing.");
    EXPECT_EQ(names(), (QStringList{"Default", "Work", "Play"}));
}

TEST_F(DockProfileExchangeTest, AFailedImportChangesNothingAndSaysWhy) {
    store().profileEdits().createProfile("Work", {});
    const QList<DockProfile> before = store().profiles();
    write(file("other.json"), R"({"name": "not a profile export"})");
    write(file("garbage.json"), "\x01\x02 not json");
    struct Case {
        const char* name;
        QString path;
    };
    for (const Case& c : QList<Case>{{"other JSON", file("other.json")},
                                     {"not JSON", file("garbage.json")},
                                     {"missing", file("nowhere.json")},
                                     {"a folder", sim.sandbox()}}) {
        SCOPED_TRACE(c.name);
        sim.journal().clear();
        sim.modal().answer(1000);
        exchange().importFile(c.path);
        ASSERT_EQ(alerts().size(), 1);
        EXPECT_EQ(alerts()[0].message, "Import Failed");
        EXPECT_FALSE(alerts()[0].informative.isEmpty());
        EXPECT_EQ(alerts()[0].style, int(Style::warning));
        EXPECT_EQ(store().profiles(), before);
    }
}

TEST_F(DockProfileExchangeTest, AnotherFormatVersionIsStillImportedWithAWarning) {
    store().profileEdits().createProfile("Work", {});
    const QByteArray data = exportedEnvelope(2);
    store().setProfiles({store().profiles().first()});
    write(file("v2.json"), data);
    sim.modal().answer(1000);
    exchange().importFile(file("v2.json"));
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_EQ(alerts()[0].informative,
              "Imported 1 dock profile(s).\nThis file was exported from v0.9 and may contain incomplete data.");
    EXPECT_EQ(alerts()[0].style, int(Style::warning));
    EXPECT_EQ(names(), (QStringList{"Default", "Work"}));
}

TEST_F(DockProfileExchangeTest, CancelledPanelsSayNothingAndAFailedWriteKeepsTheOldFile) {
    sim.modal().cancelSavePanel();
    exchange().exportDockProfiles();
    sim.modal().cancelOpenPanel();
    exchange().importDockProfiles();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(alerts().isEmpty());

    // Into a folder that is not there: the write fails and is reported.
    sim.modal().answerSavePanel(file("missing/profiles.json"));
    sim.modal().answer(1000);
    exchange().exportDockProfiles();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_EQ(alerts()[0].message, "Export Failed");
    EXPECT_FALSE(sim.platform().fileSystem().exists(file("missing/profiles.json")));
}

}  // namespace
}  // namespace settingsdock_test
