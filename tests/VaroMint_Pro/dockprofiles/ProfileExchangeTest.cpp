#include "ProfileStoreTestSupport.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"

using namespace profiles_test;

namespace {

class ProfileExchangeTest : public ProfileStoreFixture {
protected:
    static QByteArray exportFile(const char* profilesJson, const char* version = "1") {
        return QByteArray(R"({"appVersion":"2.0","formatVersion":)") + version + R"(,"profiles":)" + profilesJson + "}";
    }
    static QStringList names(const QList<DockProfile>& profiles) {
        QStringList out;
        for (const DockProfile& p : profiles) out.push_back(p.name);
        return out;
    }
};

TEST_F(ProfileExchangeTest, ExportingAndImportingIntoTheSameProgramAddsNothing) {
    storeProfiles({profile("default", "Default", {app("com.a")}), profile("w", "Work", {app("com.b")}),
                   profile("h", "Home", {}, false)});
    const auto manager = makeManager();
    const auto exported = manager->transfer().exportProfiles();
    ASSERT_TRUE(exported.has_value());
    const QString text = QString::fromUtf8(*exported);
    EXPECT_LT(text.indexOf("\"appVersion\""), text.indexOf("\"formatVersion\""));
    EXPECT_LT(text.indexOf("\"formatVersion\""), text.indexOf("\"profiles\""));
    EXPECT_TRUE(text.contains('\n')) << "pretty-printed";

    const auto result = manager->transfer().importProfiles(*exported);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->count, 0);
    EXPECT_EQ(result->skipped, 2) << "all but the default profile";
    EXPECT_FALSE(result->versionMismatch);
    EXPECT_EQ(manager->profiles().size(), 3);
}

TEST_F(ProfileExchangeTest, ImportedProfilesGetFreshIdsAndOneFileCannotAddANameTwice) {
    storeProfiles({profile("default", "Default"), profile("w", "Work")});
    const auto manager = makeManager();
    const auto result = manager->transfer().importProfiles(exportFile(R"([
        {"id":"w","name":"Travel","configuration":{"pinnedItems":[]}},
        {"id":"x","name":"Travel","configuration":{"pinnedItems":[{"app":{"bundleIdentifier":"com.b","name":"B"}}]}},
        {"id":"default","name":"Other default","configuration":{"pinnedItems":[]}}])", "2"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->count, 1);
    EXPECT_EQ(result->skipped, 1);
    EXPECT_TRUE(result->versionMismatch);
    EXPECT_EQ(result->exportedAppVersion, "2.0");
    ASSERT_EQ(names(manager->profiles()), QStringList({"Default", "Work", "Travel"}));
    const DockProfile& travel = manager->profiles().back();
    EXPECT_NE(travel.id, "w");
    EXPECT_EQ(travel.id.size(), 36);
    EXPECT_TRUE(travel.configuration.pinnedItems.isEmpty()) << "the first of the two was kept";
    EXPECT_EQ(names(storedProfiles()), names(manager->profiles()));
}

TEST_F(ProfileExchangeTest, AnUnreadableFileChangesNothing) {
    storeProfiles({profile("default", "Default")});
    const auto manager = makeManager();
    const QList<QByteArray> files{
        "{not json",
        R"({"formatVersion":1,"profiles":[]})",  // no appVersion
        exportFile(R"([{"id":"a","name":"A","configuration":{"pinnedItems":[]}},{"id":"b","configuration":{"pinnedItems":[]}}])"),
        R"(["a list"])",
    };
    for (const QByteArray& file : files) {
        EXPECT_FALSE(manager->transfer().importProfiles(file).has_value()) << file.toStdString();
        EXPECT_EQ(manager->profiles().size(), 1);
    }
}

TEST_F(ProfileExchangeTest, AHostileFileCannotPointAtFilesOutsideOurFoldersOrOpenScriptsUnasked) {
    storeProfiles({profile("default", "Default")});
    const auto manager = makeManager();
    const QString ours = iconFile("kept.png");
    const QString folder = QFileInfo(ours).absolutePath();
    const QString victim = writeFile(sim.sandbox() + "/Users/me/Documents/precious.txt", "keep me");
    const QString sibling = writeFile(folder + "X/evil.png");
    const QByteArray file = exportFile(QString::fromUtf8(R"json([{"id":"e","name":"Evil","customIconPath":"%1/../../../Documents/precious.txt",
        "backgroundImagePath":"%4","configuration":{"pinnedItems":[
          {"url":{"urlString":"javascript:alert(1)","name":"Click","customIconPath":"%2"}},
          {"app":{"bundleIdentifier":"com.a","name":"A","customIconPath":"%3"}}]}}])json")
                                           .arg(folder, sibling, ours, victim)
                                           .toUtf8()
                                           .constData());
    const auto result = manager->transfer().importProfiles(file);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->count, 1);
    EXPECT_EQ(result->droppedPaths, 3);
    const DockProfile& evil = manager->profiles().back();
    EXPECT_EQ(evil.customIconPath, std::nullopt);
    EXPECT_EQ(evil.backgroundImagePath, std::nullopt);
    EXPECT_EQ(evil.configuration.pinnedItems[0].storedCustomIconPath(), std::nullopt);
    EXPECT_EQ(evil.configuration.pinnedItems[1].storedCustomIconPath(), ours) << "our own folder's icon stays";

    // Deleting the profile or its items never reaches the other files.
    manager->itemEdits().removeFromDock(evil.configuration.pinnedItems[0].id(), evil.id);
    manager->profileEdits().deleteProfile(evil.id);
    EXPECT_TRUE(QFile::exists(victim));
    EXPECT_TRUE(QFile::exists(sibling));

    // A script address opens only when the user agrees.
    const DockItem link = DockItem::Url{"javascript:alert(1)", "Click", std::nullopt, std::nullopt};
    sim.modal().answer(platform::kAlertFirstButtonReturn + 1);  // Cancel
    link.open();
    EXPECT_EQ(sim.journal().count("modal.alert"), 1);
    EXPECT_EQ(sim.journal().count("workspace.openURL"), 0);
    sim.modal().answer(platform::kAlertFirstButtonReturn);  // Open
    link.open();
    EXPECT_EQ(sim.journal().count("workspace.openURL"), 1);
}

