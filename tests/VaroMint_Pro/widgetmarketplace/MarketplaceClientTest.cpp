#include "MarketplaceFixture.h"

#include "Platform/sim/Journal.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

namespace {

using namespace marketplace_test;
using varomint::MarketplaceWidgetEntry;
namespace keys = varomint::SettingsKeys;

MarketplaceWidgetEntry listed(QString id, QString sha, std::optional<QString> source = {},
                              std::optional<qint64> requires_ = {}) {
    MarketplaceWidgetEntry e;
    e.id = std::move(id);
    e.name = e.author = e.description = e.iconSymbol = QStringLiteral("x");
    e.bundleFilename = e.id + QStringLiteral(".bundle.zip");
    e.sha256 = std::move(sha);
    e.sourceHash = std::move(source);
    e.requiresFeatureLevel = requires_;
    return e;
}

using ClientTest = MarketplaceTest;

TEST_F(ClientTest, FetchesTheManifestFreshAndReturnsItsEntriesInOrder) {
    publish({listed("b", "1"), listed("a", "2")});

    const auto entries = runTask(sim, marketplace().fetchManifest());

    ASSERT_TRUE(entries && *entries) << (entries && !*entries ? (*entries).error().text.toStdString() : "");
    ASSERT_EQ((*entries)->size(), 2);
    EXPECT_EQ((*entries)->at(0).id, "b");
    EXPECT_EQ((*entries)->at(1).id, "a");
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path, "manifest.json");
    EXPECT_EQ(server.requests()[0].headers.value("cache-control"), "no-cache");
    EXPECT_EQ(marketplaceLines(),
              QStringList({"[Marketplace] Fetching manifest - " + server.url("manifest.json").toString(),
                           "[Marketplace] Manifest loaded - 2 widget(s)"}));
}

TEST_F(ClientTest, DecodesWhateverBodyAnErrorStatusBrings) {
    publish({listed("a", "1")}, 500);
    const auto fromErrorPage = runTask(sim, marketplace().fetchManifest());
    ASSERT_TRUE(fromErrorPage && *fromErrorPage);
    EXPECT_EQ((*fromErrorPage)->size(), 1);

    server.serve("manifest.json", "not found", 404);
    const auto notAManifest = runTask(sim, marketplace().fetchManifest());
    ASSERT_TRUE(notAManifest && !*notAManifest);
    EXPECT_EQ((*notAManifest).error().domain, varomint::kManifestErrorDomain);
}

struct UpdateCase {
    const char* name;
    QMap<QString, QString> installed;
    QList<MarketplaceWidgetEntry> manifest;
    QSet<QString> expected;
    friend void PrintTo(const UpdateCase& c, std::ostream* out) { *out << c.name; }
};

class UpdateDetection : public MarketplaceTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateDetection, ReplacesTheSetOfWidgetsWithNewerBuilds) {
    defaults().set(keys::installedMarketplaceWidgetHashes(), GetParam().installed);
    defaults().set(keys::marketplaceWidgetIdsWithUpdates(), QSet<QString>{"stale"});
    publish(GetParam().manifest);

    const auto checked = runTask(sim, marketplace().checkForUpdates());

    ASSERT_TRUE(checked && *checked);
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetIdsWithUpdates()), GetParam().expected);
    for (const MarketplaceWidgetEntry& entry : GetParam().manifest)
        EXPECT_EQ(marketplace().hasUpdate(entry), GetParam().expected.contains(entry.id)) << entry.id.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateDetection,
    ::testing::Values(
        UpdateCase{"EmptyManifest", {{"a", "1"}}, {}, {}},
        UpdateCase{"ShaChanged", {{"a", "1"}}, {listed("a", "2")}, {"a"}},
        UpdateCase{"ShaSame", {{"a", "1"}}, {listed("a", "1")}, {}},
        UpdateCase{"SourceHashDecidesOverSha", {{"a", "s1"}, {"b", "s1"}},
                   {listed("a", "changed", "s1"), listed("b", "same", "s2")}, {"b"}},
        UpdateCase{"CaseMatters", {{"a", "abc"}}, {listed("a", "ABC")}, {"a"}},
        UpdateCase{"NotInstalled", {}, {listed("a", "2")}, {}},
        UpdateCase{"FeatureLevels", {{"two", "1"}, {"three", "1"}, {"none", "1"}},
                   {listed("two", "2", {}, 2), listed("three", "2", {}, 3), listed("none", "2")}, {"two", "none"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ClientTest, AFailedCheckKeepsTheLastSet) {
    defaults().set(keys::installedMarketplaceWidgetHashes(), {{"a", "1"}});
    defaults().set(keys::marketplaceWidgetIdsWithUpdates(), QSet<QString>{"a"});
    server.serve("manifest.json", R"({"widgets":[]})", 200, "application/json");

    const auto checked = runTask(sim, marketplace().checkForUpdates());

    ASSERT_TRUE(checked && !*checked);
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetIdsWithUpdates()), QSet<QString>{"a"});

    // Once updated (the recorded hash now equal), the next check drops it.
    publish({listed("a", "1")});
    ASSERT_TRUE(runTask(sim, marketplace().checkForUpdates()).value_or(std::unexpected(platform::Error{})));
    EXPECT_TRUE(defaults().get(keys::marketplaceWidgetIdsWithUpdates()).isEmpty());
}

TEST_F(ClientTest, OfflineMarketplaceFailsWithTheNetworkError) {
    defaults().set(keys::marketplaceBaseURL(), QStringLiteral("https://marketplace.example.com/"));
    const auto entries = runTask(sim, marketplace().fetchManifest());
    ASSERT_TRUE(entries && !*entries);
    EXPECT_EQ((*entries).error().domain, "NSURLErrorDomain");
    EXPECT_EQ(sim.journal().count("http.request"), 1);
    EXPECT_EQ(marketplace().manifestURL(), QUrl("https://marketplace.example.com/manifest.json"));
}

}  // namespace
