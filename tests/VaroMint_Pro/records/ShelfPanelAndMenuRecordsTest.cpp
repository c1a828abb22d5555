#include "RecordTestSupport.h"

#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingsvalues/UpdateChannel.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"
#include "VaroMint_Pro/filetray/FooterRunningAppsAlignment.h"
#include "VaroMint_Pro/filetray/FooterZonePageKind.h"
#include "VaroMint_Pro/filetray/ShelfPageConfiguration.h"
#include "VaroMint_Pro/menubar/CommandUsageEntry.h"
#include "VaroMint_Pro/menubar/PinnedCommandEntry.h"
#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"

using namespace varomint;
using namespace records_test;
using Kind = ControlPanelSection::Kind;

namespace {

// --- Control panel sections --------------------------------------------------------------------

TEST(ControlPanelSectionDefaults, FourEnabledSectionsNamedByKind) {
    EXPECT_EQ(ControlPanelSection::defaultSections(), (QList<ControlPanelSection>{
                                                          {"apps", Kind::apps, true},
                                                          {"profiles", Kind::profiles, true},
                                                          {"system", Kind::system, true},
                                                          {"power", Kind::power, true},
                                                      }));
}

TEST(ControlPanelSectionDefaults, StoredAsOneCompactSortedStringPerSection) {
    const platform::Value stored =
        StoredForm<QList<ControlPanelSection>>::encode(ControlPanelSection::defaultSections());
    ASSERT_EQ(stored.list().size(), 4);
    EXPECT_EQ(stored.list()[0], platform::Value(R"({"id":"apps","isEnabled":true,"kind":"apps"})"));
    EXPECT_EQ(stored.list()[3], platform::Value(R"({"id":"power","isEnabled":true,"kind":"power"})"));
    EXPECT_EQ(storedText(ControlPanelSection{"x", Kind::system, false}),
              u"{\"id\":\"x\",\"isEnabled\":false,\"kind\":\"system\"}");
}

TEST(ControlPanelSectionCoding, StoredListKeepsWhatDecodesInOrder) {
    const platform::ValueList stored{
        R"({"id":"power","kind":"power","isEnabled":false})",
        R"({"id":"media","kind":"media","isEnabled":true})",
        R"({"kind":"apps","isEnabled":true})",
        R"({"id":"apps","kind":"apps","extra":1})",
        R"({"id":"apps","kind":"apps","isEnabled":"yes"})",
        R"({"id":"apps2","kind":"Apps"})",
        R"({"id":"apps","kind":"apps"})",
    };
    EXPECT_EQ(readStored<QList<ControlPanelSection>>(stored), (QList<ControlPanelSection>{
                                                                  {"power", Kind::power, false},
                                                                  {"apps", Kind::apps, true},
                                                                  {"apps", Kind::apps, true},
                                                              }));
    // Nothing decodable is an empty list, not the default list.
    EXPECT_EQ(readStored<QList<ControlPanelSection>>(platform::ValueList{R"({"id":"x"})", "not json"}),
              QList<ControlPanelSection>{});
}

TEST(ControlPanelSectionKind, NamesAndSymbols) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    sim.localizer().setTranslation("Dock Profiles", "Dock-Profile", "Control panel section name");
    EXPECT_EQ(displayName(Kind::profiles), u"Dock-Profile");
    EXPECT_EQ(displayName(Kind::power), u"Power");
    EXPECT_EQ(symbolName(Kind::apps), u"square.grid.2x2");
    EXPECT_EQ(symbolName(Kind::profiles), u"rectangle.stack");
    EXPECT_EQ(symbolName(Kind::system), u"speaker.wave.2");
    EXPECT_EQ(symbolName(Kind::power), u"power");
}

// --- Menu commands -----------------------------------------------------------------------------

