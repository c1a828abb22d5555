#include "ActionButtonFixture.h"

#include "Platform/codec/Plist.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "VaroMint_Pro/dock/interaction/ActionButtonConfigurationStore.h"

#include <QFile>

namespace actionbuttons_test {
namespace {

using varomint::ActionButtonAction;
using varomint::ActionButtonConfiguration;
using varomint::ActionButtonConfigurationStore;

ActionButtonConfiguration oneShortcut() {
    return {{{.id = QStringLiteral("S"), .action = ActionButtonAction::RunShortcut{QStringLiteral("Morning Routine")},
              .sfSymbol = QStringLiteral("bolt.fill")}},
            true};
}

class ActionButtonConfigurationStoreTest : public ActionButtonTest {};

TEST_F(ActionButtonConfigurationStoreTest, AReadableSetIsReadAndWrittenAsItIs) {
    const ActionButtonConfigurationStore store(defaults());
    EXPECT_FALSE(store.storedValueIsUnreadable()) << "nothing stored";
    EXPECT_EQ(store.read(), ActionButtonConfiguration::defaultConfiguration());

    const auto written = store.write(oneShortcut());
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, std::nullopt) << "nothing had to be kept aside";
    EXPECT_EQ(store.read(), oneShortcut());
    EXPECT_FALSE(store.storedValueIsUnreadable());
}

TEST_F(ActionButtonConfigurationStoreTest, AnUnreadableTextIsKeptAsideBeforeTheFirstWriteReplacesIt) {
    storeRaw(kUnreadableText);
    const ActionButtonConfigurationStore store(defaults());
    EXPECT_TRUE(store.storedValueIsUnreadable());
    EXPECT_EQ(store.read(), ActionButtonConfiguration::defaultConfiguration());
    EXPECT_EQ(storedRaw(), platform::Value(kUnreadableText)) << "reading changes nothing";

    const auto written = store.write(oneShortcut());
    ASSERT_TRUE(written.has_value());
    ASSERT_TRUE(written->has_value());
    QFile copy(**written);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << (*written)->toStdString();
    EXPECT_EQ(platform::plist::parse(copy.readAll()).value_or(platform::Value()), platform::Value(kUnreadableText));
    EXPECT_EQ(store.read(), oneShortcut());
    EXPECT_FALSE(store.storedValueIsUnreadable());
}

TEST_F(ActionButtonConfigurationStoreTest, AWriteThatCannotKeepTheUnreadableTextAsideIsRefused) {
    storeRaw(kUnreadableText);
    sim.faults().on(QString(platform::sim::kFsWriteAtomically)).fail();
    const ActionButtonConfigurationStore store(defaults());
    EXPECT_FALSE(store.write(oneShortcut()).has_value());
    EXPECT_EQ(storedRaw(), platform::Value(kUnreadableText));
    EXPECT_TRUE(store.storedValueIsUnreadable());
}

}  // namespace
}  // namespace actionbuttons_test

namespace actionbuttons_test {
namespace {

TEST(ActionButtonItemTitleTest, TheShownTitleIsTheTrimmedCustomTitleElseTheActionsLabel) {
    using varomint::ActionButtonItem;
    using varomint::DockItem;
    struct Case {
        ActionButtonAction action;
        std::optional<QString> custom;
        const char* shown;
    };
    const Case cases[] = {
        {ActionButtonAction::OpenSettings{}, std::nullopt, "Open Settings"},
        {ActionButtonAction::QuitApp{}, QStringLiteral(" \n "), "Quit App"},
        {ActionButtonAction::RestartApp{}, QStringLiteral("  Again \n"), "Again"},
        {ActionButtonAction::FileTrayInfo{}, std::nullopt, "File Tray"},
        {ActionButtonAction::None{}, std::nullopt, "Empty"},
        {ActionButtonAction::RunShortcut{QStringLiteral("Morning Routine")}, std::nullopt, "Morning Routine"},
        {ActionButtonAction::LaunchItem{DockItem(DockItem::Folder{QStringLiteral("/x"), QStringLiteral("Work")})},
         std::nullopt, "Work"},
        {ActionButtonAction::LaunchItem{DockItem(DockItem::Separator{})}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const ActionButtonItem item{.id = "I", .action = c.action, .customTitle = c.custom};
        EXPECT_EQ(item.displayTitle(), QString::fromUtf8(c.shown)) << c.shown;
    }
}

}  // namespace
}  // namespace actionbuttons_test
