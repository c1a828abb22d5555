#include "Platform/core/Platform.h"
#include "Platform/files/Locations.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/ui/Alert.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/interaction/PinnedItemActionsPanel.h"
#include "VaroMint_Pro/dock/interaction/TrashActionsPanel.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <chrono>

namespace folderactions_test {
namespace {

using namespace std::chrono_literals;
using varomint::ActionsPanelRow;
using varomint::ActionsPanelSections;
using varomint::DockItem;
using varomint::FolderAccessState;
using varomint::PinnedItemActionsPanel;
using varomint::TrashActionsPanel;

// Remembers what the panels asked of the file manager.
class RecordingFileManager final : public varomint::ActionsPanelFileManager {
public:
    QString revealMenuTitle() override { return title; }
    void revealInFileManager(const QUrl& url) override { revealed << url; }
    void openTrashInFileManager() override { ++trashOpened; }

    QString title = QStringLiteral("Show in Finder");
    QList<QUrl> revealed;
    int trashOpened = 0;
};

// The titles by section, sections parted by "|".
QStringList titles(const ActionsPanelSections& sections) {
    QStringList out;
    for (const QList<ActionsPanelRow>& section : sections) {
        if (!out.isEmpty()) out << QStringLiteral("|");
        for (const ActionsPanelRow& row : section) out << row.title;
    }
    return out;
}

const ActionsPanelRow* rowTitled(const ActionsPanelSections& sections, const QString& title) {
    for (const QList<ActionsPanelRow>& section : sections)
        for (const ActionsPanelRow& row : section)
            if (row.title == title) return &row;
    return nullptr;
}

class PinnedItemActionsPanelTest : public ::testing::Test {
protected:
    PinnedItemActionsPanelTest() { QGuiApplication::clipboard()->clear(); }

    QString home() { return sim.platform().locations().home(); }
    DockItem folder() { return DockItem::Folder{home() + QStringLiteral("/Projects"), QStringLiteral("Projects"), {}}; }
    DockItem file() { return DockItem::File{home() + QStringLiteral("/notes.txt"), QStringLiteral("Notes"), {}}; }
    DockItem link(const QString& s) { return DockItem::Url{s, QStringLiteral("Site"), {}, {}}; }

    PinnedItemActionsPanel panel(DockItem item, FolderAccessState state = FolderAccessState::accessible,
                                 bool contents = true, bool showable = true, bool removable = true) {
        return {std::move(item),
                contents ? std::optional<QList<DockItem>>(QList<DockItem>{}) : std::nullopt,
                state,
                showable ? std::function<void()>([this] { ++shown; }) : nullptr,
                removable ? std::function<void()>([this] { ++removed; }) : nullptr,
                [this] { ++dismissed; }};
    }
    varomint::ActionsPanelServices services() { return {&sim.platform(), fileManager}; }

