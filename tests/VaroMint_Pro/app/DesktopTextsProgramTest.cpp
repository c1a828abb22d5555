// What a user of this desktop reads in the running program's settings window: shortcuts named
// by the keys of a PC keyboard, the desktop's own file manager and switcher, icons by their
// words, menu titles as written.

#include "DockSettingsPageProgramFixture.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/sim/SimHaptics.h"
#include "Platform/sim/SimProcesses.h"
#include "Platform/sim/SimWorkspace.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settingspages/SettingsListAddMenu.h"
#include "VaroMint_Pro/settingspages/SymbolPickerButton.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemsEditor.h"
#include "VaroMint_Pro/settingspages/marketplace/InstalledWidgetsSection.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "fixtures/TestPictures.h"
#include "tests/VaroMint_Pro/widgetplugins/WidgetPluginFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
namespace K = varomint::SettingsKeys;

constexpr int kDockTab = 0, kFileTrayTab = 3, kPlacementTab = 4, kAppearanceTab = 5, kInteractionsTab = 7, kShortcutsTab = 8,
              kInstalledTab = 13, kGlanceTab = 15;
const QString kFilesId = u"org.example.Files"_s;

// The glyphs of another platform's keyboard, and the names of its own parts.
const QStringList kForeign{u"\u2318"_s, u"\u2325"_s, u"\u2303"_s, u"\u21E7"_s, u"\u21A9"_s, u"\u21E5"_s,
                           u"\u232B"_s, u"\u238B"_s, u"macOS"_s,  u"Finder"_s, u"SF Symbol"_s,
                           u"menu bar"_s, u"Menu Bar"_s};

// Every text the page's controls show: labels, buttons, fields, menus and tooltips.
QStringList texts(const QWidget& page) {
    QStringList out;
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) out << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) out << button->text();
        if (const auto* field = qobject_cast<const QLineEdit*>(w)) out << field->text() << field->placeholderText();
        if (const auto* menu = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < menu->count(); ++i) out << menu->itemText(i);
        out << w->toolTip();
    }
    out.removeAll(QString());
    return out;
}
QStringList foreignIn(const QStringList& shown) {
    QStringList found;
    for (const QString& text : shown)
        for (const QString& word : kForeign)
            if (text.contains(word)) found << text;
    return found;
}
template <typename W>
W* marked(QWidget& page, const QString& id) {
    for (QWidget* w : page.findChildren<QWidget*>())
        if (corvalle::settings_search::searchTargetId(*w) == id)
            return qobject_cast<W*>(w) ? qobject_cast<W*>(w) : w->findChild<W*>();
    return nullptr;
}
// The title as a menu draws it: "&&" is one "&", a lone "&" marks the next letter.
QString drawn(const QAction& action) {
    QString text = action.text();
    return text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u"\x01"_s, u"&"_s);
}

class DesktopTextsProgramTest : public DockSettingsPageProgramTest {
protected:
    DesktopTextsProgramTest() {
        // A desktop whose own file manager is "Files".
        sim.workspace().setFileManager(kFilesId);
        sim.workspace().setInstalledApplication(
            kFilesId, QStringLiteral(VAROMINT_FIXTURES_DIR "/linux-applications/data/applications/org.example.Files.desktop"));
        set(K::enableGlance(), true);
        start();
    }
};

TEST_F(DesktopTextsProgramTest, TheShortcutsPageNamesTheKeysOfAPcKeyboard) {
    QWidget* page = openTab(kShortcutsTab);
    ASSERT_NE(page, nullptr);
    settingsView()->window()->resize(900, 1400);
    pass();
    const QStringList shown = texts(*page);
    EXPECT_EQ(foreignIn(shown), QStringList()) << shown.join(u" | ").toStdString();
    for (const QString& shortcut : {u"Alt+W"_s, u"Alt+P"_s, u"Alt+C"_s})
        EXPECT_TRUE(shown.contains(shortcut)) << shortcut.toStdString() << " in " << shown.join(u" | ").toStdString();

    auto* initializer = marked<QComboBox>(*page, u"interactions.keyboardInitializer"_s);
    ASSERT_NE(initializer, nullptr);
    QStringList keys;
    for (int i = 0; i < initializer->count(); ++i) keys << initializer->itemText(i);
    EXPECT_EQ(keys, (QStringList{u"Alt"_s, u"Ctrl"_s, u"Super"_s, u"Shift"_s}));
    EXPECT_EQ(initializer->currentText(), u"Alt"_s) << "the stored value stays option";
    EXPECT_TRUE(varomint::test::keepPicture(*settingsView()->window(), u"program-shortcuts-page"_s));
}

