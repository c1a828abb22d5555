#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/settings/PictureLightness.h"
#include "Corvalle/controls/SettingsInfoRow.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/FolderItemCountBadgeToggle.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemInspector.h"
#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"
#include "fixtures/TestPictures.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace settingsdock_test {
namespace {

using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockSettingsPage;
using varomint::DockZoneEdge;
using varomint::DockZonePlacement;
using varomint::PinnedItemInspector;
namespace K = varomint::SettingsKeys;

DockItem app(const QString& bundle, const QString& name = QStringLiteral("App")) {
    return DockItem::App{.bundleIdentifier = bundle, .name = name};
}
DockItem folder(const QString& path) { return DockItem::Folder{.path = path, .name = QStringLiteral("Folder")}; }
DockItem leadingEdge() { return DockItem::ZoneBoundary{.edge = DockZoneEdge::leading}; }
DockItem trailingEdge() { return DockItem::ZoneBoundary{.edge = DockZoneEdge::trailing}; }

// Letters stand for apps "a".."z", "|" for a leading boundary, "/" for a trailing one.
QList<DockItem> dock(const QString& letters) {
    QList<DockItem> items;
    for (const QChar c : letters) {
        if (c == u'|') items << leadingEdge();
        else if (c == u'/') items << trailingEdge();
        else items << app(QString(c), QString(c));
    }
    return items;
}
QString spelled(const QList<DockItem>& items) {
    QString out;
    for (const DockItem& item : items) {
        if (item.isZoneBoundary(DockZoneEdge::leading)) out += u'|';
        else if (item.isZoneBoundary(DockZoneEdge::trailing)) out += u'/';
        else out += item.displayName();
    }
    return out;
}

QString makeIconFile(const QString& name, QColor color = Qt::red) {
    QDir().mkpath(varomint::CustomIconManager::customIconsDirectory());
    const QString path = varomint::CustomIconManager::customIconsDirectory() + u'/' + name;
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    image.save(path);
    return path;
}

class PinnedItemInspectorTest : public ::testing::Test {
protected:
    ~PinnedItemInspectorTest() override {
        inspector.reset();
        page.reset();
    }

    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    varomint::DockProfileManager& store() { return dockProfiles(); }
    void settle() { sim.exec().runUntilIdle(); }

