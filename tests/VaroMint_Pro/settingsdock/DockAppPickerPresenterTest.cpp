#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/settings/ApplicationBundleFile.h"

#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Platform/core/Value.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimMetadataIndex.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/settingspages/SearchableAppPickerRow.h"
#include "VaroMint_Pro/settingspages/SearchableAppPickerView.h"
#include "VaroMint_Pro/settingspages/dock/DockAppPickerPresenter.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace settingsdock_test {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using varomint::AppLauncherResult;
using varomint::AppPickerContext;
using varomint::DockAppPickerPresenter;
using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockProfileManager;
using varomint::DockSettingsPage;
using varomint::SearchableAppPickerView;
using Kind = DockConfiguration::AppKeyLocation::Kind;

const AppPickerContext kTopLevel{AppPickerContext::AddTopLevel{}};
const AppPickerContext kNewGroup{AppPickerContext::NewGroup{}};
AppPickerContext addToGroup(const QString& groupItemId) { return {AppPickerContext::AddToGroup{groupItemId}}; }
AppPickerContext appSense(const QString& profileId) { return {AppPickerContext::AppSense{profileId}}; }

DockItem app(const QString& id, const QString& name, std::optional<QString> path = std::nullopt) {
    return DockItem::App{id, name, std::nullopt, std::move(path)};
}

// The dock page's picker on a profile of its own, with application bundles on disk that the
// picker's results name.
class DockAppPickerPresenterTest : public ::testing::Test {
protected:
    DockAppPickerPresenterTest() {
        profileId = store().profileEdits().createProfile(u"Edited"_s, {}).id;
        page = std::make_unique<DockSettingsPage>(nullptr, dockProfiles(), dockProfiles.screenMemory(), &iconMemo);
        page->setSelectedProfileId(profileId);
        mail = result(u"Mail"_s, u"com.apple.mail"_s);
        notes = result(u"Notes"_s, u"com.apple.Notes"_s);
        safari = result(u"Safari"_s, u"com.apple.Safari"_s);
    }
    ~DockAppPickerPresenterTest() override { page.reset(); }