// Each page: texts that must be there, word for word; none of another platform's.
TEST_F(DesktopTextsProgramTest, ThePagesSpeakOfThisDesktop) {
    const struct {
        const char* page;
        int tab;
        QStringList expected;
    } cases[] = {
        {"appearance", kAppearanceTab,
         {u"Override the app's light or dark appearance. System follows your desktop's light or dark setting."_s}},
        {"interactions", kInteractionsTab, {u"System Default"_s, u"Files"_s, u"Other App\u2026"_s}},
        {"glance", kGlanceTab, {u"Show Previews in the Desktop's App Switcher"_s}},
        {"file tray", kFileTrayTab, {u"Tray and arrow down"_s}},
        // The status icon sits in the tray, and the apps without a tile are tray apps.
        {"placement", kPlacementTab, {u"Tray Icon"_s, u"Show VaroMint Pro's icon in the system tray"_s}},
        {"dock", kDockTab, {u"Show Minimized Windows From Tray Apps"_s}},
    };
    for (const auto& c : cases) {
        QWidget* page = openTab(c.tab);
        ASSERT_NE(page, nullptr) << c.page;
        const QStringList shown = texts(*page);
        EXPECT_EQ(foreignIn(shown), QStringList()) << c.page;
        for (const QString& text : c.expected)
            EXPECT_TRUE(shown.contains(text)) << c.page << ": " << text.toStdString() << " in "
                                              << shown.join(u" | ").toStdString();
    }

    // The file manager picker keeps its stored values: the desktop's own file manager is `finder`.
    QWidget* interactions = openTab(kInteractionsTab);
    auto* picker = marked<corvalle::SettingsPicker>(*interactions, u"interactions.fileManager"_s);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->menu()->count(), 3);
    picker->menu()->setCurrentIndex(1);
    emit picker->menu()->activated(1);
    pass();
    EXPECT_EQ(get(K::preferredFileManager()), varomint::PreferredFileManager::finder);

    // Icon choices are named by their words; the stored value stays the symbol's name.
    QWidget* tray = openTab(kFileTrayTab);
    for (const auto* button : tray->findChildren<varomint::SymbolPickerButton*>())
        EXPECT_FALSE(button->text().contains(u'.')) << button->text().toStdString();
    EXPECT_EQ(get(K::fileTrayShelfSymbol()), u"tray.and.arrow.down"_s);
}

TEST_F(DesktopTextsProgramTest, TheInstalledTabRevealsAWidgetInTheDesktopsFileManager) {
    ASSERT_TRUE(varomint::WidgetMarketplace::createWidgetsDirectory());
    varomint::test::WidgetPluginFixture::copyTree(varomint::test::builtBundle(u"SampleWidget"_s),
                                                  varomint::WidgetMarketplace::widgetsDirectory() + u"/SampleWidget.bundle"_s);
    QWidget* page = openTab(kInstalledTab);
    ASSERT_NE(page, nullptr);
    auto* list = page->findChild<varomint::InstalledWidgetsSection*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->installedWidgets().size(), 1);
    auto* reveal = page->findChild<QWidget*>(u"revealWidget"_s);
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->toolTip(), u"Show in Files"_s);
}

TEST_F(DesktopTextsProgramTest, TheAddItemMenuShowsTheRunningAppsMarkerAsWritten) {
    varomint::DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    page->setManagingItems(true);
    pass();
    auto* editor = page->findChild<varomint::PinnedItemsEditor*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->addMenu(), nullptr);
    const std::unique_ptr<QMenu> menu = editor->addMenu()->buildMenu();
    QStringList titles;
    for (const QAction* action : menu->actions()) titles << drawn(*action);
    EXPECT_TRUE(titles.contains(u"Running Apps & Minimized Windows"_s)) << titles.join(u" | ").toStdString();
}

// Rows for what a desktop has, on a desktop with them (the simulated Mac-like desktop) and on one
// as Linux has it: no system Dock or its tools, so no Handoff, and no trackpad that can be felt.
class DesktopCapabilitiesProgramTest : public DockSettingsPageProgramTest, public ::testing::WithParamInterface<bool> {
protected:
    DesktopCapabilitiesProgramTest() {
        if (!desktopHasThem()) {
            sim.processes().programs().unregisterProgram(u"/usr/bin/defaults"_s);
            sim.processes().programs().unregisterProgram(u"/usr/bin/killall"_s);
            sim.haptics().setForceTouchTrackpad(false);
        }
        // The system Dock's details, shown only while it is hidden, are there to be found.
        set(K::nativeDockDisabled(), true);
        start();
    }
    static bool desktopHasThem() { return GetParam(); }
    bool offered(const QString& id) {
        for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems())
            if (item.id == id)
                return varomint::SettingsSearchCatalog::isAvailable(item, permissions(), *delegate->container().liquidGlass);
        ADD_FAILURE() << id.toStdString() << " is no search entry";
        return false;
    }
    QStringList addItemMenu(varomint::DockSettingsPage& page) {
        page.setManagingItems(true);
        pass();
        auto* editor = page.findChild<varomint::PinnedItemsEditor*>();
        if (!editor || !editor->addMenu()) return {};
        const std::unique_ptr<QMenu> menu = editor->addMenu()->buildMenu();
        QStringList titles;
        for (const QAction* action : menu->actions()) titles << drawn(*action);
        return titles;
    }
};