TEST_F(ProfileExchangeTest, PlainlySafeAddressesOpenWithoutAsking) {
    const QString home = sim.platform().locations().home();
    const QString inside = writeFile(home + "/Documents/notes.txt");
    const QString outside = writeFile(sim.sandbox() + "/etc/script.command");
    const QList<DockItem> quiet{DockItem::Url{"https://example.com", "Web", std::nullopt, std::nullopt},
                                DockItem::Url{"mailto:me@example.com", "Mail", std::nullopt, std::nullopt},
                                DockItem::File{inside, "Notes", std::nullopt}};
    for (const DockItem& item : quiet) item.open();
    EXPECT_EQ(sim.journal().count("workspace.openURL"), 3);
    EXPECT_EQ(sim.journal().count("modal.alert"), 0);

    sim.modal().answer(platform::kAlertFirstButtonReturn + 1);
    DockItem(DockItem::File{outside, "Script", std::nullopt}).open();
    EXPECT_EQ(sim.journal().count("modal.alert"), 1);
    EXPECT_EQ(sim.journal().count("workspace.openURL"), 3);
}

TEST_F(ProfileExchangeTest, TheSystemDockImportKeepsTheProfilesWidgetStacksInTheLeadingZone) {
    storeProfiles({profile("default", "D", {stack("s1"), leading(), app("com.old"), stack("s2"), trailing()}),
                   profile("bare", "Bare", {app("com.old")})});
    DockProfileManager::Dependencies deps = dependencies();
    deps.readSystemDockItems = [] {
        return QList<DockItem>{app("com.apple.finder"), app("com.apple.mail"), DockItem::Separator{"sep"},
                               DockItem::Folder{"/Users/me/Downloads", "Downloads", std::nullopt}};
    };
    const auto manager = makeManager(deps);
    manager->transfer().importSystemDock("default");
    manager->transfer().importSystemDock("bare");
    manager->transfer().importSystemDock("missing");
    sim.exec().runUntilIdle();
    EXPECT_EQ(ids(manager->profiles()[0].configuration.pinnedItems),
              QStringList({"widgetStack:s1", "widgetStack:s2", "zoneBoundary:leading", "app:com.apple.finder",
                           "app:com.apple.mail", "separator:sep", "folder:/Users/me/Downloads"}));
    EXPECT_EQ(ids(manager->profiles()[1].configuration.pinnedItems),
              QStringList({"app:com.apple.finder", "app:com.apple.mail", "separator:sep", "folder:/Users/me/Downloads"}));
    EXPECT_EQ(manager->profiles().size(), 2);
}

TEST_F(ProfileExchangeTest, AnEmptyOrFailedSystemDockReadChangesNothingAndSaysWhy) {
    using Kind = varomint::SystemDockImportError::Kind;
    using Read = platform::Result<QList<DockItem>>;
    const struct {
        const char* name;
        Read read;
        const char* profileId;
        std::optional<Kind> refusal;
    } cases[] = {
        {"unreadable", std::unexpected(platform::Error{"dock", 3, "no access to the Dock's settings"}), "default", Kind::unreadable},
        {"empty", Read(QList<DockItem>{}), "default", Kind::empty},
        {"no such profile", Read(QList<DockItem>{app("com.apple.mail")}), "missing", Kind::noSuchProfile},
        {"taken", Read(QList<DockItem>{app("com.apple.mail"), app("com.apple.finder")}), "default", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeProfiles({profile("default", "D", {stack("s1"), leading(), app("com.old"), trailing()})});
        DockProfileManager::Dependencies deps = dependencies();
        deps.readSystemDockItems = [read = c.read] { return read; };
        const auto manager = makeManager(deps);
        const platform::ValueList before = storedList();
        std::optional<DockProfileTransfer::SystemDockImportResult> told;
        manager->transfer().importSystemDock(c.profileId, [&told](const DockProfileTransfer::SystemDockImportResult& result) { told = result; });
        sim.exec().runUntilIdle();

        ASSERT_TRUE(told.has_value());
        if (c.refusal) {
            ASSERT_FALSE(told->has_value());
            EXPECT_EQ(told->error().kind, *c.refusal);
            EXPECT_FALSE(told->error().text.isEmpty());
            if (!c.read) {
                EXPECT_TRUE(told->error().text.contains(c.read.error().text)) << told->error().text.toStdString();
            }
            EXPECT_EQ(ids(manager->profiles()[0].configuration.pinnedItems),
                      QStringList({"widgetStack:s1", "zoneBoundary:leading", "app:com.old", "zoneBoundary:trailing"}));
            EXPECT_EQ(storedList(), before);
        } else {
            EXPECT_EQ(*told, 2);
            EXPECT_EQ(ids(manager->profiles()[0].configuration.pinnedItems),
                      QStringList({"widgetStack:s1", "zoneBoundary:leading", "app:com.apple.mail", "app:com.apple.finder"}));
        }
    }
}

}  // namespace
