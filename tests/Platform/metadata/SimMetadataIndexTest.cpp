#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/metadata/MetadataQuery.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimMetadataIndex.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using platform::MetadataItem;
using platform::MetadataQuery;
using platform::Value;

const QString kApplicationType = u"com.apple.application-bundle"_s;

QStringList pathsOf(const QList<MetadataItem>& items) {
    QStringList out;
    for (const MetadataItem& item : items) out << item.path.toString().value_or(u"<none>"_s);
    return out;
}

class SimMetadataIndexTest : public ::testing::Test {
protected:
    QList<MetadataItem> gather(const QStringList& scopes, std::optional<QString> text) {
        MetadataQuery query(sim.platform().metadataIndex(), sim.platform().executor());
        int finished = 0;
        const platform::Subscription observer = query.onFinishGathering([&] { ++finished; });
        query.start({scopes, kApplicationType, std::move(text), true});
        sim.exec().runUntilIdle();
        EXPECT_EQ(finished, 1);
        return query.results();
    }

    platform::test::SimScope sim;
};

TEST_F(SimMetadataIndexTest, TheScenariosApplicationsAreIndexedInTheirScopes) {
    EXPECT_EQ(pathsOf(gather({u"/System/Applications"_s}, std::nullopt)),
              (QStringList{u"/System/Applications/Mail.app"_s, u"/System/Applications/Utilities/Terminal.app"_s,
                           u"/System/Applications/TextEdit.app"_s}));
    EXPECT_EQ(pathsOf(gather({u"/Applications"_s}, u"saf"_s)), QStringList{u"/Applications/Safari.app"_s});
    // A scope is a folder, not a prefix of names.
    EXPECT_TRUE(gather({u"/System/App"_s}, std::nullopt).isEmpty());
    const auto gatherings = sim.journal().entries(u"metadata.gather"_s);
    ASSERT_EQ(gatherings.size(), 3);
    EXPECT_EQ(gatherings[1].fields.value(u"scopes"_s), Value(u"/Applications"_s));
}

TEST_F(SimMetadataIndexTest, ItemsCarryTheBundleNameAndIdentifier) {
    const QList<MetadataItem> found = gather({u"/Applications"_s}, u"safari"_s);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].displayName, Value(u"Safari.app"_s));
    EXPECT_EQ(found[0].bundleIdentifier, Value(u"com.apple.Safari"_s));
}

TEST_F(SimMetadataIndexTest, AGatheringThatHangsNeverFinishesAndAStopDropsIt) {
    sim.metadataIndex().setGatheringHangs(true);
    MetadataQuery query(sim.platform().metadataIndex(), sim.platform().executor());
    int finished = 0;
    const platform::Subscription observer = query.onFinishGathering([&] { ++finished; });
    query.start({{u"/Applications"_s}, kApplicationType, std::nullopt, true});
    sim.exec().advance(std::chrono::minutes(5));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(query.isGathering());

    // A gathering under way when the query starts again counts no more.
    sim.metadataIndex().setGatheringHangs(false);
    query.start({{u"/Applications"_s}, kApplicationType, u"Safari"_s, true});
    query.start({{u"/System/Applications"_s}, kApplicationType, u"Mail"_s, true});
    sim.exec().runUntilIdle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pathsOf(query.results()), QStringList{u"/System/Applications/Mail.app"_s});

    query.start({{u"/Applications"_s}, kApplicationType, std::nullopt, true});
    query.stop();
    sim.exec().runUntilIdle();
    EXPECT_EQ(finished, 1);
}

TEST_F(SimMetadataIndexTest, ResultsAreOrderedByDisplayNameAndCutAtTheLimit) {
    QList<MetadataItem> items;
    for (int i = 0; i < 1200; ++i)
        items.append({Value(u"App %1"_s.arg(1199 - i, 4, 10, QChar(u'0'))), Value(u"/Applications/%1.app"_s.arg(i)),
                      Value(), Value(kApplicationType)});
    items.append({Value(u"Folder"_s), Value(u"/Applications/Folder"_s), Value(), Value(u"public.folder"_s)});
    sim.metadataIndex().setItems(items);
    MetadataQuery query(sim.platform().metadataIndex(), sim.platform().executor());
    query.start({{u"/Applications"_s}, kApplicationType, std::nullopt, true});
    sim.exec().runUntilIdle();
    EXPECT_EQ(query.resultCount(), 1200);
    const QList<MetadataItem> first = query.results();
    ASSERT_EQ(first.size(), MetadataQuery::kDefaultMaxResults);
    EXPECT_EQ(first.front().displayName, Value(u"App 0000"_s));
    EXPECT_EQ(first.back().displayName, Value(u"App 0999"_s));
}

TEST(MetadataCatalog, FoldsCaseAndDiacriticsButKeepsLetters) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Ärger", "arger"}, {"CAFÉ", "cafe"}, {"Ⅻ", "xii"}, {"ø", "ø"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::MetadataCatalog::foldedForMatching(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded))
            << c.text;
}

TEST(MetadataCatalog, EqualNamesKeepTheirOrderAndNamesThatAreNoTextMatchNoText) {
    const platform::MetadataCatalog catalog({
        {Value(u"apple"_s), Value(u"/a/1"_s), Value(), Value(kApplicationType)},
        {Value(qint64(7)), Value(u"/a/2"_s), Value(), Value(kApplicationType)},
        {Value(u"Apple"_s), Value(u"/a/3"_s), Value(), Value(kApplicationType)},
        {Value(u"Banana"_s), Value(u"/a/4"_s), Value(), Value()},
    });
    EXPECT_EQ(pathsOf(catalog.matching(kApplicationType, u"APP"_s, true)), (QStringList{u"/a/1"_s, u"/a/3"_s}));
    EXPECT_EQ(pathsOf(catalog.matching(kApplicationType, u"7"_s, true)), QStringList{});
    EXPECT_EQ(pathsOf(catalog.matching(kApplicationType, std::nullopt, false)),
              (QStringList{u"/a/1"_s, u"/a/2"_s, u"/a/3"_s}));
}

}  // namespace