TEST_P(DesktopCapabilitiesProgramTest, RowsForWhatTheDesktopLacksAreNeitherShownNorFound) {
    const struct {
        const char* page;
        int tab;
        QStringList ids;
        QStringList words;  // of those rows, met nowhere else on the page
    } cases[] = {
        {"placement", kPlacementTab,
         {u"general.hideNativeDock"_s, u"general.nativeDockPosition"_s, u"general.restoreNativeDockOnQuit"_s},
         {u"Native Dock"_s, u"Dock process"_s}},
        {"dock", kDockTab, {u"dock.enableHandoff"_s}, {u"Handoff"_s}},
        {"interactions", kInteractionsTab, {u"interactions.hapticFeedback"_s, u"interactions.hoverHaptics"_s},
         {u"aptic"_s, u"rackpad"_s}},
    };
    for (const auto& c : cases) {
        QWidget* page = openTab(c.tab);
        ASSERT_NE(page, nullptr) << c.page;
        for (const QString& id : c.ids) {
            EXPECT_EQ(marked<QWidget>(*page, id) != nullptr, desktopHasThem()) << c.page << ": " << id.toStdString();
            EXPECT_EQ(offered(id), desktopHasThem()) << "search: " << id.toStdString();
        }
        const QString shown = texts(*page).join(u" | "_s);
        for (const QString& word : c.words)
            EXPECT_EQ(shown.contains(word), desktopHasThem()) << c.page << ": " << word.toStdString() << " in " << shown.toStdString();
        // The whole page, tall enough to show every section.
        settingsView()->window()->resize(1040, 2600);
        pass();
        EXPECT_TRUE(varomint::test::keepPicture(*settingsView()->window(),
                                                u"program-"_s + QString::fromLatin1(c.page) +
                                                    (desktopHasThem() ? u"-with-system-dock"_s : u"-linux"_s)));
    }
}

// The Handoff marker is offered only where there is Handoff; one a profile holds stays stored
// through a restart, and its row says why no tile appears.
TEST_P(DesktopCapabilitiesProgramTest, TheAddItemMenuOffersTheHandoffTileOnlyWhereThereIsHandoff) {
    varomint::DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    QStringList titles = addItemMenu(*page);
    EXPECT_TRUE(titles.contains(u"Running Apps & Minimized Windows"_s)) << titles.join(u" | "_s).toStdString();
    EXPECT_EQ(titles.contains(u"Handoff Tile"_s), desktopHasThem()) << titles.join(u" | "_s).toStdString();

    varomint::DockConfiguration configuration = page->selectedConfiguration();
    configuration.pinnedItems.append(varomint::DockItem(varomint::DockItem::HandoffAnchor{}));
    page->setSelectedConfiguration(configuration);
    pass();
    restart();
    page = openPage();
    ASSERT_NE(page, nullptr);
    const auto holdsAnchor = [this] {
        for (const varomint::DockItem& item : profiles().activeProfile().configuration.pinnedItems)
            if (item.is<varomint::DockItem::HandoffAnchor>()) return true;
        return false;
    };
    EXPECT_TRUE(holdsAnchor()) << "the marker stays stored";
    titles = addItemMenu(*page);
    EXPECT_FALSE(titles.contains(u"Handoff Tile"_s)) << "one marker of each kind";
    page->setSelectedItemId(u"handoffAnchor"_s);
    pass();
    const bool saysNone = texts(*page).join(u" "_s).contains(u"This desktop has no Handoff"_s);
    EXPECT_EQ(saysNone, !desktopHasThem());
    if (!desktopHasThem()) {
        EXPECT_TRUE(varomint::test::keepPicture(*settingsView()->window(), u"program-handoff-marker-kept"_s));
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopCapabilitiesProgramTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& desktop) {
                             return desktop.param ? "WithSystemDockHandoffAndHaptics" : "AsLinuxHasIt";
                         });

}  // namespace
