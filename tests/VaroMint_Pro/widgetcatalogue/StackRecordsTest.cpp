#include "Platform/bundle/Bundle.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/MediaSourceApplication.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/widgets/WidgetPagingStore.h"

#include <gtest/gtest.h>

using namespace varomint;

namespace {

WidgetStackConfig stackOf(WidgetStackSlotSize size, int widgets) {
    WidgetStackConfig stack{"s", std::nullopt, size};
    for (int i = 0; i < widgets; ++i) stack.widgetInstances.push_back({QString::number(i), "battery"});
    return stack;
}

TEST(WidgetStackSummary, SizeAndCount) {
    platform::test::SimScope sim;
    using S = WidgetStackSlotSize;
    const std::tuple<S, int, const char*> cases[] = {
        {S::single, 1, "Single \u00B7 1 widget"},
        {S::double_, 0, "Double \u00B7 0 widgets"},
        {S::triple, 3, "Triple \u00B7 3 widgets"},
    };
    for (const auto& [size, count, text] : cases) EXPECT_EQ(stackOf(size, count).summary(), QString::fromUtf8(text));

    sim.localizer().setTranslation("Double", "Doppel", "Double widget stack size");
    sim.localizer().setTranslation("%lld widgets", "%lld Widgets", "");
    EXPECT_EQ(stackOf(S::double_, 2).summary(), QString::fromUtf8("Doppel \u00B7 2 Widgets"));
}

TEST(WidgetStackSymbolsAndNames, ComeFromTheBuiltInCatalogue) {
    platform::test::SimScope sim;
    WidgetStackConfig stack{"s"};
    EXPECT_EQ(stack.iconSymbol(), u"square.dashed");
    EXPECT_EQ(stack.automaticName(), u"Empty Stack");
    stack.widgetInstances = {{"1", "audioDevice"}, {"2", "com.example.stocks"}, {"3", "airDrop"}};
    EXPECT_EQ(stack.iconSymbol(), u"speaker.wave.2.fill");
    EXPECT_EQ(stack.automaticName(), u"Audio Device + Widget + Send to Device");
    stack.widgetInstances.front().typeId = "com.example.stocks";
    EXPECT_EQ(stack.iconSymbol(), u"square.grid.2x2");
}

TEST(WidgetPagingStore, WholeAssignmentNotifiesOnlyADifference) {
    WidgetPagingStore store;
    int changes = 0;
    QObject::connect(&store, &WidgetPagingStore::activeIndicesChanged, [&] { ++changes; });
    store.setActiveIndices({{"a", 1}});
    store.setActiveIndices({{"a", 1}});
    EXPECT_EQ(changes, 1);
    store.setActiveIndex(1, "a");
    EXPECT_EQ(changes, 1);
    store.setActiveIndices({});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(store.activeIndex("a"), std::nullopt);
}

class MediaSourceNames : public ::testing::Test {
protected:
    // Without `info` the application is installed but its bundle cannot be opened.
    void install(const QString& id, const QString& path, std::optional<platform::ValueMap> info) {
        sim.workspace().setInstalledApplication(id, path);
        if (info) sim.bundles().addBundle(platform::Bundle(path, std::move(*info)));
    }
    platform::test::SimScope sim;
};

TEST_F(MediaSourceNames, DisplayNameAndDockItem) {
    install("com.example.both", "/opt/Both.app", platform::ValueMap{{"CFBundleDisplayName", "Shown"}, {"CFBundleName", "Plain"}});
    install("com.example.plain", "/opt/Plain.app", platform::ValueMap{{"CFBundleName", "Plain Name"}});
    install("com.example.bare", "/opt/Bare Player.app", platform::ValueMap{{"CFBundleIdentifier", "com.example.bare"}});
    install("com.example.unreadable", "/opt/Gone.app", std::nullopt);
    const std::pair<const char*, const char*> cases[] = {
        {"com.example.both", "Shown"},       {"com.example.plain", "Plain Name"},
        {"com.example.bare", "Bare Player"}, {"com.example.unreadable", "Stored"},
        {"com.example.missing", "Stored"},
    };
    for (const auto& [id, name] : cases) {
        const MediaSourceApplication source{id, "Stored"};
        EXPECT_EQ(source.displayName(), QString::fromLatin1(name)) << id;
    }

    const DockItem installed = MediaSourceApplication{"com.example.plain", "Stored"}.resolved();
    EXPECT_EQ(installed, DockItem(DockItem::App{"com.example.plain", "Plain Name", std::nullopt, "/opt/Plain.app"}));
    const DockItem missing = MediaSourceApplication{"com.example.missing", "Stored"}.resolved();
    EXPECT_EQ(missing, DockItem(DockItem::App{"com.example.missing", "Stored", std::nullopt, std::nullopt}));
}

// The program's default now-playing sources are the Linux players installed now, by their
// desktop entry ids, in the candidates' order; the macOS players are none of them.
TEST_F(MediaSourceNames, DefaultSourcesAskTheWorkspace) {
    install("com.apple.Safari", "/opt/Safari.app", platform::ValueMap{{"CFBundleName", "Safari"}});
    install("firefox", "/usr/share/applications/firefox.desktop", platform::ValueMap{{"CFBundleName", "Firefox"}});
    install("vlc", "/usr/share/applications/vlc.desktop", platform::ValueMap{{"CFBundleName", "VLC"}});
    const QList<MediaSourceApplication> sources = MediaSourceApplication::defaultSources(systemApplicationLocator());
    QStringList ids;
    for (const MediaSourceApplication& source : sources) ids.append(source.bundleIdentifier);
    EXPECT_EQ(ids, (QStringList{"vlc", "firefox"}));
}

}  // namespace