TEST(MenuCommandEntries, EveryMemberIsRequired) {
    EXPECT_EQ(PinnedCommandEntry::fromJson(json(R"({"menuTitle":"File","title":"New Tab"})")),
              (PinnedCommandEntry{"New Tab", "File"}));
    EXPECT_EQ(CommandUsageEntry::fromJson(json(R"({"count":3,"menuTitle":"Edit","title":"Copy"})")),
              (CommandUsageEntry{"Copy", "Edit", 3}));
    for (const char* text : {R"({"title":"New Tab"})", R"({"menuTitle":"File"})", R"({"menuTitle":"File","title":1})"})
        EXPECT_EQ(PinnedCommandEntry::fromJson(json(text)), std::nullopt) << text;
    for (const char* text :
         {R"({"menuTitle":"Edit","title":"Copy"})", R"({"count":"3","menuTitle":"Edit","title":"Copy"})",
          R"({"count":1.5,"menuTitle":"Edit","title":"Copy"})", R"({"count":3,"title":"Copy"})"})
        EXPECT_EQ(CommandUsageEntry::fromJson(json(text)), std::nullopt) << text;
}

TEST(MenuCommandEntries, MapsHoldArraysOfJsonStrings) {
    using Usage = QMap<QString, QList<CommandUsageEntry>>;
    const Usage usage{{"com.apple.Safari", {{"New Tab", "File", 5}, {"Copy", "Edit", 1}}}};
    const platform::Value stored = StoredForm<Usage>::encode(usage);
    EXPECT_EQ(stored, (platform::ValueMap{{"com.apple.Safari",
                                           platform::ValueList{R"({"count":5,"menuTitle":"File","title":"New Tab"})",
                                                               R"({"count":1,"menuTitle":"Edit","title":"Copy"})"}}}));
    EXPECT_EQ(readStored<Usage>(stored), usage);

    using Pins = QMap<QString, QList<PinnedCommandEntry>>;
    const Pins pins{{"com.apple.Terminal", {{"New Window", "Shell"}}}};
    EXPECT_EQ(StoredForm<Pins>::encode(pins),
              (platform::ValueMap{
                  {"com.apple.Terminal", platform::ValueList{R"({"menuTitle":"Shell","title":"New Window"})"}}}));
}

// --- Pinned folders ----------------------------------------------------------------------------

TEST(FileTrayPinnedFolderCoding, IdAndPathAloneDeriveTheName) {
    const auto folder = FileTrayPinnedFolder::fromJson(json(R"({"id":"F1","path":"/Users/ada/Downloads/"})"));
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->displayName, u"Downloads");
    EXPECT_EQ(folder->bookmarkData, std::nullopt);
    EXPECT_EQ(folder->maxZoneSlots, std::nullopt);
    EXPECT_EQ(storedText(*folder),
              u"{\"displayName\":\"Downloads\",\"id\":\"F1\",\"path\":\"\\/Users\\/ada\\/Downloads\\/\"}");
}

TEST(FileTrayPinnedFolderCoding, BookmarkTravelsAsBase64) {
    FileTrayPinnedFolder folder{"F2", "/srv/share", QByteArray("\x00\xffmark", 6), "Share", 4};
    const platform::Value written = folder.toJson();
    EXPECT_EQ(written["bookmarkData"], platform::Value("AP9tYXJr"));
    EXPECT_EQ(written["maxZoneSlots"], platform::Value(4));
    EXPECT_EQ(FileTrayPinnedFolder::fromJson(written), folder);
    EXPECT_EQ(readStored<FileTrayPinnedFolder>(*storedText(folder)), folder);

    const auto nulls = FileTrayPinnedFolder::fromJson(
        json(R"({"id":"F","path":"/a/b","bookmarkData":null,"displayName":null,"maxZoneSlots":null})"));
    ASSERT_TRUE(nulls);
    EXPECT_EQ(*nulls, (FileTrayPinnedFolder{"F", "/a/b", std::nullopt, "b", std::nullopt}));
}

TEST(FileTrayPinnedFolderCoding, InvalidRecordsAreLeftOutOfTheList) {
    const char* const invalid[] = {
        R"({"path":"/a"})",
        R"({"id":"F","path":7})",
        R"({"id":"F","path":"/a","bookmarkData":"not*base64"})",
        R"({"id":"F","path":"/a","bookmarkData":12})",
        R"({"id":"F","path":"/a","displayName":false})",
        R"({"id":"F","path":"/a","maxZoneSlots":2.5})",
        R"({"id":"F","path":"/a","maxZoneSlots":"2"})",
    };
    for (const char* text : invalid) EXPECT_EQ(FileTrayPinnedFolder::fromJson(json(text)), std::nullopt) << text;

    const platform::ValueList stored{R"({"id":"1","path":"/one","displayName":"One"})",
                                     R"({"id":"2","displayName":"Two"})",
                                     R"({"id":"3","path":"/three","maxZoneSlots":2,"unknown":true})"};
    EXPECT_EQ(readStored<QList<FileTrayPinnedFolder>>(stored),
              (QList<FileTrayPinnedFolder>{{"1", "/one", std::nullopt, "One", std::nullopt},
                                           {"3", "/three", std::nullopt, "three", 2}}));
}

