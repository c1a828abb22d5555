#include "fixtures/dock/ProfilesOnFirstUse.h"

#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingspages/dock/AppGroupEditor.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemRow.h"
#include "support/KeyEvents.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace settingsdock_test {
namespace {

using varomint::AppGroupEditor;
using varomint::DockItem;
using varomint::DockSettingsPage;

DockItem app(const QString& name) { return DockItem::App{.bundleIdentifier = "com.example." + name, .name = name}; }
DockItem group(const QString& id, const QList<DockItem>& members, const QString& name = QStringLiteral("Tools")) {
    return DockItem::AppGroup{.id = id, .name = name, .items = members};
}
QStringList names(const QList<DockItem>& items) {
    QStringList out;
    for (const DockItem& item : items) out << item.displayName();
    return out;
}

class AppGroupEditorTest : public ::testing::Test {
protected:
    ~AppGroupEditorTest() override {
        editor.reset();
        page.reset();
    }
    varomint::DockProfileManager& store() { return dockProfiles(); }

    AppGroupEditor& edit(const QList<DockItem>& items, const DockItem& selected) {
        const QString id = store().profileEdits().createProfile(QStringLiteral("Test"), {.pinnedItems = items}).id;
        editor.reset();
        page = std::make_unique<DockSettingsPage>(nullptr, dockProfiles(), dockProfiles.screenMemory());
        page->setSelectedProfileId(id);
        page->setSelectedItemId(selected.id());
        editor = std::make_unique<AppGroupEditor>(*page, selected);
        return *editor;
    }
    QList<DockItem> stored() const { return page->selectedConfiguration().pinnedItems; }
    QList<DockItem> storedMembers(qsizetype at) const {
        const DockItem::AppGroup* g = stored().at(at).as<DockItem::AppGroup>();
        return g ? g->items : QList<DockItem>();
    }
    static void type(QLineEdit& field, const QString& text) {
        field.setText(text);
        emit field.textEdited(text);
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    std::unique_ptr<DockSettingsPage> page;
    std::unique_ptr<AppGroupEditor> editor;
};

TEST_F(AppGroupEditorTest, TheMemberCountSaysOneAppOrTheNumber) {
    const QList<std::pair<qsizetype, QString>> cases{{0, "0 apps"}, {1, "1 app"}, {2, "2 apps"}, {12, "12 apps"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(AppGroupEditor::memberCountText(count), text) << count;
}

TEST_F(AppGroupEditorTest, TheNameIsStoredExactlyAsTypedAndTheGroupStaysSelected) {
    const DockItem g = group("g", {app("a")});
    AppGroupEditor& view = edit({app("x"), g}, g);
    EXPECT_EQ(view.nameField()->field()->text(), QStringLiteral("Tools"));
    EXPECT_EQ(view.nameField()->field()->placeholderText(), QStringLiteral("App Group"));
    for (const QString& typed : {QStringLiteral("  Work "), QString()}) {
        type(*view.nameField()->field(), typed);
        EXPECT_EQ(stored().at(1).displayName(), typed);
        EXPECT_EQ(page->selectedItemId(), QStringLiteral("appGroup:g"));
    }
    store().reloadProfiles();
    EXPECT_EQ(stored().at(1).displayName(), QString()) << "saved";
}

TEST_F(AppGroupEditorTest, AddAppsOpensThePickerForThisGroup) {
    const DockItem g = group("g7", {});
    AppGroupEditor& view = edit({g}, g);
    view.addAppsButton()->click();
    ASSERT_TRUE(page->pickerContext());
    EXPECT_EQ(*page->pickerContext(),
              varomint::AppPickerContext{varomint::AppPickerContext::AddToGroup{QStringLiteral("appGroup:g7")}});
}

TEST_F(AppGroupEditorTest, UngroupPutsTheMembersWhereTheGroupStoodAndSelectsTheFirst) {
    const DockItem g = group("g", {app("m1"), app("m2")});
    AppGroupEditor& view = edit({app("a"), app("b"), g, app("c")}, g);
    view.ungroupButton()->click();
    EXPECT_EQ(names(stored()), (QStringList{"a", "b", "m1", "m2", "c"}));
    EXPECT_EQ(page->selectedItemId(), app("m1").id());
}

TEST_F(AppGroupEditorTest, AnEmptyGroupCountsZeroKeepsItsListHeightAndUngroupsToNothing) {
    const DockItem g = group("g", {});
    AppGroupEditor& view = edit({app("a"), g}, g);
    EXPECT_EQ(view.contentsRow()->description(), QStringLiteral("0 apps"));
    EXPECT_GE(view.memberList()->minimumHeight(), AppGroupEditor::kMemberListMinimumHeight);
    view.ungroupButton()->click();
    EXPECT_EQ(names(stored()), (QStringList{"a"}));
    EXPECT_FALSE(page->selectedItemId());
}

TEST_F(AppGroupEditorTest, RemovingTheLastMemberByItsRowOrTheDeleteKeyRemovesTheGroup) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "delete key" : "row");
        const DockItem g = group("g", {app("m1"), app("m2")});
        AppGroupEditor& view = edit({app("a"), g}, g);
        auto* first = qobject_cast<varomint::PinnedItemRow*>(view.memberList()->rowFor(app("m1").id()));
        ASSERT_TRUE(first);
        if (byKey) {
            first->setFocus();
            keyboard::press(view, Qt::Key_Delete);
        } else {
            corvalle::SettingsGlyphButton* remove = nullptr;
            for (corvalle::SettingsGlyphButton* b : first->findChildren<corvalle::SettingsGlyphButton*>())
                if (b->symbolName() == QStringLiteral("xmark")) remove = b;
            ASSERT_TRUE(remove);
            remove->click();
        }
        EXPECT_EQ(names(storedMembers(1)), (QStringList{"m2"}));
        EXPECT_EQ(view.contentsRow()->description(), QStringLiteral("1 app"));
        EXPECT_FALSE(view.memberList()->rowFor(app("m1").id())) << "the list follows the store";
        view.removeMembers({0, 5});
        EXPECT_EQ(names(stored()), (QStringList{"a"}));
        EXPECT_FALSE(page->selectedItemId());
    }
}

TEST_F(AppGroupEditorTest, DraggingAMemberReordersTheStoredGroup) {
    const DockItem g = group("g", {app("m1"), app("m2"), app("m3")});
    AppGroupEditor& view = edit({g}, g);
    corvalle::SettingsReorderableList& list = *view.memberList();
    list.beginDrag(app("m3").id());
    list.dragEntered(app("m1").id());
    list.endDrag();
    EXPECT_EQ(names(storedMembers(0)), (QStringList{"m3", "m1", "m2"}));
    list.beginDrag(app("m3").id());
    list.dragEntered(app("m2").id());
    list.endDrag();
    EXPECT_EQ(names(storedMembers(0)), (QStringList{"m1", "m2", "m3"}));
    store().reloadProfiles();
    EXPECT_EQ(names(storedMembers(0)), (QStringList{"m1", "m2", "m3"})) << "saved";
}

}  // namespace
}  // namespace settingsdock_test
