#include "DockModelTestSupport.h"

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
