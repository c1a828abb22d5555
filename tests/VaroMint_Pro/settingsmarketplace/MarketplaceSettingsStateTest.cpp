#include "FakeMarketplaceOperations.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceSettingsState.h"

#include <gtest/gtest.h>

namespace settingsmarketplace_test {
namespace {

using Filter = varomint::MarketplaceOrientationFilter;
using State = varomint::MarketplaceSettingsState;
using Content = State::Content;
using Control = State::EntryControl;
namespace K = varomint::SettingsKeys;

class MarketplaceSettingsStateTest : public ::testing::Test {
protected:
    void settle() { sim.exec().runUntilIdle(); }
    void setHashes(const QMap<QString, QString>& hashes) {
        ASSERT_TRUE(varomint::Defaults::standard().set(K::installedMarketplaceWidgetHashes(), hashes));
        settle();
    }
    QStringList shownIds() const {
        QStringList ids;
        for (const MarketplaceWidgetEntry& e : state.filteredWidgets()) ids.append(e.id);
        return ids;
    }
    // Loads the list once, answered with `entries`.
    void loaded(FakeMarketplaceOperations::Entries entries) {
        (void)state.startLoading();
        settle();
        operations->answerFetch(std::move(entries));
        settle();
    }

    platform::test::SimScope sim;
    std::shared_ptr<FakeMarketplaceOperations> operations = std::make_shared<FakeMarketplaceOperations>();
    State state{operations};
};

TEST_F(MarketplaceSettingsStateTest, EachFilterKeepsTheEntriesThatNameItsOrientationExactlyOrNameNone) {
    loaded({entry("any"), entry("none", QStringList{}), entry("h", QStringList{"horizontal"}),
            entry("v", QStringList{"vertical"}), entry("capital", QStringList{"Horizontal"}),
            entry("both", QStringList{"vertical", "horizontal"})});
    const struct {
        Filter filter;
        QStringList ids;
    } cases[] = {
        {Filter::all, {"any", "none", "h", "v", "capital", "both"}},
        {Filter::horizontal, {"any", "h", "both"}},
        {Filter::vertical, {"any", "v", "both"}},
    };
    for (const auto& c : cases) {
        state.setOrientationFilter(c.filter);
        EXPECT_EQ(shownIds(), c.ids) << varomint::title(c.filter).toStdString();
    }
    EXPECT_EQ(varomint::title(Filter::all), "All");
    EXPECT_EQ(varomint::title(Filter::horizontal), "Horizontal");
    EXPECT_EQ(varomint::title(Filter::vertical), "Vertical");
}

TEST_F(MarketplaceSettingsStateTest, TheRowControlFollowsFeatureLevelInstalledHashAndUpdate) {
    const auto leveled = [](const QString& id, std::optional<qint64> level) {
        MarketplaceWidgetEntry e = entry(id);
        e.requiresFeatureLevel = level;
        return e;
    };
    setHashes({{"installed", "h1"}, {"updatable", "h1"}, {"newerInstalled", "h1"}});
    operations->idsWithUpdates = {"updatable"};
    const struct {
        MarketplaceWidgetEntry entry;
        Control control;
    } cases[] = {
        {leveled("needsNewer", 3), Control::requiresAppUpdate},
        {leveled("level2", 2), Control::get},
        {leveled("unleveled", std::nullopt), Control::get},
        {leveled("installed", std::nullopt), Control::installed},
        {leveled("updatable", 2), Control::update},
        // An installed widget that needs a newer client never counts as an update.
        {leveled("newerInstalled", 3), Control::installed},
    };
    for (const auto& c : cases) {
        const State::EntryRow row = state.row(c.entry);
        EXPECT_EQ(row.control, c.control) << c.entry.id.toStdString();
        EXPECT_FALSE(row.installing) << c.entry.id.toStdString();
    }
}

TEST_F(MarketplaceSettingsStateTest, TheDescriptionIsTheAuthorThenADashedDescriptionWhenThereIsOne) {
    MarketplaceWidgetEntry e = entry("w");
    EXPECT_EQ(state.row(e).description, QString::fromUtf8("Ada \u2014 A widget"));
    EXPECT_EQ(state.row(e).title, "W");
    e.description.clear();
    EXPECT_EQ(state.row(e).description, "Ada");
}

TEST_F(MarketplaceSettingsStateTest, TheContentGoesFromNothingThroughLoadingToTheListAndKeepsTheListDuringARefresh) {
    EXPECT_EQ(state.content(), Content::nothing);
    (void)state.startLoading();
    settle();
    EXPECT_EQ(state.content(), Content::loading);
    EXPECT_TRUE(state.isLoading());
    operations->answerFetch({entry("a")});
    settle();
    EXPECT_EQ(state.content(), Content::list);
    EXPECT_FALSE(state.isLoading());

    (void)state.startLoading();
    settle();
    EXPECT_TRUE(state.isLoading());
    EXPECT_EQ(state.content(), Content::list) << "the old list stays while the refresh runs";
    EXPECT_EQ(shownIds(), QStringList{"a"});
    operations->answerFetch({entry("a"), entry("b")});
    settle();
    EXPECT_EQ(shownIds(), (QStringList{"a", "b"}));
}

TEST_F(MarketplaceSettingsStateTest, AFailedFetchShowsItsTextUntilANewFetchClearsItAndKeepsThePreviousEntries) {
    loaded({entry("a")});
    (void)state.startLoading();
    settle();
    operations->failFetch("The network connection was lost.");
    settle();
    EXPECT_EQ(state.content(), Content::error);
    EXPECT_EQ(state.errorMessage(), "The network connection was lost.");
    EXPECT_EQ(state.availableWidgets().size(), 1);

    (void)state.startLoading();
    settle();
    EXPECT_EQ(state.errorMessage(), std::nullopt);
    EXPECT_EQ(state.content(), Content::list);
    operations->answerFetch({entry("b")});
    settle();
    EXPECT_EQ(shownIds(), QStringList{"b"});
}

TEST_F(MarketplaceSettingsStateTest, TheFetchStartedLastDecidesEvenWhenAnOlderOneEndsAfterIt) {
    (void)state.startLoading();
    (void)state.startLoading();
    settle();
    ASSERT_EQ(operations->pendingFetches.size(), 2u);
    // The newer fetch answers first; the older, slower one carries an outdated manifest.
    platform::Continuation<FakeMarketplaceOperations::Entries> older = operations->pendingFetches[0];
    platform::Continuation<FakeMarketplaceOperations::Entries> newer = operations->pendingFetches[1];
    operations->pendingFetches.clear();
    newer.resume({entry("new")});
    settle();
    EXPECT_EQ(shownIds(), QStringList{"new"});
    EXPECT_FALSE(state.isLoading());
    older.fail({"test", 1, "timed out"});
    settle();
    EXPECT_EQ(shownIds(), QStringList{"new"});
    EXPECT_EQ(state.content(), Content::list);
}

TEST_F(MarketplaceSettingsStateTest, InstallsOfTwoEntriesRunAtOnceAndEachEndsOnItsOwn) {
    loaded({entry("a"), entry("b")});
    state.install(entry("a"));
    state.install(entry("b"));
    settle();
    EXPECT_EQ(operations->installed, (QStringList{"a", "b"}));
    EXPECT_TRUE(state.row(entry("a")).installing);
    EXPECT_TRUE(state.row(entry("b")).installing);

    operations->finishInstall("b", "hb");
    settle();
    EXPECT_TRUE(state.row(entry("a")).installing);
    EXPECT_EQ(state.row(entry("b")).control, Control::installed);

    operations->failInstall("a", "Downloaded file did not match expected checksum");
    settle();
    EXPECT_FALSE(state.row(entry("a")).installing);
    EXPECT_EQ(state.row(entry("a")).control, Control::get);
    EXPECT_EQ(state.content(), Content::error) << "a failed install replaces the list by its message";
    EXPECT_EQ(state.errorMessage(), "Downloaded file did not match expected checksum");
}

TEST_F(MarketplaceSettingsStateTest, ARecordedHashRedrawsTheRowsWhoeverWroteIt) {
    setHashes({{"a", "old"}});
    operations->idsWithUpdates = {"a"};
    loaded({entry("a")});
    EXPECT_EQ(state.row(entry("a")).control, Control::update);
    int changes = 0;
    QObject::connect(&state, &State::changed, [&changes] { ++changes; });
    // The marketplace records the new build; the setting alone tells the section.
    operations->idsWithUpdates.clear();
    setHashes({{"a", "new"}});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(state.row(entry("a")).control, Control::installed);
}

}  // namespace
}  // namespace settingsmarketplace_test
