#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetsSettingsSection.h"

#include <gtest/gtest.h>

namespace settingsstacks_test {
namespace {

using namespace varomint;
namespace K = SettingsKeys;

std::optional<WidgetStackConfig> storedTrashStack(DockProfileManager& profiles) {
    return profiles.widgetStackConfig(QStringLiteral("default-trash"));
}

TEST(TrashWidgetInstanceTest, WritesReplaceTheTrashWidgetOrMakeItTheStacksOnlyWidget) {
    struct Case {
        const char* what;
        std::optional<QStringList> storedTypes;  // none: the library lacks the trash stack
        QStringList typesAfter;
    };
    const Case cases[] = {
        {"default library", std::nullopt, {"trash"}},
        {"trash among others", QStringList{"clock", "trash", "battery"}, {"clock", "trash", "battery"}},
        {"no trash widget", QStringList{"clock"}, {"trash"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::test::SimScope sim;
        DockProfileManager profiles(Defaults::standard());
        WidgetMarketplace marketplace(Defaults::standard());
        if (c.storedTypes) {
            WidgetStackConfig stack{.id = QStringLiteral("default-trash")};
            for (const QString& type : *c.storedTypes) stack.widgetInstances.append({.id = type + "-1", .typeId = type});
            profiles.stackEdits().addWidgetStack(stack);
        } else {
            QList<WidgetStackConfig> library = profiles.widgetStackLibrary();
            library.removeIf([](const WidgetStackConfig& s) { return s.id == "default-trash"; });
            ASSERT_TRUE(Defaults::standard().set(K::widgetStackLibrary(), library).has_value());
            profiles.reloadProfiles();
        }
        WidgetsSettingsSection section(profiles, marketplace);
        const Binding<WidgetInstance> trash = section.trashWidgetInstance();
        WidgetInstance changed = trash.get();
        EXPECT_EQ(changed.typeId, "trash");
        changed.contentScale = 1.3;
        trash.set(changed);
        const std::optional<WidgetStackConfig> stored = storedTrashStack(profiles);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->widgetIds(), c.typesAfter);
        EXPECT_EQ(trash.get().contentScale, 1.3);
        EXPECT_EQ(trash.get().id, changed.id);
        EXPECT_EQ(trash.get().builtInSettings, changed.builtInSettings);
    }
}

}  // namespace
}  // namespace settingsstacks_test
