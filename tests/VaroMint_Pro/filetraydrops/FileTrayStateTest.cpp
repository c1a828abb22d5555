#include "DropsFixture.h"

#include "Platform/sharing/Constants.h"
#include "Platform/sim/SimSharing.h"
#include "Platform/sim/SimWorkspace.h"
#include "VaroMint_Pro/filetray/DroppedURLs.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"


using namespace varomint;

namespace {

class FileTrayStateTest : public DropsFixture {
protected:
    QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
};

TEST_F(FileTrayStateTest, SelectionOperationsLeaveTheSetsAsTheUserExpects) {
    using Step = std::function<void(FileTrayState&)>;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QSet<QUuid> selected;
        QSet<QUuid> dragSelected;
    };
    const auto toggle = [](QUuid id) { return Step([id](FileTrayState& s) { s.toggleSelection(id); }); };
    const auto rectangle = [](QSet<QUuid> ids) { return Step([ids](FileTrayState& s) { s.setDragSelectedIds(ids); }); };
    const Step commit = [](FileTrayState& s) { s.commitDragSelection(); };
    const Step clear = [](FileTrayState& s) { s.clearSelection(); };
    const Step reset = [](FileTrayState& s) { s.resetSelection(); };
    const QList<Case> cases{
        {"command-click twice", {toggle(a), toggle(a)}, {}, {}},
        {"command-click two tiles", {toggle(a), toggle(b)}, {a, b}, {}},
        {"plain click after selecting", {toggle(a), toggle(b), clear}, {}, {}},
        {"rectangle replaces the selection", {toggle(a), rectangle({b, c}), commit}, {b, c}, {}},
        {"rectangle over no tile empties it", {toggle(a), rectangle({}), commit}, {}, {}},
        {"rectangle still being dragged", {toggle(a), rectangle({b})}, {a}, {b}},
        {"reset empties both", {toggle(a), rectangle({b}), reset}, {}, {}},
    };
    for (const Case& test : cases) {
        FileTrayState s(*storage, folderContents, sim.platform());
        for (const Step& step : test.steps) step(s);
        EXPECT_EQ(s.selectedFileIds(), test.selected) << test.name;
        EXPECT_EQ(s.dragSelectedIds(), test.dragSelected) << test.name;
    }
}

TEST_F(FileTrayStateTest, ObserversHearOnlyRealChangesExceptWhereAResetAlwaysNotifies) {
    int selected = 0, rectangle = 0, dragging = 0;
    QObject::connect(state.get(), &FileTrayState::selectedFileIdsChanged, [&] { ++selected; });
    QObject::connect(state.get(), &FileTrayState::dragSelectedIdsChanged, [&] { ++rectangle; });
    QObject::connect(state.get(), &FileTrayState::draggingFromTrayIdChanged, [&] { ++dragging; });
    state->clearSelection();  // both empty: nothing at all
    state->setSelectedFileIds({});
    state->setDraggingFromTrayId(std::nullopt);
    EXPECT_EQ(selected + rectangle + dragging, 0);
    state->resetSelection();  // empty too, yet both sets notify
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(rectangle, 1);
    EXPECT_EQ(dragging, 0);
    state->beginDrag(a);
    state->beginDrag(a);
    EXPECT_EQ(dragging, 1);
    state->resetSelection();
    EXPECT_EQ(state->draggingFromTrayId(), std::nullopt);
    EXPECT_EQ(dragging, 2);
    selected = rectangle = 0;
    state->commitDragSelection();  // an empty rectangle over an empty selection changes nothing
    EXPECT_EQ(selected + rectangle, 0);
}

TEST_F(FileTrayStateTest, TheSelectedFilesFollowTrayOrderAndSkipItemsGone) {
    const QUuid first = stored(QUrl("https://a.example/")), second = stored(QUrl("https://b.example/")),
                third = stored(QUrl("https://c.example/"));  // the tray reads third, second, first
    state->toggleSelection(first);
    state->toggleSelection(third);
    state->toggleSelection(QUuid::createUuid());  // names no stored item
    QList<QUuid> ids;
    for (const FileItem& item : state->selectedFiles()) ids.push_back(item.id());
    EXPECT_EQ(ids, (QList<QUuid>{third, first}));
    (void)second;
}

TEST_F(FileTrayStateTest, RemovingTheSelectionLeavesTheUsersOwnFilesOnDisk) {
    const QString own = put("Documents/Plan.txt");
    const QUuid ownId = stored(QUrl::fromLocalFile(own));
    const QUuid linkId = stored(QUrl("https://a.example/"));
    const QUuid keptId = stored(QUrl("https://kept.example/"));
    state->toggleSelection(ownId);
    state->toggleSelection(linkId);
    state->removeSelectedFiles();
    EXPECT_TRUE(state->selectedFileIds().isEmpty());
    EXPECT_EQ(storedURLs(), QList<QUrl>{QUrl("https://kept.example/")});
    EXPECT_TRUE(fs().exists(own));
    state->toggleSelection(keptId);
    state->removeFile(keptId);
    EXPECT_TRUE(state->selectedFileIds().isEmpty());
    EXPECT_TRUE(storage->storedFiles().isEmpty());
}

