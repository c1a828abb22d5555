#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/SettingsInlineActionLabel.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemRow.h"
#include "VaroMint_Pro/settingspages/dock/SettingsAppGroupIconThumbnail.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace settingsdock_test {
namespace {

using varomint::DockItem;
using varomint::DockZonePlacement;
using varomint::PinnedItemRow;
using varomint::WidgetStackConfig;

DockItem app(const char* bundle, const char* name, std::optional<QString> icon = std::nullopt) {
    return DockItem(DockItem::App{.bundleIdentifier = QString::fromLatin1(bundle), .name = QString::fromLatin1(name),
                                  .customIconPath = std::move(icon)});
}

DockItem group(qsizetype members, std::optional<QString> icon = std::nullopt) {
    QList<DockItem> items;
    for (qsizetype i = 0; i < members; ++i) items.append(app(("com.example.app" + std::to_string(i)).c_str(), "App"));
    return DockItem(DockItem::AppGroup{.id = QStringLiteral("g"), .name = QStringLiteral("Tools"), .items = items,
                                       .customIconPath = std::move(icon)});
}

WidgetStackConfig stackNamed(std::optional<QString> name) {
    WidgetStackConfig stack = WidgetStackConfig::defaultStacks().first();
    stack.name = std::move(name);
    return stack;
}

class PinnedItemRowTest : public ::testing::Test {
protected:
    std::unique_ptr<PinnedItemRow> row(DockItem item, std::optional<WidgetStackConfig> definition = std::nullopt,
                                       DockZonePlacement zone = DockZonePlacement::center) {
        return std::make_unique<PinnedItemRow>(profiles, std::move(item), std::move(definition), 8, zone, [] {});
    }
    platform::test::SimScope sim;
    const varomint::DockProfileManager profiles{varomint::Defaults::standard()};
};

TEST_F(PinnedItemRowTest, TitlesAndSubtitlesFollowTheItemsKind) {
    const WidgetStackConfig library = WidgetStackConfig::defaultStacks().first();
    struct Case {
        const char* name;
        DockItem item;
        std::optional<WidgetStackConfig> definition;
        QString title;
        std::optional<QString> subtitle;
    };
    const QList<Case> cases{
        {"separator", DockItem(DockItem::Separator{QStringLiteral("s")}), {}, "Separator", std::nullopt},
        {"spacer", DockItem(DockItem::Spacer{QStringLiteral("s")}), {}, "Spacer", std::nullopt},
        {"running apps", DockItem(DockItem::RunningAppsAnchor{}), {}, "Running Apps & Minimized Windows", "Running Apps"},
        {"handoff", DockItem(DockItem::HandoffAnchor{}), {}, "Handoff Tile", "Handoff"},
        {"app", app("com.apple.mail", "Mail"), {}, "Mail", "App"},
        {"one-member group", group(1), {}, "Tools", "App Group • 1 App"},
        {"three-member group", group(3), {}, "Tools", "App Group • 3 Apps"},
        {"empty group", group(0), {}, "Tools", "App Group • 0 Apps"},
        {"stack with a blank name", DockItem(DockItem::WidgetStackReference{library.id}), stackNamed(QStringLiteral(" \n\t ")),
         library.automaticName(), library.summary()},
        {"stack with a padded name", DockItem(DockItem::WidgetStackReference{library.id}), stackNamed(QStringLiteral("  Desk  ")),
         "Desk", library.summary()},
        {"stack without a definition", DockItem(DockItem::WidgetStackReference{library.id}), {},
         DockItem(DockItem::WidgetStackReference{library.id}).displayName(), library.summary()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = row(c.item, c.definition);
        EXPECT_EQ(shown->titleText(), c.title);
        EXPECT_EQ(shown->titleLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(shown->subtitleText(), c.subtitle);
        EXPECT_EQ(shown->subtitleLabel() != nullptr, c.subtitle.has_value());
    }
}

TEST_F(PinnedItemRowTest, ALongTitleIsCutWithAnEllipsisAtTheRowsWidth) {
    const auto shown = row(DockItem(DockItem::RunningAppsAnchor{}));
    shown->resize(150, 40);
    shown->show();
    sim.processQtEvents();
    const QString drawn = shown->titleLabel()->text();
    EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
    EXPECT_LE(shown->titleLabel()->fontMetrics().horizontalAdvance(drawn), shown->titleLabel()->width());
    shown->resize(600, 40);
    sim.processQtEvents();
    EXPECT_EQ(shown->titleLabel()->text(), shown->titleText()) << "in full once there is room";
}

TEST_F(PinnedItemRowTest, AnItemInAnEdgeZoneCarriesItsMarkAndTheCentreNone) {
    struct Case {
        DockZonePlacement zone;
        std::optional<QString> symbol;
        QString tooltip;
    };
    for (const Case& c : {Case{DockZonePlacement::leading, QStringLiteral("arrow.left.to.line"), QStringLiteral("Leading Edge")},
                          Case{DockZonePlacement::trailing, QStringLiteral("arrow.right.to.line"), QStringLiteral("Trailing Edge")},
                          Case{DockZonePlacement::center, std::nullopt, QString()}}) {
        SCOPED_TRACE(rawValue(c.zone).data());
        const auto shown = row(app("com.apple.mail", "Mail"), std::nullopt, c.zone);
        EXPECT_EQ(PinnedItemRow::zoneSymbol(c.zone), c.symbol);
        ASSERT_EQ(shown->zoneMark() != nullptr, c.symbol.has_value());
        if (c.symbol) {
            EXPECT_EQ(shown->zoneMark()->toolTip(), c.tooltip);
        }
    }
    // A drag across a zone's edge changes the mark of the row it keeps.
    const auto moved = row(app("com.apple.mail", "Mail"), std::nullopt, DockZonePlacement::center);
    moved->setZone(DockZonePlacement::trailing);
    ASSERT_NE(moved->zoneMark(), nullptr);
    EXPECT_EQ(moved->zoneMark()->toolTip(), "Trailing Edge");
    moved->setZone(DockZonePlacement::center);
    EXPECT_EQ(moved->zoneMark(), nullptr);
}

TEST_F(PinnedItemRowTest, ACustomIconBadgesAnItemButAGroupShowsItsIconInstead) {
    EXPECT_NE(row(app("com.apple.mail", "Mail", QStringLiteral("/tmp/mail.png")))->customIconBadge(), nullptr);
    EXPECT_EQ(row(app("com.apple.mail", "Mail"))->customIconBadge(), nullptr);

    const auto withIcon = row(group(2, QStringLiteral("/tmp/group.png")));
    EXPECT_EQ(withIcon->customIconBadge(), nullptr);
    auto* thumbnail = qobject_cast<varomint::SettingsAppGroupIconThumbnail*>(withIcon->icon());
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_NE(thumbnail->customIcon(), nullptr);
    EXPECT_TRUE(thumbnail->memberIcons().isEmpty());

    // Without one the members fill the grid, never more than its four cells.
    const auto plain = row(group(6));
    thumbnail = qobject_cast<varomint::SettingsAppGroupIconThumbnail*>(plain->icon());
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->customIcon(), nullptr);
    EXPECT_EQ(thumbnail->memberIcons().size(), 4);
    EXPECT_EQ(thumbnail->size(), PinnedItemRow::kIconSize);
}

TEST_F(PinnedItemRowTest, AStackRowShowsTheStacksSymbolAndTheRemoveControlRunsTheDelete) {
    int deletes = 0;
    const WidgetStackConfig stack = WidgetStackConfig::defaultStacks().first();
    PinnedItemRow shown(profiles, DockItem(DockItem::WidgetStackReference{stack.id}), stack, 8,
                        DockZonePlacement::center, [&] { ++deletes; });
    EXPECT_EQ(PinnedItemRow::stackConfiguration(shown.item(), std::nullopt), stack);
    EXPECT_EQ(PinnedItemRow::stackConfiguration(app("com.apple.mail", "Mail"), std::nullopt), std::nullopt);
    shown.setHovered(true);
    ASSERT_EQ(shown.trailing(), corvalle::RowTrailing::deleteButton);
    auto* remove = shown.findChild<corvalle::SettingsGlyphButton*>();
    ASSERT_NE(remove, nullptr);
    for (auto* button : shown.findChildren<corvalle::SettingsGlyphButton*>())
        if (button->symbolName() == "xmark") button->click();
    EXPECT_EQ(deletes, 1);
}

TEST_F(PinnedItemRowTest, TheInlineActionLabelKeepsItsInsetsAroundTheTitle) {
    varomint::SettingsInlineActionLabel shortLabel(QStringLiteral("Edit"), QStringLiteral("pencil"));
    varomint::SettingsInlineActionLabel longLabel(QStringLiteral("Edit all pinned items"), QStringLiteral("pencil"));
    EXPECT_GT(longLabel.sizeHint().width(), shortLabel.sizeHint().width());
    EXPECT_GE(shortLabel.sizeHint().height(), 13 + 2 * 6);
    EXPECT_EQ(shortLabel.minimumSizeHint(), shortLabel.sizeHint());
}

}  // namespace
}  // namespace settingsdock_test