    platform::test::SimScope sim;
    std::shared_ptr<RecordingFileManager> fileManager = std::make_shared<RecordingFileManager>();
    int shown = 0, removed = 0, dismissed = 0;
};

TEST_F(PinnedItemActionsPanelTest, TheRowsFollowTheItemAndWhatTheCallerFound) {
    using S = FolderAccessState;
    const QString open = QStringLiteral("Open"), show = QStringLiteral("Show Contents"),
                  reveal = QStringLiteral("Show in Finder"), path = QStringLiteral("Copy Path"),
                  remove = QStringLiteral("Remove from Dock"), bar = QStringLiteral("|");
    struct Case {
        const char* name;
        PinnedItemActionsPanel panel;
        QStringList expected;
    };
    const QList<Case> cases{
        {"accessible folder", panel(folder()), {open, show, reveal, path, bar, remove}},
        {"folder without removal", panel(folder(), S::accessible, true, true, false), {open, show, reveal, path}},
        {"folder not yet scanned", panel(folder(), S::accessible, false), {open, reveal, path, bar, remove}},
        {"folder nobody can show", panel(folder(), S::accessible, true, false), {open, reveal, path, bar, remove}},
        {"folder refusing reads", panel(folder(), S::permissionDenied), {open, reveal, path, bar, remove}},
        {"missing folder", panel(folder(), S::missing), {reveal, path, bar, remove}},
        {"file",
         panel(file()),
         {QStringLiteral("Open"), QStringLiteral("Open With..."), reveal, path, QStringLiteral("Copy File"), bar, remove}},
        {"link", panel(link(QStringLiteral("https://example.com/a?b=c"))),
         {QStringLiteral("Open URL"), QStringLiteral("Copy URL"), bar, remove}},
        {"link that is no address", panel(link(QStringLiteral("not a url"))), {QStringLiteral("Open URL"), bar, remove}},
        {"link with a blank", panel(link(QStringLiteral("https://example.com/a b"))), {QStringLiteral("Open URL"), bar, remove}},
        {"empty link", panel(link(QString())), {QStringLiteral("Open URL"), bar, remove}},
        {"app", panel(DockItem::App{QStringLiteral("com.apple.Safari"), QStringLiteral("Safari"), {}, {}}), {}},
        {"app group", panel(DockItem::AppGroup{QStringLiteral("g"), QStringLiteral("Work"), {folder()}, {}}), {}},
        {"separator", panel(DockItem::Separator{QStringLiteral("s")}), {}},
        {"spacer", panel(DockItem::Spacer{QStringLiteral("s")}), {}},
        {"widget stack", panel(DockItem::WidgetStackReference{QStringLiteral("w")}), {}},
        {"running apps anchor", panel(DockItem::RunningAppsAnchor{}), {}},
        {"handoff anchor", panel(DockItem::HandoffAnchor{}), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(titles(c.panel.sections(services())), c.expected) << c.name;
}

// Every symbol is one the bundled set draws, not the placeholder.
TEST_F(PinnedItemActionsPanelTest, RowsCarryTheirSymbolsAndOnlyRemovalIsDestructive) {
    QStringList symbols;
    for (const DockItem& item : {folder(), file(), link(QStringLiteral("https://example.com"))})
        for (const QList<ActionsPanelRow>& section : panel(item).sections(services()))
            for (const ActionsPanelRow& row : section) {
                symbols << row.symbol;
                EXPECT_EQ(row.isDestructive, row.title == QStringLiteral("Remove from Dock")) << row.title.toStdString();
            }
    EXPECT_EQ(symbols, (QStringList{"folder", "square.grid.2x2", "magnifyingglass", "doc.on.clipboard", "minus.circle",
                                    "doc", "ellipsis.circle", "magnifyingglass", "doc.on.clipboard", "doc.on.doc",
                                    "minus.circle", "globe", "doc.on.doc", "minus.circle"}));
    const ActionsPanelSections trash = TrashActionsPanel{true, {}, {}}.sections(services());
    for (const ActionsPanelRow& row : trash.first()) symbols << row.symbol;
    for (const QString& symbol : symbols) EXPECT_TRUE(sim.platform().symbols().exists(symbol)) << symbol.toStdString();
}

TEST_F(PinnedItemActionsPanelTest, TheRevealRowIsNamedAfterTheChosenFileManager) {
    fileManager->title = QStringLiteral("Show in Dolphin");
    const ActionsPanelSections sections = panel(file()).sections(services());
    ASSERT_NE(rowTitled(sections, QStringLiteral("Show in Dolphin")), nullptr);
    EXPECT_EQ(rowTitled(sections, QStringLiteral("Show in Finder")), nullptr);
}

// Each row does its one thing and closes the panel once.
TEST_F(PinnedItemActionsPanelTest, RowActionsReachTheWorkspaceTheFileManagerAndTheClipboard) {
    const QString folderPath = folder().as<DockItem::Folder>()->path;
    const QString filePath = file().as<DockItem::File>()->path;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const auto opened = [this] {
        QStringList urls;
        for (const auto& e : sim.journal().entries(QStringLiteral("workspace.openURL")))
            urls << e.fields.value(QStringLiteral("url")).toString().value_or(QString());
        return urls;
    };
    const auto selected = [this] {
        QStringList urls;
        for (const auto& e : sim.journal().entries(QStringLiteral("workspace.revealFiles")))
            urls << e.fields.value(QStringLiteral("url")).toString().value_or(QString());
        return urls;
    };
    struct Case {
        const char* name;
        DockItem item;
        QString title;
        std::function<void()> check;
    };
    const QList<Case> cases{
        {"open folder", folder(), QStringLiteral("Open"),
         [&] { EXPECT_EQ(opened(), QStringList{QUrl::fromLocalFile(folderPath).toString()}); }},
        {"reveal folder", folder(), QStringLiteral("Show in Finder"),
         [&] { EXPECT_EQ(fileManager->revealed, QList<QUrl>{QUrl::fromLocalFile(folderPath)}); }},
        {"copy folder path", folder(), QStringLiteral("Copy Path"), [&] { EXPECT_EQ(clipboard.text(), folderPath); }},
        {"open file", file(), QStringLiteral("Open"),
         [&] { EXPECT_EQ(opened(), QStringList{QUrl::fromLocalFile(filePath).toString()}); }},
        {"open file with", file(), QStringLiteral("Open With..."),
         [&] { EXPECT_EQ(selected(), QStringList{QUrl::fromLocalFile(filePath).toString()}); }},
        {"copy file path", file(), QStringLiteral("Copy Path"), [&] { EXPECT_EQ(clipboard.text(), filePath); }},
        {"copy file", file(), QStringLiteral("Copy File"),
         [&] {
             ASSERT_NE(clipboard.mimeData(), nullptr);
             EXPECT_EQ(clipboard.mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(filePath)});
         }},
        {"open link", link(QStringLiteral("https://example.com/a")), QStringLiteral("Open URL"),
         [&] { EXPECT_EQ(opened(), QStringList{QStringLiteral("https://example.com/a")}); }},
        {"copy link", link(QStringLiteral("https://example.com/a?q=1#top")), QStringLiteral("Copy URL"),
         [&] { EXPECT_EQ(clipboard.text(), QStringLiteral("https://example.com/a?q=1#top")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clipboard.clear();
        fileManager->revealed.clear();
        sim.journal().clear();
        dismissed = 0;
        const ActionsPanelSections sections = panel(c.item).sections(services());
        const ActionsPanelRow* row = rowTitled(sections, c.title);
        ASSERT_NE(row, nullptr);
        row->action();
        c.check();
        EXPECT_EQ(dismissed, 1);
    }
}

TEST_F(PinnedItemActionsPanelTest, ShowContentsClosesThePanelAndOpensTheContentsAFifthOfASecondLater) {
    std::function<void()> action;
    {
        const ActionsPanelSections sections = panel(folder()).sections(services());
        action = rowTitled(sections, QStringLiteral("Show Contents"))->action;
    }  // the panel has gone; its copy in the row still runs
    action();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(shown, 0);
    sim.exec().advance(199ms);
    EXPECT_EQ(shown, 0);
    sim.exec().advance(1ms);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(PinnedItemActionsPanelTest, RemovalAsksOnlyWhenTheSettingSaysAndACancelLeavesEverything) {
    auto& defaults = varomint::Defaults::standard();
    struct Case {
        const char* name;
        bool confirm;
        std::optional<int> answer;
        int expected;  // removals and dismissals
    };
    for (const Case& c : {Case{"no question", false, std::nullopt, 1}, Case{"agreed", true, 1000, 1},
                          Case{"cancelled", true, 1001, 0}}) {
        SCOPED_TRACE(c.name);
        removed = dismissed = 0;
        sim.journal().clear();
        ASSERT_TRUE(defaults.set(varomint::SettingsKeys::confirmDockItemRemoval(), c.confirm));
        if (c.answer) sim.modal().answer(*c.answer);
        const ActionsPanelSections sections = panel(folder()).sections(services());
        rowTitled(sections, QStringLiteral("Remove from Dock"))->action();
        EXPECT_EQ(removed, c.expected);
        EXPECT_EQ(dismissed, c.expected);
        EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), c.confirm ? 1 : 0);
    }
}

TEST_F(PinnedItemActionsPanelTest, TheRemovalQuestionNamesTheItemByItsStoredName) {
    ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::confirmDockItemRemoval(), true));
    sim.modal().answer(1001);
    const ActionsPanelSections sections = panel(file()).sections(services());
    rowTitled(sections, QStringLiteral("Remove from Dock"))->action();
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    const platform::ValueMap& alert = alerts.first().fields;
    EXPECT_EQ(alert.value(QStringLiteral("message")).toString(), QStringLiteral("Remove Notes from Dock?"));
    EXPECT_EQ(alert.value(QStringLiteral("informative")).toString(),
              QStringLiteral("This item will no longer be pinned to the dock."));
    EXPECT_EQ(alert.value(QStringLiteral("style")).toInteger(), int(platform::Alert::Style::warning));
    EXPECT_EQ(alert.value(QStringLiteral("buttons")), platform::Value(platform::ValueList{QStringLiteral("Remove"),
                                                                                          QStringLiteral("Cancel")}));
}

class TrashActionsPanelTest : public PinnedItemActionsPanelTest {};

TEST_F(TrashActionsPanelTest, EmptyTrashShowsOnlyWhileTheTrashHoldsSomething) {
    const auto trash = [this](bool hasItems) { return TrashActionsPanel{hasItems, [] {}, [] {}}.sections(services()); };
    EXPECT_EQ(titles(trash(false)), QStringList{"Open Trash"});
    const ActionsPanelSections full = trash(true);
    EXPECT_EQ(titles(full), (QStringList{"Open Trash", "Empty Trash"}));
    EXPECT_EQ(full[0][0].symbol, QStringLiteral("trash"));
    EXPECT_FALSE(full[0][0].isDestructive);
    EXPECT_EQ(full[0][1].symbol, QStringLiteral("trash.slash"));
    EXPECT_TRUE(full[0][1].isDestructive);
}

TEST_F(TrashActionsPanelTest, EachRowActsThenClosesThePanel) {
    QStringList calls;
    const TrashActionsPanel trash{true, [&calls] { calls << "empty"; }, [&calls] { calls << "dismiss"; }};
    const ActionsPanelSections sections = trash.sections(services());
    sections[0][0].action();
    EXPECT_EQ(fileManager->trashOpened, 1);
    sections[0][1].action();
    EXPECT_EQ(calls, (QStringList{"dismiss", "empty", "dismiss"}));
    EXPECT_EQ(fileManager->trashOpened, 1);
}

}  // namespace
}  // namespace folderactions_test
