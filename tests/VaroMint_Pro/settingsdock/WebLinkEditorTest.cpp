#include "fixtures/dock/ProfilesOnFirstUse.h"

#include "Corvalle/controls/SettingsSymbolPicker.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingspages/SettingsSymbolField.h"
#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/WebLinkEditor.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace settingsdock_test {
namespace {

using varomint::DockItem;
using varomint::DockSettingsPage;
using varomint::WebLinkEditor;

DockItem link(const QString& url, const QString& name = QStringLiteral("Site"),
              std::optional<QString> icon = std::nullopt) {
    return DockItem::Url{.urlString = url, .name = name, .iconName = std::move(icon)};
}

class WebLinkEditorTest : public ::testing::Test {
protected:
    ~WebLinkEditorTest() override {
        editor.reset();
        page.reset();
    }
    varomint::DockProfileManager& store() { return dockProfiles(); }

    WebLinkEditor& edit(const QList<DockItem>& items, const DockItem& selected) {
        const QString id = store().profileEdits().createProfile(QStringLiteral("Test"), {.pinnedItems = items}).id;
        editor.reset();
        page = std::make_unique<DockSettingsPage>(nullptr, dockProfiles(), dockProfiles.screenMemory());
        page->setSelectedProfileId(id);
        page->setSelectedItemId(selected.id());
        editor = std::make_unique<WebLinkEditor>(*page, selected);
        return *editor;
    }
    DockItem::Url storedLink(qsizetype at) const { return *page->selectedConfiguration().pinnedItems.at(at).as<DockItem::Url>(); }
    // The field as a keystroke leaves it: the text, the caret, the edit signal; then the turn of
    // the main queue it hands the edit to.
    void type(QLineEdit& field, const QString& text, int caret) {
        field.setText(text);
        field.setCursorPosition(caret);
        emit field.textEdited(text);
        sim.exec().runUntilIdle();
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    std::unique_ptr<DockSettingsPage> page;
    std::unique_ptr<WebLinkEditor> editor;
};

TEST_F(WebLinkEditorTest, AddressesNotBeginningWithHttpGetTheSecureSchemeAndNothingElseIsChecked) {
    const QList<std::pair<QString, QString>> cases{
        {"a", "https://a"},
        {"", "https://"},
        {"https://example.com", "https://example.com"},
        {"http://example.com", "http://example.com"},
        {"httpbin.org", "httpbin.org"},
        {"HTTP://example.com", "https://HTTP://example.com"},
        {"ftp://files", "https://ftp://files"},
        {" spaced out ", "https:// spaced out "},
        // A scheme typed after the one the first keystroke added replaces it.
        {"https://https://example.com", "https://example.com"},
        {"https://http://example.com", "http://example.com"},
        {"https://httpbin.org", "https://httpbin.org"},
        {"https://http", "https://http"},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(WebLinkEditor::normalizedUrlString(typed), stored) << typed.toStdString();
}

TEST_F(WebLinkEditorTest, TypingAnAddressStoresItKeepsTheLinkSelectedAndTypingGoesOnAfterIt) {
    const DockItem site = link("https://old.example");
    WebLinkEditor& view = edit({DockItem::App{.bundleIdentifier = "x", .name = "X"}, site}, site);
    QLineEdit& field = *view.urlField()->field();
    type(field, QStringLiteral("n"), 1);
    EXPECT_EQ(storedLink(1).urlString, QStringLiteral("https://n"));
    EXPECT_EQ(storedLink(1).name, QStringLiteral("Site"));
    EXPECT_EQ(page->selectedItemId(), QStringLiteral("url:https://n"));
    EXPECT_EQ(field.text(), QStringLiteral("https://n"));
    EXPECT_EQ(field.cursorPosition(), 9);
    type(field, QStringLiteral("https://ne"), 10);
    EXPECT_EQ(storedLink(1).urlString, QStringLiteral("https://ne"));
    EXPECT_EQ(page->selectedItemId(), QStringLiteral("url:https://ne"));
    store().reloadProfiles();
    EXPECT_EQ(storedLink(1).urlString, QStringLiteral("https://ne")) << "saved";
}

TEST_F(WebLinkEditorTest, AnAddressTypedKeyByKeyWithItsSchemeIntoAnEmptiedFieldIsStoredOnce) {
    const DockItem site = link("https://old.example");
    WebLinkEditor& view = edit({site}, site);
    QLineEdit& field = *view.urlField()->field();
    field.setFocus();
    field.clear();
    emit field.textEdited(field.text());
    sim.exec().runUntilIdle();
    for (const QChar c : QStringLiteral("https://example.com")) {
        field.insert(QString(c));
        emit field.textEdited(field.text());
        sim.exec().runUntilIdle();
    }
    EXPECT_EQ(storedLink(0).urlString, QStringLiteral("https://example.com"));
    EXPECT_EQ(field.text(), QStringLiteral("https://example.com"));
}

TEST_F(WebLinkEditorTest, TheNameIsStoredAsTypedAndTheSelectionStays) {
    const DockItem site = link("https://a.example", "A", QStringLiteral("star"));
    WebLinkEditor& view = edit({site}, site);
    type(*view.nameField()->field(), QStringLiteral(" Docs "), 6);
    EXPECT_EQ(storedLink(0).name, QStringLiteral(" Docs "));
    EXPECT_EQ(storedLink(0).iconName, QStringLiteral("star"));
    EXPECT_EQ(page->selectedItemId(), site.id());
}

TEST_F(WebLinkEditorTest, AnAddressMadeEqualToAnotherLinksSendsLaterEditsToTheFirstOfThem) {
    const DockItem first = link("https://same", "First");
    const DockItem second = link("https://other", "Second");
    WebLinkEditor& view = edit({first, second}, second);
    type(*view.urlField()->field(), QStringLiteral("https://same"), 12);
    EXPECT_EQ(storedLink(1).urlString, QStringLiteral("https://same"));
    type(*view.nameField()->field(), QStringLiteral("Renamed"), 7);
    EXPECT_EQ(storedLink(0).name, QStringLiteral("Renamed"));
    EXPECT_EQ(storedLink(1).name, QStringLiteral("Second"));
}

TEST_F(WebLinkEditorTest, TheSymbolShowsGlobeWithoutOneAndAChosenGlobeIsStored) {
    const DockItem site = link("https://a.example");
    WebLinkEditor& view = edit({site}, site);
    EXPECT_EQ(view.symbolField()->nameLabel()->text(), QStringLiteral("Globe"));
    EXPECT_FALSE(view.symbolField()->isShowingPicker());
    EXPECT_FALSE(storedLink(0).iconName);
    for (const auto& [chosen, shown] : {std::pair{QStringLiteral("star"), QStringLiteral("Star")},
                                        std::pair{QStringLiteral("globe"), QStringLiteral("Globe")}}) {
        view.symbolField()->choose();
        ASSERT_TRUE(view.symbolField()->sheet());
        view.symbolField()->sheet()->picker()->choose(chosen);
        EXPECT_EQ(view.symbolField()->nameLabel()->text(), shown);
        EXPECT_EQ(storedLink(0).iconName, chosen) << "stored even when it is the shown default";
        EXPECT_EQ(storedLink(0).urlString, QStringLiteral("https://a.example"));
        EXPECT_EQ(page->selectedItemId(), site.id());
    }
}

TEST_F(WebLinkEditorTest, EditsOfALinkNoLongerListedWriteNothing) {
    const DockItem site = link("https://a.example");
    WebLinkEditor& view = edit({site}, site);
    page->setSelectedItemId(std::nullopt);
    type(*view.nameField()->field(), QStringLiteral("Lost"), 4);
    type(*view.urlField()->field(), QStringLiteral("b"), 1);
    EXPECT_EQ(storedLink(0).name, QStringLiteral("Site"));
    EXPECT_EQ(storedLink(0).urlString, QStringLiteral("https://a.example"));
}

}  // namespace
}  // namespace settingsdock_test
