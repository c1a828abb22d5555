#include "ProfileStoreTestSupport.h"

#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"

using namespace profiles_test;
using varomint::WidgetInstance;
using varomint::WidgetStackConfig;

namespace {

WidgetStackConfig stackNamed(const char* id, std::optional<QString> name, QStringList types = {"clock"}) {
    WidgetStackConfig config{id, std::move(name)};
    for (const QString& type : types) config.widgetInstances.push_back(WidgetInstance{QString(id) + type, type});
    return config;
}

class WidgetStackLibraryTest : public ProfileStoreFixture {
protected:
    std::unique_ptr<DockProfileManager> withLibrary(const QList<WidgetStackConfig>& library,
                                                    QList<DockProfile> profiles = {profile("default", "D")}) {
        defaults().set(varomint::SettingsKeys::widgetStackLibrary(), library);
        storeProfiles(profiles);
        return makeManager();
    }
    static QStringList stackIds(const QList<WidgetStackConfig>& library) {
        QStringList out;
        for (const WidgetStackConfig& s : library) out.push_back(s.id);
        return out;
    }
};

TEST_F(WidgetStackLibraryTest, NamesAreMadeUniqueWithTheNextFreeNumber) {
    const auto manager = withLibrary({stackNamed("a", "New Stack"), stackNamed("b", "New Stack 2")});
    const WidgetStackConfig created = manager->stackEdits().createWidgetStack();
    EXPECT_EQ(created.name, "New Stack 3");
    EXPECT_TRUE(created.widgetInstances.isEmpty());
    EXPECT_EQ(defaults().get(varomint::SettingsKeys::widgetStackLibrary()).back().name, "New Stack 3");

    // Its own name is not in use against itself; another stack's name is.
    WidgetStackConfig renamed = manager->widgetStackLibrary()[0];
    manager->stackEdits().addWidgetStack(renamed);
    EXPECT_EQ(manager->widgetStackLibrary()[0].name, "New Stack");
    renamed.name = "New Stack 2";
    manager->stackEdits().addWidgetStack(renamed);
    EXPECT_EQ(manager->widgetStackLibrary()[0].name, "New Stack 2 2");

    // A blank name is saved as the automatic one.
    manager->stackEdits().addWidgetStack(stackNamed("c", "   ", {}));
    EXPECT_EQ(manager->widgetStackLibrary().back().name, "Empty Stack");

    QSet<QString> names{"Widget Stack"};
    EXPECT_EQ(WidgetStackLibraryEdits::uniqueWidgetStackName(" \n", names), "Widget Stack 2");
    EXPECT_TRUE(names.contains("Widget Stack 2"));
    EXPECT_EQ(WidgetStackLibraryEdits::uniqueWidgetStackName("new stack", names), "new stack") << "case matters";
}

TEST_F(WidgetStackLibraryTest, TheTrashStackIsNeverDeletedAndAlwaysLeadsAReorder) {
    const auto manager = withLibrary({stackNamed("one", "One"), stackNamed("default-trash", "Trash", {"trash"}),
                                      stackNamed("two", "Two"), stackNamed("three", "Three")},
                                     {profile("default", "D", {stack("two"), app("com.a")}),
                                      profile("w", "Work", {stack("two"), stack("default-trash")})});
    manager->stackEdits().moveWidgetStacks({0}, 3);
    EXPECT_EQ(stackIds(manager->widgetStackLibrary()), QStringList({"default-trash", "two", "three", "one"}));

    manager->stackEdits().deleteWidgetStack("default-trash");
    EXPECT_EQ(manager->widgetStackLibrary().size(), 4);
    EXPECT_EQ(manager->defaultTrashWidgetStack().id, "default-trash");

    manager->stackEdits().deleteWidgetStack("two");
    EXPECT_EQ(stackIds(manager->widgetStackLibrary()), QStringList({"default-trash", "three", "one"}));
    EXPECT_EQ(ids(manager->profiles()[0].configuration.pinnedItems), QStringList({"app:com.a"}));
    EXPECT_EQ(ids(manager->profiles()[1].configuration.pinnedItems), QStringList({"widgetStack:default-trash"}));
    EXPECT_EQ(ids(storedProfiles()[1].configuration.pinnedItems), QStringList({"widgetStack:default-trash"}));
}

TEST_F(WidgetStackLibraryTest, StrippingAWidgetTypeRemovesEmptiedStacksWithTheirReferences) {
    WidgetStackConfig mixed = stackNamed("mixed", "Mixed", {"plugin.x", "clock", "plugin.x"});
    mixed.activeIndex = 2;
    mixed.primaryIndex = 2;
    const auto manager = withLibrary({stackNamed("only", "Only", {"plugin.x"}), mixed},
                                     {profile("default", "D", {stack("only"), stack("mixed")})});
    manager->stackEdits().removeWidgetsFromStacks("plugin.x");
    ASSERT_EQ(stackIds(manager->widgetStackLibrary()), QStringList({"mixed"}));
    const WidgetStackConfig& kept = manager->widgetStackLibrary().front();
    EXPECT_EQ(kept.widgetIds(), QStringList({"clock"}));
    EXPECT_EQ(kept.activeIndex, 0) << "brought into range";
    EXPECT_EQ(kept.primaryIndex, 0);
    EXPECT_EQ(ids(manager->profiles()[0].configuration.pinnedItems), QStringList({"widgetStack:mixed"}));
}

TEST_F(WidgetStackLibraryTest, AStackGoesIntoAProfileOnceAtTheEndOfTheCentre) {
    const auto manager = withLibrary({stackNamed("s", "S"), stackNamed("empty", "Empty", {})},
                                     {profile("default", "D", {stack("lead"), leading(), app("com.a"), trailing(), app("com.t")})});
    EXPECT_EQ(manager->stackEdits().addWidgetStackToProfile("empty", "default")->id, "empty");
    EXPECT_EQ(manager->stackEdits().addWidgetStackToProfile("default-weather", "default"), std::nullopt) << "library stacks only";
    manager->stackEdits().addWidgetStackToProfile("s", "default");
    manager->stackEdits().addWidgetStackToProfile("s", "default");
    EXPECT_EQ(ids(manager->profiles()[0].configuration.pinnedItems),
              QStringList({"widgetStack:lead", "zoneBoundary:leading", "app:com.a", "widgetStack:s",
                           "zoneBoundary:trailing", "app:com.t"}));
    EXPECT_TRUE(manager->profileContainsWidgetStack("default", "s"));
    EXPECT_FALSE(manager->profileContainsWidgetStack("default", "empty"));
}

}  // namespace