TEST_F(FileTrayStateTest, ADragOutCarriesTheWholeSelectionOnlyWhenItIsPartOfIt) {
    const QUuid x = stored(QUrl("https://x.example/")), y = stored(QUrl("https://y.example/")),
                z = stored(QUrl("https://z.example/")), loose = stored(QUrl("https://loose.example/"));
    struct Case {
        const char* name;
        QSet<QUuid> selected;
        std::optional<QUuid> dragged;
        qsizetype expected;
    };
    const QList<Case> cases{
        {"no drag", {x, y}, std::nullopt, 0},
        {"one of a selection of three", {x, y, z}, y, 3},
        {"unselected item beside two selected", {x, y}, loose, 1},
        {"the only selected item", {x}, x, 1},
        {"an item no longer stored", {x, y}, QUuid::createUuid(), 0},
    };
    for (const Case& test : cases) {
        state->setSelectedFileIds(test.selected);
        state->setDraggingFromTrayId(test.dragged);
        const QList<FileItem> items = draggedTrayItems(*state);
        EXPECT_EQ(items.size(), test.expected) << test.name;
        if (test.expected == 1) {
            EXPECT_EQ(items.front().id(), *test.dragged) << test.name;
        }
    }
}

TEST_F(FileTrayStateTest, ANewStatePreparesTheFirstThreePinnedFoldersOnly) {
    QList<FileTrayPinnedFolder> pinned;
    for (const char* name : {"One", "Two", "Three", "Four"}) {
        const QString path = home() + u'/' + QString::fromLatin1(name);
        ASSERT_TRUE(fs().createDirectory(path));
        pinned.push_back({.id = QString::fromLatin1(name), .path = path, .displayName = QString::fromLatin1(name)});
    }
    settings().set(SettingsKeys::fileTrayPinnedFolders(), pinned);
    const FileTrayState fresh(*storage, folderContents, sim.platform());
    QStringList prepared;
    for (const FileTrayPinnedFolderContentKey& key : folderContents.keys())
        prepared.push_back(QFileInfo(key.path).fileName());
    prepared.sort();
    EXPECT_EQ(prepared, (QStringList{"One", "Three", "Two"}));
}

TEST_F(FileTrayStateTest, SharingGoesToTheChosenApplicationAndOtherwiseToAirDrop) {
    const QString viewer = QStringLiteral("org.example.Viewer");
    sim.workspace().setInstalledApplication(viewer, QStringLiteral("/usr/share/applications/viewer.desktop"));
    struct Case {
        const char* name;
        FileTrayShareTarget target;
        QString appId;
        bool airDropAvailable;
        bool openFails;
        qsizetype opened;
        qsizetype airDropped;
    };
    const QList<Case> cases{
        {"AirDrop chosen", FileTrayShareTarget::airDrop, viewer, true, false, 0, 1},
        {"application chosen", FileTrayShareTarget::customApp, viewer, true, false, 1, 0},
        {"application not installed", FileTrayShareTarget::customApp, "org.example.Gone", true, false, 0, 1},
        {"no application named", FileTrayShareTarget::customApp, "", true, false, 0, 1},
        {"application cannot open them", FileTrayShareTarget::customApp, viewer, true, true, 0, 1},
        {"AirDrop unavailable", FileTrayShareTarget::airDrop, "", false, false, 0, 0},
    };
    const QList<QUrl> urls{QUrl::fromLocalFile(home() + "/a.txt"), QUrl("https://b.example/")};
    for (const Case& test : cases) {
        sim.journal().clear();
        settings().set(SettingsKeys::fileTrayShareTarget(), test.target);
        settings().set(SettingsKeys::fileTrayShareAppBundleId(), test.appId);
        sim.sharing().setServiceAvailable(QString(platform::kNSSharingServiceNameSendViaAirDrop), test.airDropAvailable);
        if (test.openFails) sim.faults().on("workspace.openURLs").fail().times(1);
        state->shareFiles(urls);
        settle();
        EXPECT_EQ(sim.journal().count("workspace.openURLs"), test.opened) << test.name;
        const QList<platform::sim::JournalEntry> shared = sim.journal().entries("sharing.perform");
        ASSERT_EQ(shared.size(), test.airDropped) << test.name;
        if (!shared.isEmpty()) {
            EXPECT_EQ(shared[0].fields.value("service"), platform::Value(QStringLiteral("com.apple.share.AirDrop.send")));
            EXPECT_EQ(shared[0].fields.value("items"),
                      platform::Value(platform::ValueList{urls[0].toString(), urls[1].toString()}));
        }
    }
}

TEST_F(FileTrayStateTest, NothingIsSharedForAnEmptyList) {
    state->shareFiles({});
    settle();
    EXPECT_EQ(sim.journal().count("sharing.perform") + sim.journal().count("workspace.openURLs"), 0);
}

}  // namespace