    DockProfileManager& store() { return dockProfiles(); }
    DockAppPickerPresenter& presenter() const { return *page->findChild<DockAppPickerPresenter*>(); }
    QList<DockItem> pinned() const { return page->selectedConfiguration().pinnedItems; }
    void pin(QList<DockItem> items) { store().itemEdits().replaceConfiguration(profileId, DockConfiguration{std::move(items)}); }
    QStringList ids(const QList<DockItem>& items) const {
        QStringList out;
        for (const DockItem& item : items) out << item.id();
        return out;
    }
    AppLauncherResult result(const QString& name, const QString& identifier) {
        const QString path = QDir(temporary.path()).filePath(name + u".app"_s);
        varomint::test::writeApplicationBundle(path, identifier);
        return {.id = path, .name = name, .bundlePath = path, .bundleIdentifier = identifier, .icon = {}};
    }
    DockItem itemOf(const AppLauncherResult& r) { return app(*r.bundleIdentifier, r.name, r.bundlePath); }
    DockItem group(const QString& id, const QString& name, QList<DockItem> members) {
        return DockItem::AppGroup{.id = id, .name = name, .items = std::move(members), .customIconPath = std::nullopt};
    }
    const DockItem::AppGroup* groupIn(const QList<DockItem>& items, const QString& itemId) const {
        for (const DockItem& item : items)
            if (item.id() == itemId) return item.as<DockItem::AppGroup>();
        return nullptr;
    }
    void settle() {
        for (int i = 0; i < 10; ++i) {
            sim.exec().advance(20ms);
            sim.processQtEvents();
        }
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    QTemporaryDir temporary;
    QString profileId;
    // The pickers' icons, which the page's pickers keep for this test alone.
    varomint::DockItemIconMemo iconMemo;
    std::unique_ptr<DockSettingsPage> page;
    AppLauncherResult mail, notes, safari;
};

TEST_F(DockAppPickerPresenterTest, ASheetIsShownForEachContextAndReplacedByAnother) {
    struct Case {
        AppPickerContext context;
        QString id;
        QString title;
        bool offersMoveHere;
    };
    const QList<Case> cases{
        {kTopLevel, u"addTopLevel"_s, u"Add Applications"_s, false},
        {kNewGroup, u"newGroup"_s, u"New App Group"_s, false},
        {addToGroup(u"appGroup:G"_s), u"addToGroup:appGroup:G"_s, u"Add Apps to Group"_s, true},
        {appSense(u"P"_s), u"appSense:P"_s, u"Link AppSense Apps"_s, false},
    };
    EXPECT_EQ(presenter().sheet(), nullptr);
    QPointer<QDialog> previous;
    for (const Case& c : cases) {
        EXPECT_EQ(DockAppPickerPresenter::contextId(c.context), c.id);
        page->setPickerContext(c.context);
        settle();
        ASSERT_NE(presenter().view(), nullptr) << c.id.toStdString();
        EXPECT_EQ(presenter().view()->title(), c.title);
        EXPECT_TRUE(presenter().sheet()->isVisible());
        EXPECT_GE(presenter().sheet()->minimumWidth(), SearchableAppPickerView::kMinimumSize.width());
        EXPECT_NE(presenter().view()->useFinderButton(), nullptr) << "every context has the open panel fallback";
        if (previous) {
            EXPECT_FALSE(previous->isVisible()) << c.id.toStdString() << ": the earlier sheet is replaced";
        }
        previous = presenter().sheet();
    }
    page->setPickerContext(std::nullopt);
    EXPECT_EQ(presenter().sheet(), nullptr);
    EXPECT_FALSE(previous && previous->isVisible());

    // Escape, or the window closed, is a cancel the page hears.
    page->setPickerContext(kTopLevel);
    presenter().sheet()->reject();
    EXPECT_EQ(page->pickerContext(), std::nullopt);
    page->setPickerContext(kTopLevel);
    presenter().view()->cancelButton()->click();
    EXPECT_EQ(page->pickerContext(), std::nullopt);
}

TEST_F(DockAppPickerPresenterTest, AddingAtTheTopSkipsWhatIsPinnedAndClosesTheSheet) {
    const DockItem trailing = app(u"com.x.trail"_s, u"Trail"_s);
    pin({itemOf(mail), DockItem::ZoneBoundary{varomint::DockZoneEdge::trailing}, trailing});
    page->setPickerContext(kTopLevel);
    presenter().confirm(kTopLevel, {safari, mail, notes});
    EXPECT_EQ(ids(pinned()), (QStringList{u"app:com.apple.mail"_s, u"app:com.apple.Safari"_s, u"app:com.apple.Notes"_s,
                                          u"zoneBoundary:trailing"_s, u"app:com.x.trail"_s}));
    EXPECT_EQ(page->pickerContext(), std::nullopt);
}

TEST_F(DockAppPickerPresenterTest, ANewGroupGathersThePickedApplications) {
    page->setPickerContext(kNewGroup);
    presenter().confirm(kNewGroup, {});
    EXPECT_TRUE(pinned().isEmpty()) << "no apps, no group";
    EXPECT_EQ(page->pickerContext(), std::nullopt);

    page->setPickerContext(kNewGroup);
    presenter().confirm(kNewGroup, {mail, notes});
    const QList<DockItem> after = pinned();
    ASSERT_EQ(after.size(), 1);
    const DockItem::AppGroup* made = after.front().as<DockItem::AppGroup>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(ids(made->items), (QStringList{u"app:com.apple.mail"_s, u"app:com.apple.Notes"_s}));
    EXPECT_EQ(page->selectedItemId(), after.front().id());
    EXPECT_EQ(page->pickerContext(), std::nullopt);
}

TEST_F(DockAppPickerPresenterTest, AddingToAGroupNeedsTheGroupStillAtTheTop) {
    pin({group(u"G"_s, u"Work"_s, {itemOf(mail)})});
    const AppPickerContext context = addToGroup(u"appGroup:G"_s);
    page->setPickerContext(context);
    presenter().confirm(context, {notes});
    ASSERT_NE(groupIn(pinned(), u"appGroup:G"_s), nullptr);
    EXPECT_EQ(ids(groupIn(pinned(), u"appGroup:G"_s)->items), (QStringList{u"app:com.apple.mail"_s, u"app:com.apple.Notes"_s}));
    EXPECT_EQ(page->pickerContext(), std::nullopt);

    const QList<DockItem> before = pinned();
    const AppPickerContext gone = addToGroup(u"appGroup:Gone"_s);
    page->setPickerContext(gone);
    presenter().confirm(gone, {safari});
    EXPECT_EQ(pinned(), before);
    EXPECT_EQ(page->pickerContext(), std::nullopt) << "closed in every case";
}

TEST_F(DockAppPickerPresenterTest, MoveHerePullsTheApplicationIntoTheGroupAndKeepsTheSheet) {
    pin({itemOf(safari), group(u"G"_s, u"Work"_s, {itemOf(mail)}), group(u"H"_s, u"Games"_s, {itemOf(notes)})});
    const AppPickerContext context = addToGroup(u"appGroup:G"_s);
    page->setPickerContext(context);
    SearchableAppPickerView* view = presenter().view();
    ASSERT_NE(view, nullptr);
    struct Case {
        QString key;
        Kind kind;
        QString groupName;
    };
    for (const Case& c : QList<Case>{{u"com.apple.Safari"_s, Kind::topLevel, {}},
                                     {u"com.apple.mail"_s, Kind::group, u"Work"_s},
                                     {u"com.apple.Notes"_s, Kind::group, u"Games"_s},
                                     {u"com.x.none"_s, Kind::none, {}}}) {
        const AppLauncherResult r{.id = c.key, .name = c.key, .bundlePath = {}, .bundleIdentifier = c.key, .icon = {}};
        EXPECT_EQ(view->rowState(r).location.kind, c.kind) << c.key.toStdString();
        EXPECT_EQ(view->rowState(r).location.groupName, c.groupName) << c.key.toStdString();
    }
    EXPECT_EQ(view->rowState(mail).accessory, SearchableAppPickerView::Accessory::added);
    EXPECT_EQ(view->rowState(safari).accessory, SearchableAppPickerView::Accessory::moveHere);

    view->moveHere(u"com.apple.Safari"_s, safari);
    ASSERT_NE(groupIn(pinned(), u"appGroup:G"_s), nullptr);
    EXPECT_EQ(ids(groupIn(pinned(), u"appGroup:G"_s)->items), (QStringList{u"app:com.apple.mail"_s, u"app:com.apple.Safari"_s}));
    EXPECT_FALSE(ids(pinned()).contains(u"app:com.apple.Safari"_s));
    EXPECT_EQ(page->pickerContext(), context) << "the picker stays open";
    EXPECT_EQ(presenter().view(), view);

    const QList<DockItem> before = pinned();
    presenter().moveHere(addToGroup(u"appGroup:Gone"_s), u"com.apple.Notes"_s);
    EXPECT_EQ(pinned(), before);
}

TEST_F(DockAppPickerPresenterTest, AppSenseLinksTheBundleIdentifiersAndSeesNothingPinned) {
    pin({itemOf(mail)});
    const AppPickerContext context = appSense(profileId);
    page->setPickerContext(context);
    EXPECT_EQ(presenter().view()->rowState(mail).accessory, SearchableAppPickerView::Accessory::tick)
        << "every application can be ticked";
    EXPECT_FALSE(presenter().view()->rowState(mail).badge.has_value());

    const AppLauncherResult nameless{.id = u"/x/Tool.app"_s, .name = u"Tool"_s, .bundlePath = u"/x/Tool.app"_s,
                                     .bundleIdentifier = std::nullopt, .icon = {}};
    presenter().confirm(context, {notes, nameless, mail});
    const std::optional<varomint::DockProfile> profile = page->selectedProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->linkedAppBundleIds(), (QStringList{u"com.apple.Notes"_s, u"com.apple.mail"_s}));
    EXPECT_EQ(page->pickerContext(), std::nullopt);
    EXPECT_EQ(ids(pinned()), QStringList{u"app:com.apple.mail"_s}) << "linking pins nothing";
}

