#include "DockModelTestSupport.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimWorkspace.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <QDir>

#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"

#include <functional>

using varomint::DockItem;
using varomint::DockZoneEdge;

namespace {

TEST(DockItem, IdIsTheCasePrefixAndItsIdentifyingField) {
    const struct {
        DockItem item;
        const char* id;
    } rows[] = {
        {DockItem::App{"com.apple.mail", "Mail", std::nullopt, "/Applications/Mail.app"}, "app:com.apple.mail"},
        {DockItem::App{"", "Tool", std::nullopt, "/opt/Tool.app"}, "app:/opt/Tool.app"},
        {DockItem::App{"", "Tool", std::nullopt, std::nullopt}, "app:Tool"},
        {DockItem::App{"", "Tool", std::nullopt, ""}, "app:"},
        {DockItem::Folder{"/Users/me/Downloads", "Downloads", std::nullopt}, "folder:/Users/me/Downloads"},
        {DockItem::File{"/Users/me/a.txt", "a.txt", std::nullopt}, "file:/Users/me/a.txt"},
        {DockItem::Url{"https://example.com", "Example", std::nullopt, std::nullopt}, "url:https://example.com"},
        {DockItem::AppGroup{"G1", "Work", {}, std::nullopt}, "appGroup:G1"},
        {DockItem::Separator{"S1"}, "separator:S1"},
        {DockItem::Spacer{"P1"}, "spacer:P1"},
        {DockItem::WidgetStackReference{"default-weather"}, "widgetStack:default-weather"},
        {DockItem::ZoneBoundary{DockZoneEdge::leading}, "zoneBoundary:leading"},
        {DockItem::ZoneBoundary{DockZoneEdge::trailing}, "zoneBoundary:trailing"},
        {DockItem::RunningAppsAnchor{}, "runningAppsAnchor"},
        {DockItem::HandoffAnchor{}, "handoffAnchor"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.item.id(), row.id);
}

TEST(DockItem, EqualityIsMemberWiseNotIdentity) {
    const DockItem mail = DockItem::App{"com.apple.mail", "Mail", std::nullopt, std::nullopt};
    const DockItem renamed = DockItem::App{"com.apple.mail", "Post", std::nullopt, std::nullopt};
    const DockItem moved = DockItem::App{"com.apple.mail", "Mail", std::nullopt, "/Other/Mail.app"};
    EXPECT_EQ(mail.id(), renamed.id());
    EXPECT_NE(mail, renamed);
    EXPECT_NE(mail, moved);

    // Same fields in another case: a folder is no file.
    EXPECT_NE(DockItem(DockItem::Folder{"/x", "x", std::nullopt}), DockItem(DockItem::File{"/x", "x", std::nullopt}));
    EXPECT_NE(DockItem(DockItem::Separator{"S"}), DockItem(DockItem::Spacer{"S"}));

    // Groups compare their members in order.
    const DockItem a = dockmodel_test::app("a");
    const DockItem b = dockmodel_test::app("b");
    EXPECT_EQ(DockItem(DockItem::AppGroup{"G", "W", {a, b}, std::nullopt}), DockItem(DockItem::AppGroup{"G", "W", {a, b}, std::nullopt}));
    EXPECT_NE(DockItem(DockItem::AppGroup{"G", "W", {a, b}, std::nullopt}), DockItem(DockItem::AppGroup{"G", "W", {b, a}, std::nullopt}));

    // Equal items built apart hash alike.
    const std::hash<DockItem> hash;
    const DockItem group = DockItem::AppGroup{"G", "W", {a, DockItem::AppGroup{"H", "X", {b}, "/i.png"}}, "/g.png"};
    const DockItem sameGroup = DockItem::AppGroup{"G", "W", {a, DockItem::AppGroup{"H", "X", {b}, "/i.png"}}, "/g.png"};
    EXPECT_EQ(hash(group), hash(sameGroup));
    EXPECT_EQ(hash(mail), hash(DockItem(DockItem::App{"com.apple.mail", "Mail", std::nullopt, std::nullopt})));
}

TEST(DockItem, BundleIdentifierOnlyForAppsThatHaveOne) {
    EXPECT_EQ(dockmodel_test::app("com.apple.mail").appBundleIdentifier(), "com.apple.mail");
    EXPECT_EQ(dockmodel_test::app("").appBundleIdentifier(), std::nullopt);
    EXPECT_EQ(DockItem(DockItem::AppGroup{"com.apple.mail", "G", {}, std::nullopt}).appBundleIdentifier(), std::nullopt);
}

TEST(DockItem, CustomIconPathIsSetAndClearedOnlyOnCasesThatCarryOne) {
    const std::optional<QString> icon = QStringLiteral("/Icons/new.png");
    const struct {
        DockItem item;
        DockItem withIcon;
    } carrying[] = {
        {DockItem::App{"a", "A", std::nullopt, "/A.app"}, DockItem::App{"a", "A", icon, "/A.app"}},
        {DockItem::Folder{"/f", "F", std::nullopt}, DockItem::Folder{"/f", "F", icon}},
        {DockItem::File{"/f", "F", std::nullopt}, DockItem::File{"/f", "F", icon}},
        {DockItem::Url{"https://e.com", "E", "globe", std::nullopt}, DockItem::Url{"https://e.com", "E", "globe", icon}},
        {DockItem::AppGroup{"G", "W", {dockmodel_test::app("a")}, std::nullopt},
         DockItem::AppGroup{"G", "W", {dockmodel_test::app("a")}, icon}},
    };
    for (const auto& row : carrying) {
        SCOPED_TRACE(row.item.id().toStdString());
        EXPECT_EQ(row.item.storedCustomIconPath(), std::nullopt);
        EXPECT_EQ(row.item.withCustomIconPath(icon), row.withIcon);
        EXPECT_EQ(row.withIcon.storedCustomIconPath(), icon);
        EXPECT_EQ(row.withIcon.withCustomIconPath(std::nullopt), row.item);
    }
    const DockItem others[] = {DockItem::Separator{"S"}, DockItem::Spacer{"P"}, DockItem::WidgetStackReference{"W"},
                               DockItem::RunningAppsAnchor{}, DockItem::HandoffAnchor{},
                               DockItem::ZoneBoundary{DockZoneEdge::leading}};
    for (const DockItem& item : others) {
        EXPECT_EQ(item.withCustomIconPath(icon), item);
        EXPECT_EQ(item.storedCustomIconPath(), std::nullopt);
    }
}

TEST(DockItem, TypeDisplayNameIsLocalizedAsADockItemType) {
    platform::test::SimScope sim;
    const struct {
        DockItem item;
        const char* english;
    } rows[] = {
        {dockmodel_test::app("a"), "App"},
        {DockItem::Folder{"/f", "F", std::nullopt}, "Folder"},
        {DockItem::File{"/f", "F", std::nullopt}, "File"},
        {DockItem::Url{"https://e.com", "E", std::nullopt, std::nullopt}, "URL"},
        {DockItem::AppGroup{"G", "W", {}, std::nullopt}, "App Group"},
        {DockItem::Separator{"S"}, "Separator"},
        {DockItem::Spacer{"P"}, "Spacer"},
        {DockItem::WidgetStackReference{"W"}, "Widget Stack"},
        {DockItem::RunningAppsAnchor{}, "Running Apps"},
        {DockItem::HandoffAnchor{}, "Handoff"},
        {DockItem::ZoneBoundary{DockZoneEdge::leading}, "Leading Edge"},
        {DockItem::ZoneBoundary{DockZoneEdge::trailing}, "Trailing Edge"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.item.typeDisplayName(), row.english);

    // Looked up under its translator comment, not any other use of the same English text.
    sim.localizer().setTranslation("Leading Edge", "Anfang (Zone)", "Dock item zone");
    sim.localizer().setTranslation("Leading Edge", "Linker Rand", "Dock item type");
    sim.localizer().setTranslation("App", "Programm", "Dock item type");
    EXPECT_EQ(DockItem(DockItem::ZoneBoundary{DockZoneEdge::leading}).typeDisplayName(), "Linker Rand");
    EXPECT_EQ(dockmodel_test::app("a").typeDisplayName(), "Programm");
}

}  // namespace

namespace {

TEST(DockItemNames, StacksAreNamedFromTheLibraryThenTheBuiltInStacks) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    varomint::WidgetStackConfig renamed{"default-weather", QString("  Forecast ")};
    varomint::Defaults::standard().set(varomint::SettingsKeys::widgetStackLibrary(), {renamed});
    EXPECT_EQ(DockItem(DockItem::WidgetStackReference{"default-weather"}).displayName(), "Forecast");
    EXPECT_EQ(DockItem(DockItem::WidgetStackReference{"default-trash"}).displayName(), "Trash");
    EXPECT_EQ(DockItem(DockItem::WidgetStackReference{"unknown"}).displayName(), "Widget Stack");
    EXPECT_EQ(DockItem(DockItem::WidgetStackReference{"unknown"}).widgetStackConfig(), std::nullopt);
    EXPECT_EQ(DockItem(DockItem::Separator{"s"}).displayName(), "");
    EXPECT_EQ(dockmodel_test::app("com.a", "Mail").displayName(), "Mail");
}

TEST(DockItemUrls, EachKindPointsWhereItsFieldsSay) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    const QString mail = sim.sandbox() + "/Applications/Mail.app";
    const QString other = sim.sandbox() + "/Applications/Other.app";
    QDir().mkpath(mail);
    QDir().mkpath(other);
    sim.bundles().addBundle(platform::Bundle(mail, {{"CFBundleIdentifier", "com.example.mail"}}));
    sim.bundles().addBundle(platform::Bundle(other, {{"CFBundleIdentifier", "com.example.other"}}));
    sim.workspace().setInstalledApplication("com.example.mail", mail);
    // A stored path that now holds another application resolves through the installed one.
    EXPECT_EQ(DockItem(DockItem::App{"com.example.mail", "Mail", std::nullopt, other}).resolvedURL(), QUrl::fromLocalFile(mail));
    EXPECT_EQ(DockItem(DockItem::App{"", "Other", std::nullopt, other}).resolvedURL(), QUrl::fromLocalFile(other));
    EXPECT_EQ(DockItem(DockItem::App{"", "Gone", std::nullopt, QString("/nowhere.app")}).resolvedURL(), std::nullopt);
    EXPECT_EQ(DockItem(DockItem::Folder{"/nowhere", "Gone", std::nullopt}).resolvedURL(), QUrl::fromLocalFile("/nowhere"));
    EXPECT_EQ(DockItem(DockItem::Url{"not a url at all", "Bad", std::nullopt, std::nullopt}).resolvedURL(), std::nullopt);
    DockItem(DockItem::Url{"not a url at all", "Bad", std::nullopt, std::nullopt}).open();  // does nothing
    EXPECT_EQ(DockItem(DockItem::App{"com.example.mail", "Mail", std::nullopt, std::nullopt}).appKey(), "com.example.mail");
    EXPECT_EQ(DockItem(DockItem::Folder{"/a", "A", std::nullopt}).appKey(), std::nullopt);
}

}  // namespace
