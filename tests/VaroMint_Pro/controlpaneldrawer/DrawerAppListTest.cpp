// Which applications the drawer lists: the stored choice as it is, else every app pinned in a
// profile once, sorted by name when asked.

#include "VaroMint_Pro/systemwidgets/drawer/DrawerAppList.h"
#include "tests/VaroMint_Pro/dockprofiles/ProfileStoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using profiles_test::profile;
using varomint::DockItem;
using varomint::DockProfile;
using varomint::DrawerAppList;
using varomint::DrawerAppSortOrder;

DockItem app(const char* bundle, const char* name, std::optional<QString> icon = std::nullopt) {
    return DockItem::App{bundle, name, std::move(icon), std::nullopt};
}

class DrawerAppListTest : public profiles_test::ProfileStoreFixture {};

TEST_F(DrawerAppListTest, TheFallbackTakesEachPinnedAppOnceAtItsFirstPlaceWithTheFirstCustomIcon) {
    const DockItem plainMail = app("com.apple.mail", "Mail");
    const DockItem iconMail = app("com.apple.mail", "Mail", QStringLiteral("/icons/mail.png"));
    const DockItem otherIconMail = app("com.apple.mail", "Mail", QStringLiteral("/icons/other.png"));
    const DockItem safari = app("com.apple.Safari", "Safari");
    const DockItem bundle = DockItem::File{QStringLiteral("/Applications/Arc.app"), QStringLiteral("Arc"), std::nullopt};
    const DockItem folder = DockItem::Folder{QStringLiteral("/Users/me/Downloads"), QStringLiteral("Downloads"), std::nullopt};
    const DockItem document = DockItem::File{QStringLiteral("/Users/me/notes.txt"), QStringLiteral("notes"), std::nullopt};
    const DockItem link = DockItem::Url{QStringLiteral("https://example.com"), QStringLiteral("Example"), std::nullopt, std::nullopt};
    const DockItem group = DockItem::AppGroup{QStringLiteral("g"), QStringLiteral("Group"), {app("a.b.c", "C"), safari}, std::nullopt};
    struct Case {
        const char* what;
        QList<DockProfile> profiles;
        QList<DockItem> expected;
    };
    const Case cases[] = {
        {"no app anywhere", {profile("a", "A", {folder, link})}, {}},
        {"a later copy with a custom icon takes the first one's place",
         {profile("a", "A", {plainMail, safari}), profile("b", "B", {iconMail})}, {iconMail, safari}},
        {"two custom icons: the first stays", {profile("a", "A", {iconMail}), profile("b", "B", {otherIconMail})}, {iconMail}},
        {"groups are not entered", {profile("a", "A", {group})}, {}},
        {"a .app bundle pinned as a file counts, other files do not", {profile("a", "A", {document, bundle})}, {bundle}},
        {"disabled profiles count too", {profile("a", "A", {}, true), profile("b", "B", {safari}, false)}, {safari}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DrawerAppList::appsFromProfiles(c.profiles), c.expected);
        EXPECT_EQ(DrawerAppList::displayedApps({}, DrawerAppSortOrder::manual, c.profiles), c.expected);
    }
}

TEST_F(DrawerAppListTest, TheStoredChoiceShowsAsStoredAndSortsStablyWithoutCase) {
    const DockItem zoom = app("us.zoom", "zoom");
    const DockItem upper = app("company.thebrowser.Browser", "Arc");
    const DockItem lower = app("other.arc", "arc");
    const QList<DockItem> stored{zoom, upper, lower, zoom};
    const QList<DockProfile> profiles{profile("a", "A", {app("com.apple.Safari", "Safari")})};
    EXPECT_EQ(DrawerAppList::displayedApps(stored, DrawerAppSortOrder::manual, profiles), stored)
        << "neither filtered nor deduplicated, and the profiles are not asked";
    EXPECT_EQ(DrawerAppList::displayedApps(stored, DrawerAppSortOrder::alphabetical, profiles),
              (QList<DockItem>{upper, lower, zoom, zoom}));
}

TEST_F(DrawerAppListTest, RemovingTakesEveryEntryOfTheIdentityAndKeepsTheRestInOrder) {
    const DockItem mail = app("com.apple.mail", "Mail");
    const DockItem iconMail = app("com.apple.mail", "Mail", QStringLiteral("/icons/mail.png"));
    const DockItem safari = app("com.apple.Safari", "Safari");
    const DockItem terminal = app("com.apple.Terminal", "Terminal");
    EXPECT_EQ(DrawerAppList::removing({safari, mail, terminal, iconMail}, mail), (QList<DockItem>{safari, terminal}));
    EXPECT_EQ(DrawerAppList::removing({safari}, mail), (QList<DockItem>{safari}));
}

}  // namespace