TEST_F(DockAppPickerPresenterTest, TheOpenPanelFallbackClosesTheSheetFirstAndRunsTheContextsOperation) {
    pin({group(u"G"_s, u"Work"_s, {itemOf(mail)})});
    struct Case {
        AppPickerContext context;
        std::function<QStringList()> outcome;
        QStringList expected;
    };
    const QList<Case> cases{
        {addToGroup(u"appGroup:G"_s), [this] { return ids(groupIn(pinned(), u"appGroup:G"_s)->items); },
         {u"app:com.apple.mail"_s, u"app:com.apple.Notes"_s}},
        {kTopLevel, [this] { return ids(pinned()); }, {u"appGroup:G"_s, u"app:com.apple.Notes"_s}},
        {appSense(profileId), [this] { return page->selectedProfile()->linkedAppBundleIds(); }, {u"com.apple.Notes"_s}},
    };
    for (const Case& c : cases) {
        page->setPickerContext(c.context);
        sim.modal().answerOpenPanel({notes.bundlePath});
        presenter().view()->useFinderButton()->click();
        EXPECT_EQ(page->pickerContext(), std::nullopt);
        EXPECT_EQ(presenter().sheet(), nullptr);
        sim.exec().advance(150ms);
        EXPECT_EQ(c.outcome(), c.expected) << DockAppPickerPresenter::contextId(c.context).toStdString();
    }
}

