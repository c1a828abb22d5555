// A search for a row that only an item's editor holds picks the item whose editor shows it.
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSettingsSection.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using varomint::ActionButtonAction;
using varomint::ActionButtonSettingsSection;

varomint::ActionButtonItem slot(const char* id, ActionButtonAction action) {
    return {.id = QString::fromLatin1(id), .action = std::move(action)};
}

TEST(SearchRevealTest, TheChosenSlotShowsTheSearchedRow) {
    varomint::ActionButtonConfiguration configuration;
    configuration.buttons = {slot("empty", ActionButtonAction::None{}), slot("settings", ActionButtonAction::OpenSettings{}),
                             slot("restart", ActionButtonAction::RestartApp{}), slot("quit", ActionButtonAction::QuitApp{})};
    const auto none = std::optional<QString>();
    const auto id = [](const char* text) { return std::optional<QString>(QString::fromLatin1(text)); };
    const struct {
        const char* target;
        std::optional<QString> preferred;
        std::optional<QString> expected;
    } cases[] = {
        {"controlCenter.quickActionsPanelVisibility", none, id("settings")},
        {"controlCenter.quickActionsPanelVisibility", id("empty"), id("settings")},
        {"controlCenter.quickActionsPanelVisibility", id("quit"), id("quit")},
        {"controlCenter.quickActionsConfirmation", none, id("restart")},
        {"controlCenter.quickActionsConfirmation", id("settings"), id("restart")},
        {"controlCenter.quickActionsConfirmation", id("quit"), id("quit")},
        {"controlCenter.quickActionsName", none, id("empty")},
        {"controlCenter.quickActionsName", id("restart"), id("restart")},
        {"controlCenter.quickActionsName", id("gone"), id("empty")},
        {"controlCenter.quickActions", none, none},
        {"controlCenter.layout", id("quit"), none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " from " + c.preferred.value_or(QStringLiteral("none")).toStdString());
        EXPECT_EQ(ActionButtonSettingsSection::slotShowing(configuration, QString::fromLatin1(c.target), c.preferred),
                  c.expected);
    }
}

TEST(SearchRevealTest, NoSlotShowsARowItsActionHides) {
    varomint::ActionButtonConfiguration configuration;
    configuration.buttons = {slot("empty", ActionButtonAction::None{}), slot("settings", ActionButtonAction::OpenSettings{})};
    EXPECT_EQ(ActionButtonSettingsSection::slotShowing(configuration, QStringLiteral("controlCenter.quickActionsConfirmation"),
                                                       QStringLiteral("settings")),
              std::nullopt);
    EXPECT_EQ(ActionButtonSettingsSection::slotShowing({}, QStringLiteral("controlCenter.quickActionsName"), std::nullopt),
              std::nullopt);
}

varomint::DockItem appWithIcon(const char* bundle, std::optional<QString> icon) {
    varomint::DockItem::App app{QString::fromLatin1(bundle), QString::fromLatin1(bundle)};
    app.customIconPath = std::move(icon);
    return varomint::DockItem(app);
}

varomint::DockProfile profileOf(const char* id, QList<varomint::DockItem> items) {
    varomint::DockConfiguration configuration;
    configuration.pinnedItems = std::move(items);
    return varomint::DockProfile(QString::fromLatin1(id), QString::fromLatin1(id), configuration);
}

TEST(SearchRevealTest, TheIconScaleSearchOpensAnItemWhoseIconHasAScale) {
    using varomint::DockSettingsPage;
    using varomint::PinnedItemScrollTarget;
    const QList<varomint::DockProfile> profiles{
        profileOf("work", {appWithIcon("com.example.plain", std::nullopt), appWithIcon("com.example.mail", "/icons/mail.png")}),
        profileOf("home", {appWithIcon("com.example.music", "/icons/music.png")}),
    };
    const QMap<QString, double> both{{"/icons/mail.png", 0.8}, {"/icons/music.png", 1.2}};
    const auto target = [](const char* profile, const varomint::DockItem& item) {
        return std::optional(PinnedItemScrollTarget{QString::fromLatin1(profile), item.id()});
    };
    EXPECT_EQ(DockSettingsPage::itemWithScaledIcon(profiles, "work", both), target("work", profiles[0].configuration.pinnedItems[1]));
    EXPECT_EQ(DockSettingsPage::itemWithScaledIcon(profiles, "home", both), target("home", profiles[1].configuration.pinnedItems[0]))
        << "the active profile first";
    EXPECT_EQ(DockSettingsPage::itemWithScaledIcon(profiles, "work", {{"/icons/music.png", 1.2}}),
              target("home", profiles[1].configuration.pinnedItems[0]));
    EXPECT_EQ(DockSettingsPage::itemWithScaledIcon(profiles, "work", {{"/icons/gone.png", 0.7}}), std::nullopt)
        << "a scale of an icon no item uses";
    EXPECT_EQ(DockSettingsPage::itemWithScaledIcon({}, "work", both), std::nullopt);
}

}  // namespace