// --- Footer zone enumerations ------------------------------------------------------------------

TEST(FooterZonePageKindDecoding, AcceptsTheOldNameAndFallsBackToTheFileTray) {
    const std::pair<const char*, std::optional<FooterZonePageKind>> cases[] = {
        {R"("runningApps")", FooterZonePageKind::runningApps},
        {R"("dockSet")", FooterZonePageKind::runningApps},
        {R"("fileTray")", FooterZonePageKind::fileTray},
        {R"("airDrop")", FooterZonePageKind::fileTray},
        {R"("")", FooterZonePageKind::fileTray},
        {R"("RunningApps")", FooterZonePageKind::fileTray},
        {R"("dock\u0053et")", FooterZonePageKind::runningApps},
        // Not JSON text of a string: the key reads its default.
        {"dockSet", std::nullopt},
        {"5", std::nullopt},
    };
    for (const auto& [stored, read] : cases)
        EXPECT_EQ(readStored<FooterZonePageKind>(QString::fromLatin1(stored)), read) << stored;
    EXPECT_EQ(storedText(FooterZonePageKind::runningApps), u"\"runningApps\"");
    EXPECT_EQ(storedText(FooterZonePageKind::fileTray), u"\"fileTray\"");
    // Only this enumeration is lenient.
    EXPECT_EQ(readStored<ShelfPageConfiguration>(QStringLiteral(R"("dockSet")")), std::nullopt);
}

TEST(FooterZoneOptions, PagesAndTitles) {
    EXPECT_EQ(pages(ShelfPageConfiguration::both),
              (QList<FooterZonePageKind>{FooterZonePageKind::fileTray, FooterZonePageKind::runningApps}));
    EXPECT_EQ(pages(ShelfPageConfiguration::fileTrayOnly), QList<FooterZonePageKind>{FooterZonePageKind::fileTray});
    EXPECT_EQ(pages(ShelfPageConfiguration::openAppsOnly), QList<FooterZonePageKind>{FooterZonePageKind::runningApps});

    EXPECT_EQ(storedText(ShelfPageConfiguration::openAppsOnly), u"\"openAppsOnly\"");
    EXPECT_EQ(readStored<FooterRunningAppsAlignment>(QStringLiteral(R"("center")")),
              FooterRunningAppsAlignment::center);
    EXPECT_EQ(readStored<FooterRunningAppsAlignment>(QStringLiteral("center")), std::nullopt);

    platform::test::SimScope sim{platform::sim::Scenario{}};
    sim.localizer().setTranslation("Center", "Mitte", "Open Apps alignment");
    sim.localizer().setTranslation("File Tray Only", "Nur Ablage", "Shelf pages option");
    EXPECT_EQ(title(FooterRunningAppsAlignment::center), u"Mitte");
    EXPECT_EQ(title(ShelfPageConfiguration::fileTrayOnly), u"Nur Ablage");
    EXPECT_EQ(title(ShelfPageConfiguration::both), u"File Tray and Open Apps");
}

// --- Update channel ----------------------------------------------------------------------------

TEST(UpdateChannelValues, StoredByRawValueAndNamed) {
    EXPECT_EQ(storedText(UpdateChannel::beta), u"beta");
    EXPECT_EQ(readStored<UpdateChannel>(QStringLiteral("stable")), UpdateChannel::stable);
    EXPECT_EQ(readStored<UpdateChannel>(QStringLiteral("\"beta\"")), std::nullopt);
    EXPECT_EQ(allCases<UpdateChannel>().front().value, UpdateChannel::stable);

    platform::test::SimScope sim{platform::sim::Scenario{}};
    sim.localizer().setTranslation("Beta", "Vorabversion", "Update channel name");
    EXPECT_EQ(displayName(UpdateChannel::beta), u"Vorabversion");
    EXPECT_EQ(displayName(UpdateChannel::stable), u"Stable");
}

}  // namespace