// Which answers move the list that shows their change, and on which spring: making a group and
// moving an app into one on the group spring, linking AppSense apps on the default one, the rest
// at once.
TEST_F(DockAppPickerPresenterTest, TheAnswersThatMoveAListRunThroughItsRunnerOnTheirSpring) {
    struct Run {
        QString list;
        double response;
        double damping;
    };
    QList<Run> runs;
    QObject pinnedList, linksList;
    const auto recorder = [&runs](QString list) {
        return [&runs, list](varomint::SpringCurve spring, const std::function<void()>& write) {
            runs.append({list, spring.response(), spring.dampingFraction()});
            write();
        };
    };
    page->setPinnedListChange(pinnedList, recorder(u"pinned"_s));
    page->setLinkedAppsListChange(linksList, recorder(u"links"_s));

    struct Case {
        const char* name;
        std::function<void()> answer;
        std::function<bool()> changed;
        std::optional<Run> run;
    };
    const auto hasGroupWith = [this](const QString& appId) {
        return std::ranges::any_of(pinned(), [&](const DockItem& item) {
            const auto* g = item.as<DockItem::AppGroup>();
            return g && ids(g->items).contains(appId);
        });
    };
    const QList<Case> cases{
        {"a new group", [&] { presenter().confirm(kNewGroup, {notes}); },
         [&] { return hasGroupWith(u"app:com.apple.Notes"_s); }, Run{u"pinned"_s, 0.225, 0.85}},
        {"apps added to a group", [&] { presenter().confirm(addToGroup(u"appGroup:G"_s), {notes}); },
         [&] { return ids(groupIn(pinned(), u"appGroup:G"_s)->items).contains(u"app:com.apple.Notes"_s); }, std::nullopt},
        {"an app moved into a group", [&] { presenter().moveHere(addToGroup(u"appGroup:G"_s), u"com.apple.Safari"_s); },
         [&] { return !ids(pinned()).contains(u"app:com.apple.Safari"_s); }, Run{u"pinned"_s, 0.225, 0.85}},
        {"apps added at the top", [&] { presenter().confirm(kTopLevel, {notes}); },
         [&] { return ids(pinned()).contains(u"app:com.apple.Notes"_s); }, std::nullopt},
        {"AppSense links", [&] { presenter().confirm(appSense(profileId), {notes}); },
         [&] { return page->selectedProfile()->linkedAppBundleIds().contains(u"com.apple.Notes"_s); },
         Run{u"links"_s, 0.55, 1.0}},
        {"AppSense links from the open panel",
         [&] {
             sim.modal().answerOpenPanel({safari.bundlePath});
             presenter().useFinder(appSense(profileId));
             sim.exec().advance(150ms);
         },
         [&] { return page->selectedProfile()->linkedAppBundleIds().contains(u"com.apple.Safari"_s); },
         Run{u"links"_s, 0.55, 1.0}},
        {"a new group from the open panel",
         [&] {
             sim.modal().answerOpenPanel({notes.bundlePath});
             presenter().useFinder(kNewGroup);
             sim.exec().advance(150ms);
         },
         [&] { return hasGroupWith(u"app:com.apple.Notes"_s); }, Run{u"pinned"_s, 0.225, 0.85}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pin({itemOf(safari), group(u"G"_s, u"Work"_s, {itemOf(mail)})});
        runs.clear();
        c.answer();
        EXPECT_TRUE(c.changed());
        ASSERT_EQ(runs.size(), c.run ? 1 : 0);
        if (!c.run) continue;
        EXPECT_EQ(runs[0].list, c.run->list);
        EXPECT_DOUBLE_EQ(runs[0].response, c.run->response);
        EXPECT_DOUBLE_EQ(runs[0].damping, c.run->damping);
    }
}

}  // namespace
}  // namespace settingsdock_test
