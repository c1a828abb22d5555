#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetsSettingsSection.h"

#include <gtest/gtest.h>

namespace settingsstacks_test {
namespace {

using namespace varomint;

TEST(WidgetsSettingsSectionTest, OnlyATargetNamingAListedStackOpensItsEditor) {
    platform::test::SimScope sim;
    DockProfileManager profiles(Defaults::standard());
    const QString listed = profiles.createWidgetStack().id;
    const std::pair<std::optional<QString>, bool> cases[] = {
        {std::nullopt, false},
        {QStringLiteral("widgets.stack."), false},
        {QStringLiteral("widgets.stack.gone"), false},
        {QStringLiteral("widgets.stack.default-trash"), false},
        {QStringLiteral("widgets.autoReturn"), false},
        {QStringLiteral("widgets.stack.") + listed, true},
    };
    for (const auto& [target, opens] : cases) {
        WidgetsSettingsSection section(&profiles);
        section.openStackForScrollTarget(target);
        EXPECT_EQ(section.editingStackId() == listed, opens) << target.value_or("none").toStdString();
        EXPECT_EQ(section.selection() == listed, opens);
        EXPECT_EQ(section.editor() != nullptr, opens);
    }
}

TEST(WidgetsSettingsSectionTest, AddStackTwiceMakesUniqueNamesAndTheCloseButtonKeepsTheSelection) {
    platform::test::SimScope sim;
    DockProfileManager profiles(Defaults::standard());
    WidgetsSettingsSection section(&profiles);
    section.createStack();
    const QString first = *section.editingStackId();
    section.createStack();
    const QString second = *section.editingStackId();
    EXPECT_EQ(profiles.widgetStackConfig(first)->displayName(), "New Stack");
    EXPECT_EQ(profiles.widgetStackConfig(second)->displayName(), "New Stack 2");
    EXPECT_EQ(section.selection(), second);
    section.closeEditor();
    EXPECT_EQ(section.editor(), nullptr);
    EXPECT_EQ(section.selection(), second);
    section.select(second);  // the same row again does not reopen it
    EXPECT_EQ(section.editor(), nullptr);
    // Deleted elsewhere while open: the editor goes and the selection is cleared.
    section.select(first);
    ASSERT_NE(section.editor(), nullptr);
    profiles.deleteWidgetStack(first);
    EXPECT_EQ(section.editor(), nullptr);
    EXPECT_EQ(section.selection(), std::nullopt);
}

TEST(WidgetsSettingsSectionTest, ThePlacementLineCountsTopLevelItemsOfEveryProfile) {
    platform::test::SimScope sim;
    DockProfileManager profiles(Defaults::standard());
    WidgetsSettingsSection section(&profiles);
    WidgetStackConfig stack = profiles.createWidgetStack();
    stack.slotSize = WidgetStackSlotSize::double_;
    stack.widgetInstances = {{.id = "a", .typeId = "clock"}, {.id = "b", .typeId = "battery"}};
    profiles.addWidgetStack(stack);
    const auto placedIn = [&](int count) {
        QList<DockProfile> list;
        for (int i = 0; i < count; ++i) {
            DockProfile profile(QString::number(i), QString::number(i), {});
            profile.configuration.pinnedItems = {DockItem::WidgetStackReference{stack.id}};
            profile.isEnabled = i % 2 == 0;  // disabled ones count too
            list.append(profile);
        }
        if (list.isEmpty()) list.append(DockProfile(QStringLiteral("x"), QStringLiteral("x"), {}));
        profiles.setProfiles(list);
        return section.placementSummary(*profiles.widgetStackConfig(stack.id));
    };
    EXPECT_EQ(placedIn(0), "Double · 2 widgets");
    EXPECT_EQ(placedIn(1), "Double · 2 widgets · 1 dock profile");
    EXPECT_EQ(placedIn(4), "Double · 2 widgets · 4 dock profiles");
}

}  // namespace
}  // namespace settingsstacks_test