    // A page on a new profile holding `items`, with `selected` selected and inspected.
    PinnedItemInspector& inspect(const QList<DockItem>& items, const DockItem& selected) {
        profileId = store().profileEdits().createProfile(QStringLiteral("Test"), {.pinnedItems = items}).id;
        inspector.reset();
        page = std::make_unique<DockSettingsPage>(nullptr, dockProfiles(), dockProfiles.screenMemory());
        page->setSelectedProfileId(profileId);
        page->setSelectedItemId(selected.id());
        inspector = std::make_unique<PinnedItemInspector>(*page, selected);
        return *inspector;
    }
    QList<DockItem> stored() const { return page->selectedConfiguration().pinnedItems; }
    void useEdges(bool on) {
        ASSERT_TRUE(defaults().set(K::dockStyle(), on ? varomint::DockStyle::taskbar : varomint::DockStyle::floating));
        ASSERT_TRUE(defaults().set(K::forceIdealIconSize(), false));
    }
    QStringList texts() const {
        QStringList out;
        for (const QLabel* label : inspector->findChildren<QLabel*>())
            if (!label->text().isEmpty()) out << label->text();
        return out;
    }
    template <typename T>
    T* rowTitled(const QString& title) const {
        for (T* row : inspector->findChildren<T*>())
            for (const QLabel* label : row->template findChildren<QLabel*>())
                if (label->text() == title) return row;
        return nullptr;
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    std::unique_ptr<DockSettingsPage> page;
    std::unique_ptr<PinnedItemInspector> inspector;
    QString profileId;
};

TEST_F(PinnedItemInspectorTest, TheEdgePickerNeedsEdgesAndIsNeverOfferedForABoundary) {
    struct Case {
        const char* name;
        varomint::DockStyle style;
        bool forced;
        DockItem item;
        bool shown;
    };
    const QList<Case> cases{
        {"floating app", varomint::DockStyle::floating, false, app("a"), false},
        {"floating anchor", varomint::DockStyle::floating, false, DockItem::RunningAppsAnchor{}, false},
        {"forced size app", varomint::DockStyle::floating, true, app("a"), true},
        {"taskbar app", varomint::DockStyle::taskbar, false, app("a"), true},
        {"taskbar running apps anchor", varomint::DockStyle::taskbar, false, DockItem::RunningAppsAnchor{}, true},
        {"taskbar handoff anchor", varomint::DockStyle::taskbar, false, DockItem::HandoffAnchor{}, true},
        {"taskbar boundary", varomint::DockStyle::taskbar, false, leadingEdge(), false},
        {"forced size boundary", varomint::DockStyle::floating, true, trailingEdge(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(defaults().set(K::dockStyle(), c.style));
        ASSERT_TRUE(defaults().set(K::forceIdealIconSize(), c.forced));
        PinnedItemInspector& view = inspect({c.item, app("z")}, c.item);
        EXPECT_EQ(view.itemZonePicker() != nullptr, c.shown);
        EXPECT_TRUE(view.itemSettings());
    }
}

TEST_F(PinnedItemInspectorTest, TheEdgePickerShowsTheZoneWhereOnlyTheFirstBoundaryOfEachEdgeCounts) {
    useEdges(true);
    struct Case {
        const char* dock;
        QString item;
        DockZonePlacement zone;
    };
    const QList<Case> cases{
        {"ab|cd/e", "a", DockZonePlacement::leading},
        {"ab|cd/e", "c", DockZonePlacement::center},
        {"ab|cd/e", "e", DockZonePlacement::trailing},
        // The leading test comes first, even past a trailing boundary.
        {"a/b|c", "b", DockZonePlacement::leading},
        {"a|b|c", "c", DockZonePlacement::center},
        {"a/b/c", "c", DockZonePlacement::trailing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dock) + " " + c.item.toStdString());
        PinnedItemInspector& view = inspect(dock(QString::fromLatin1(c.dock)), app(c.item, c.item));
        ASSERT_TRUE(view.itemZonePicker());
        EXPECT_EQ(view.itemZonePicker()->menu()->currentIndex(), int(c.zone));
        EXPECT_EQ(view.itemZonePicker()->menu()->itemText(int(c.zone)), varomint::displayName(c.zone));
    }
}

TEST_F(PinnedItemInspectorTest, PickingAZoneMovesTheItemToItsInnerEndStoresTheListAndKeepsItSelected) {
    useEdges(true);
    struct Case {
        const char* name;
        const char* before;
        QString item;
        DockZonePlacement zone;
        const char* after;
    };
    const QList<Case> cases{
        {"only leading item to the centre drops the boundary", "a|bc", "a", DockZonePlacement::center, "bca"},
        {"to an empty trailing zone makes the boundary", "abc", "b", DockZonePlacement::trailing, "ac/b"},
        {"to the trailing zone stands first there", "a/bc", "a", DockZonePlacement::trailing, "/abc"},
        {"to the leading zone stands last there", "a|bc", "c", DockZonePlacement::leading, "ac|b"},
        {"the same centre zone moves to its end", "|abc", "a", DockZonePlacement::center, "bca"},
        {"the same trailing zone moves to its start", "a/bc", "c", DockZonePlacement::trailing, "a/cb"},
        {"a second leading boundary is dropped", "a|b|c", "c", DockZonePlacement::leading, "ac|b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinnedItemInspector& view = inspect(dock(QString::fromLatin1(c.before)), app(c.item, c.item));
        ASSERT_TRUE(view.itemZonePicker());
        view.itemZonePicker()->menu()->setCurrentIndex(-1);
        view.itemZonePicker()->menu()->activated(int(c.zone));
        settle();
        EXPECT_EQ(spelled(stored()), QString::fromLatin1(c.after));
        EXPECT_EQ(page->selectedItemId(), app(c.item, c.item).id());
        EXPECT_EQ(view.itemZonePicker()->menu()->currentIndex(), int(c.zone)) << "the picker follows the store";
        store().reloadProfiles();
        EXPECT_EQ(spelled(stored()), QString::fromLatin1(c.after)) << "saved";
    }
}

TEST_F(PinnedItemInspectorTest, EachKindShowsItsOwnRows) {
    useEdges(false);
    struct Case {
        const char* name;
        DockItem item;
        QStringList shown;
        QStringList absent;
    };
    const QList<Case> cases{
        {"app", app("com.example.mail", "Mail"), {"Bundle ID", "com.example.mail", "Custom Icon", "Highlight App Name"}, {"Path"}},
        {"app without a bundle", app("", "Tool"), {"Custom Icon", "Highlight App Name"}, {"Bundle ID"}},
        {"folder", folder("/home/u/Projects"), {"Path", "/home/u/Projects", "Folder View", "Custom Icon", "Show Item Count Badge"}, {"Highlight App Name"}},
        {"file", DockItem::File{.path = "/home/u/a.txt", .name = "a"}, {"Path", "/home/u/a.txt", "Custom Icon"}, {"Folder View", "Highlight App Name"}},
        {"separator", DockItem::Separator{.id = "s1"}, {"Separators have no settings"}, {"Custom Icon"}},
        {"spacer", DockItem::Spacer{.id = "s2"}, {"Spacers have no settings"}, {"Custom Icon"}},
        {"stack", DockItem::WidgetStackReference{.id = "w1"},
         {"Widget stacks are configured on the Widgets page. Drag this stack in the dock to reposition it.", "Configure in Widgets…"}, {}},
        {"boundary", leadingEdge(),
         {"This is an edge divider. Items beyond it are pinned to the dock edge; everything between the dividers stays centered. Edges only separate visually in the taskbar dock style."}, {}},
        {"running apps", DockItem::RunningAppsAnchor{},
         {"Running apps, and any minimized windows from tray apps, appear at this position in the dock. Drag this row to reposition them; remove it to send them back to the end of the dock."}, {}},
        {"handoff", DockItem::HandoffAnchor{},
         {"The Handoff tile appears at this position in the dock while another device advertises an activity. Drag this row to reposition it; remove it to send it back to the start of the dock."}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inspect({c.item}, c.item);
        QStringList all = texts();
        for (const corvalle::SettingsSecondaryButton* b : inspector->findChildren<corvalle::SettingsSecondaryButton*>())
            all << b->text();
        for (const QString& text : c.shown) EXPECT_TRUE(all.contains(text)) << text.toStdString();
        for (const QString& text : c.absent) EXPECT_FALSE(all.contains(text)) << text.toStdString();
        for (const QLabel* label : inspector->findChildren<QLabel*>())
            EXPECT_NE(label->textFormat(), Qt::RichText) << label->text().toStdString();
    }
}

TEST_F(PinnedItemInspectorTest, ALongPathIsShortenedInsteadOfWideningTheInspector) {
    const QString path = QStringLiteral("/home/u/") + QString(300, u'x') + QStringLiteral("/end");
    inspect({folder(path)}, folder(path));
    EXPECT_LT(inspector->minimumSizeHint().width(), 500);
    inspector->resize(420, 400);
    inspector->show();
    sim.processQtEvents();
    const QLabel* value = nullptr;
    for (const QLabel* label : inspector->findChildren<QLabel*>())
        if (label->toolTip() == path) value = label;
    ASSERT_TRUE(value) << "the whole path is in the tooltip";
    EXPECT_TRUE(value->text().startsWith(QStringLiteral("/home/u/")));
    EXPECT_TRUE(value->text().endsWith(QStringLiteral("/end")));
    EXPECT_LT(value->text().size(), path.size());
}

TEST_F(PinnedItemInspectorTest, ConfigureInWidgetsAsksForTheStacksTabAndThatStack) {
    const DockItem stack = DockItem::WidgetStackReference{.id = QStringLiteral("abc-123")};
    inspect({stack}, stack);
    corvalle::SettingsEnvironment environment;
    QList<std::pair<int, std::optional<QString>>> asked;
    environment.setNavigate([&](int tab, const std::optional<QString>& target) { asked.append({tab, target}); });
    environment.install(*inspector);
    const auto buttons = inspector->findChildren<corvalle::SettingsSecondaryButton*>();
    ASSERT_EQ(buttons.size(), 1);
    buttons.front()->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front().first, 1);
    EXPECT_EQ(asked.front().second, QStringLiteral("widgets.stack.abc-123"));
}

TEST_F(PinnedItemInspectorTest, FolderViewStoresAnOverrideAndUseDefaultRemovesIt) {
    const QString path = QStringLiteral("/home/u/Projects");
    ASSERT_TRUE(defaults().set(K::folderViewStyleOverrides(), {{QStringLiteral("/other"), varomint::FolderViewStyle::list}}));
    inspect({folder(path)}, folder(path));
    corvalle::SettingsPicker* picker = rowTitled<corvalle::SettingsPicker>(QStringLiteral("Folder View"));
    ASSERT_TRUE(picker);
    QStringList options;
    for (int i = 0; i < picker->menu()->count(); ++i) options << picker->menu()->itemText(i);
    EXPECT_EQ(options, (QStringList{"Use Default", "List", "Grid", "Accordion"}));
    EXPECT_EQ(picker->menu()->currentIndex(), 0);

    picker->menu()->activated(2);
    EXPECT_EQ(defaults().get(K::folderViewStyleOverrides()).value(path), varomint::FolderViewStyle::grid);
    picker->menu()->activated(0);
    const auto overrides = defaults().get(K::folderViewStyleOverrides());
    EXPECT_FALSE(overrides.contains(path)) << "no entry rather than a stored default";
    EXPECT_TRUE(overrides.contains(QStringLiteral("/other")));

    // A write from elsewhere shows.
    ASSERT_TRUE(defaults().set(K::folderViewStyleOverrides(), {{path, varomint::FolderViewStyle::accordion}}));
    settle();
    EXPECT_EQ(picker->menu()->currentIndex(), 3);
}

TEST_F(PinnedItemInspectorTest, TheBadgeToggleMovesOnlyThisFoldersPath) {
    const QString path = QStringLiteral("/home/u/Downloads");
    ASSERT_TRUE(defaults().set(K::folderBadgeEnabledPaths(), {QStringLiteral("/keep")}));
    inspect({folder(path)}, folder(path));
    const auto toggles = inspector->findChildren<varomint::FolderItemCountBadgeToggle*>();
    ASSERT_EQ(toggles.size(), 1);
    corvalle::SettingsSwitch* sw = toggles.front()->toggle();
    EXPECT_FALSE(sw->isChecked());
    sw->click();
    EXPECT_EQ(defaults().get(K::folderBadgeEnabledPaths()), (QSet<QString>{"/keep", path}));
    sw->click();
    EXPECT_EQ(defaults().get(K::folderBadgeEnabledPaths()), (QSet<QString>{"/keep"}));
    ASSERT_TRUE(defaults().set(K::folderBadgeEnabledPaths(), {path}));
    settle();
    EXPECT_TRUE(sw->isChecked()) << "follows a write from elsewhere";
}

TEST_F(PinnedItemInspectorTest, AFolderTakesANewIconInPlaceAndDropsOnlyTheFormerIconsScale) {
    const QString old = makeIconFile(QStringLiteral("old.png"));
    const QString chosen = makeIconFile(QStringLiteral("new.png"), Qt::blue);
    ASSERT_TRUE(defaults().set(K::customIconScales(), {{old, 1.3}, {QStringLiteral("/x.png"), 0.7}}));
    DockItem item = DockItem::Folder{.path = "/home/u/P", .name = "P", .customIconPath = old};
    inspect({app("a"), item}, item);

    PinnedItemInspector::setItemCustomIcon(*page, item, chosen);
    ASSERT_EQ(stored().size(), 2);
    EXPECT_EQ(stored()[1].storedCustomIconPath(), chosen);
    EXPECT_EQ(page->selectedItemId(), item.id()) << "a folder is known by its path";
    EXPECT_TRUE(QFile::exists(old)) << "the former file stays";
    EXPECT_EQ(defaults().get(K::customIconScales()), (QMap<QString, double>{{QStringLiteral("/x.png"), 0.7}}));
    const auto rows = inspector->findChildren<varomint::CustomIconPickerRow*>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front()->configuredIconPath(), chosen) << "the row shows the stored icon";
}

TEST_F(PinnedItemInspectorTest, ResettingAnAppsIconClearsItEverywhereWithItsScale) {
    const QString icon = makeIconFile(QStringLiteral("mail.png"));
    ASSERT_TRUE(defaults().set(K::customIconScales(), {{icon, 1.2}}));
    DockItem mail = DockItem::App{.bundleIdentifier = "com.example.mail", .name = "Mail", .customIconPath = icon};
    DockItem group = DockItem::AppGroup{.id = "g", .name = "G", .items = {mail}};
    ASSERT_TRUE(defaults().set(K::drawerApps(), {mail}));
    const QString other = store().profileEdits().createProfile(QStringLiteral("Other"), {.pinnedItems = {group}}).id;
    inspect({mail}, mail);

    const auto rows = inspector->findChildren<varomint::CustomIconPickerRow*>();
    ASSERT_EQ(rows.size(), 1);
    ASSERT_TRUE(rows.front()->resetButton()->isEnabled());
    rows.front()->resetButton()->click();

    EXPECT_FALSE(stored().front().storedCustomIconPath());
    for (const varomint::DockProfile& p : store().profiles()) {
        if (p.id != other) continue;
        const DockItem::AppGroup* g = p.configuration.pinnedItems.front().as<DockItem::AppGroup>();
        ASSERT_TRUE(g);
        EXPECT_FALSE(g->items.front().storedCustomIconPath()) << "group members in other profiles too";
    }
    EXPECT_FALSE(defaults().get(K::drawerApps()).front().storedCustomIconPath());
    EXPECT_TRUE(defaults().get(K::customIconScales()).isEmpty());
    EXPECT_EQ(page->selectedItemId(), mail.id());
}

TEST_F(PinnedItemInspectorTest, AnAppKnownOnlyByNameKeepsAChosenIconOnItself) {
    const QString chosen = makeIconFile(QStringLiteral("tool.png"));
    const DockItem tool = app("", "Tool");
    inspect({tool}, tool);
    PinnedItemInspector::setItemCustomIcon(*page, tool, chosen);
    EXPECT_EQ(stored().front().storedCustomIconPath(), chosen);
    PinnedItemInspector::setItemCustomIcon(*page, stored().front(), std::nullopt);
    EXPECT_FALSE(stored().front().storedCustomIconPath());
}

TEST_F(PinnedItemInspectorTest, TheScaleSliderShowsOnlyWhileTheIconFileIsThereAndStoresUnderItsPath) {
    const QString icon = makeIconFile(QStringLiteral("f.png"));
    DockItem item = DockItem::File{.path = "/home/u/a.txt", .name = "a", .customIconPath = icon};
    inspect({item}, item);
    auto rows = inspector->findChildren<varomint::CustomIconPickerRow*>();
    ASSERT_EQ(rows.size(), 1);
    ASSERT_TRUE(rows.front()->scaleSlider());

    ASSERT_TRUE(QFile::remove(icon));
    inspect({item}, item);
    rows = inspector->findChildren<varomint::CustomIconPickerRow*>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows.front()->scaleSlider()) << "no slider for a missing file";
    EXPECT_EQ(rows.front()->configuredIconPath(), icon) << "a missing file is still the configured one, to reset";
}

TEST_F(PinnedItemInspectorTest, HighlightAppNameBelongsToTheSelectedProfileAndTheItemsKey) {
    struct Case {
        const char* name;
        DockItem item;
        QString key;
    };
    const QList<Case> cases{
        {"app", app("com.example.mail", "Mail"), "com.example.mail"},
        // Its picture is its own icon: a sim application without a bundle has none to take colours from.
        {"app without a bundle",
         DockItem::App{.name = "\u200BTool\u2060", .customIconPath = makeIconFile(QStringLiteral("tool.png"), Qt::darkGreen)},
         varomint::AppRuntimeIdentity::sanitizedName(QStringLiteral("\u200BTool\u2060"))},
        {"group", DockItem::AppGroup{.id = "g1", .name = "G", .items = {app("a")}}, "appGroup:g1"},
    };
    ASSERT_EQ(cases[1].key, QStringLiteral("Tool")) << "the invisible characters at its ends are no part of the key";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString other = store().profileEdits().createProfile(QStringLiteral("Other"), {.pinnedItems = {c.item}}).id;
        inspect({c.item}, c.item);
        corvalle::SettingsRow* row = rowTitled<corvalle::SettingsRow>(QStringLiteral("Highlight App Name"));
        ASSERT_TRUE(row);
        auto* sw = qobject_cast<corvalle::SettingsSwitch*>(row->control());
        ASSERT_TRUE(sw);
        EXPECT_FALSE(sw->isChecked());
        sw->click();
        EXPECT_TRUE(store().hasHighlightedAppGradient(c.key, profileId));
        EXPECT_FALSE(store().hasHighlightedAppGradient(c.key, other)) << "the other profile keeps its own state";
        EXPECT_TRUE(sw->isChecked());
        sw->click();
        EXPECT_FALSE(store().hasHighlightedAppGradient(c.key, profileId));
    }
}

TEST_F(PinnedItemInspectorTest, AnEditOfAnItemNoLongerListedWritesNothing) {
    const QString path = QStringLiteral("/home/u/P");
    const QString icon = makeIconFile(QStringLiteral("p.png"));
    inspect({app("a"), folder(path)}, folder(path));
    page->setSelectedItemId(QStringLiteral("folder:/gone"));
    const QList<DockItem> before = stored();
    PinnedItemInspector::setItemCustomIcon(*page, folder(path), icon);
    PinnedItemInspector::replaceSelectedItem(*page, folder(QStringLiteral("/elsewhere")));
    EXPECT_EQ(stored(), before);
}

TEST_F(PinnedItemInspectorTest, AnInspectorGoesOnShowingItsItemThroughEditsButNotAnotherSelection) {
    const DockItem site = DockItem::Url{.urlString = "https://a.example", .name = "A"};
    PinnedItemInspector& view = inspect({app("x"), site, app("y")}, site);
    EXPECT_TRUE(view.showsSelectedItem());
    PinnedItemInspector::replaceSelectedItem(*page, DockItem::Url{.urlString = "https://b.example", .name = "A"});
    page->setSelectedItemId(QStringLiteral("url:https://b.example"));
    EXPECT_TRUE(view.showsSelectedItem()) << "a new address is the same link";
    page->setSelectedItemId(app("y").id());
    EXPECT_FALSE(view.showsSelectedItem());
    page->setSelectedItemId(std::nullopt);
    EXPECT_FALSE(view.showsSelectedItem());
}

// The inspector of each kind that has rows drawn in the light and dark appearances; the pictures
// go to VAROMINT_TEST_PICTURES when it is set.
class PinnedItemInspectorPicturesTest : public PinnedItemInspectorTest {
protected:
    ~PinnedItemInspectorPicturesTest() override { qt.setAppearance({}); }
    QImage draw(const QString& appearance, const QList<DockItem>& items, const DockItem& item, const QString& name) {
        qt.setAppearance(appearance);
        PinnedItemInspector& view = inspect(items, item);
        view.resize(460, 300);
        view.show();
        for (int i = 0; i < 30; ++i) {
            sim.exec().advance(std::chrono::milliseconds(20));
            sim.processQtEvents();
        }
        view.resize(460, view.hasHeightForWidth() ? view.heightForWidth(460) : view.sizeHint().height());
        sim.processQtEvents();
        const QImage picture = view.grab().toImage();
        varomint::test::keepPicture(picture, name);
        return picture;
    }

    platform::QtApplication qt;
};

TEST_F(PinnedItemInspectorPicturesTest, EachKindIsDrawnInTheLightAndDarkAppearance) {
    useEdges(true);
    const QString icon = makeIconFile(QStringLiteral("pic.png"), QColor(40, 120, 220));
    struct Case {
        const char* name;
        DockItem item;
    };
    const QList<Case> cases{
        {"app", DockItem::App{.bundleIdentifier = "com.example.mail", .name = "Mail", .customIconPath = icon}},
        {"folder", folder(QStringLiteral("/home/user/Downloads"))},
        // A path from outside, long enough to overflow the inspector.
        {"long-folder", folder(QStringLiteral("/home/user/") + QString(12, u'x').repeated(16) + QStringLiteral("/Downloads"))},
        {"link", DockItem::Url{.urlString = "https://example.com/a/long/path", .name = "Example", .iconName = "star"}},
        {"group", DockItem::AppGroup{.id = "g", .name = "Tools", .items = {app("com.example.a", "Alpha"), app("com.example.b", "Beta")}}},
        {"stack", DockItem::WidgetStackReference{.id = "default-weather"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString base = QStringLiteral("inspector-") + QString::fromLatin1(c.name);
        const QImage light = draw(QString(platform::kNSAppearanceNameAqua), {c.item, app("z")}, c.item, base + "-light");
        const QImage dark = draw(QString(platform::kNSAppearanceNameDarkAqua), {c.item, app("z")}, c.item, base + "-dark");
        ASSERT_FALSE(light.isNull());
        EXPECT_GT(light.height(), 80) << "rows, not an empty box";
        EXPECT_GT(varomint::test::meanLightness(light), varomint::test::meanLightness(dark) + 0.3);
    }
}

}  // namespace
}  // namespace settingsdock_test
