#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/filetray/FileTrayActionsPanel.h"
#include "VaroMint_Pro/filetray/FileTrayBulkActionsPanel.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "TrayFixture.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace filetrayview_test {
namespace {

using varomint::ActionsPanelRow;
using varomint::ActionsPanelSections;
using varomint::FileItem;
using varomint::FileTrayActionsPanel;
using varomint::FileTrayBulkActionsPanel;

class RecordingFileManager final : public varomint::ActionsPanelFileManager {
public:
    QString revealMenuTitle() override { return QStringLiteral("Show in Finder"); }
    void revealInFileManager(const QUrl& url) override { revealed << url; }
    void openTrashInFileManager() override {}
    QList<QUrl> revealed;
};

// Titles by section, sections parted by "|"; an empty section still shows its "|".
QStringList titles(const ActionsPanelSections& sections) {
    QStringList out;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (i > 0) out << QStringLiteral("|");
        for (const ActionsPanelRow& row : sections[i]) out << row.title;
    }
    return out;
}

const ActionsPanelRow* row(const ActionsPanelSections& sections, const QString& title) {
    for (const auto& section : sections)
        for (const ActionsPanelRow& r : section)
            if (r.title == title) return &r;
    return nullptr;
}

class FileTrayActionsPanelTest : public TrayFixture, public ::testing::Test {
protected:
    FileTrayActionsPanelTest() {
        QGuiApplication::clipboard()->clear();
        (void)varomint::Defaults::standard().set(varomint::SettingsKeys::fileTrayConfirmTrash(), false);
    }
    FileTrayActionsPanel single(const FileItem& item, bool allowsRemove = true) {
        return {.file = item, .fileTrayState = state.get(), .onDismiss = [this] { ++dismissed; },
                .allowsRemoveFromTray = allowsRemove};
    }
    FileTrayBulkActionsPanel bulk() {
        return {.files = state->selectedFiles(), .fileTrayState = state.get(), .onDismiss = [this] { ++dismissed; }};
    }
    varomint::ActionsPanelServices services() { return {&sim.platform(), fileManager}; }
    void select(const QList<FileItem>& items) {
        QSet<QUuid> ids;
        for (const FileItem& item : items) ids << item.id();
        state->setSelectedFileIds(ids);
    }

    std::shared_ptr<RecordingFileManager> fileManager = std::make_shared<RecordingFileManager>();
    int dismissed = 0;
};

TEST_F(FileTrayActionsPanelTest, TheSingleItemRowsFollowWhatTheItemStandsFor) {
    const FileItem file = addFile(QStringLiteral("report.pdf"));
    const FileItem copy = addCopy(QStringLiteral("DroppedImage-1.png"));
    const FileItem link = add(QUrl(QStringLiteral("https://www.example.com/page?q=1")));
    const QString open = QStringLiteral("Open"), reveal = QStringLiteral("Show in Finder"),
                  share = QStringLiteral("Send to Device"), path = QStringLiteral("Copy Path"), copyFile = QStringLiteral("Copy File"),
                  trash = QStringLiteral("Move to Trash"), remove = QStringLiteral("Remove from Tray"), bar = QStringLiteral("|");
    struct Case {
        const char* name;
        FileTrayActionsPanel panel;
        QStringList expected;
    };
    const QList<Case> cases{
        {"a file of the user's", single(file), {open, reveal, share, path, copyFile, bar, trash, remove}},
        {"a file, not removable", single(file, false), {open, reveal, share, path, copyFile, bar, trash}},
        {"a tray copy has nowhere to reveal", single(copy), {open, share, path, copyFile, bar, trash, remove}},
        {"a web link", single(link),
         {QStringLiteral("Open Link"), share, QStringLiteral("Copy Link"), bar, remove}},
        {"a web link, not removable", single(link, false),
         {QStringLiteral("Open Link"), share, QStringLiteral("Copy Link"), bar}},
    };
    for (const Case& c : cases) EXPECT_EQ(titles(c.panel.sections(services())), c.expected) << c.name;
}

TEST_F(FileTrayActionsPanelTest, TheBulkRowsCountTheSelectedItems) {
    const FileItem a = addFile(QStringLiteral("a.txt"));
    const FileItem b = addFile(QStringLiteral("b.txt"));
    const FileItem c = addFile(QStringLiteral("c.txt"));
    select({a, c});
    const ActionsPanelSections sections = bulk().sections(services());
    EXPECT_EQ(titles(sections), (QStringList{"Open All (2)", "Send All to Device (2)", "Copy All (2)", "|", "Trash All (2)",
                                             "Remove All (2)"}));
    QList<bool> destructive;
    for (const auto& section : sections)
        for (const ActionsPanelRow& r : section) destructive << r.isDestructive;
    EXPECT_EQ(destructive, (QList<bool>{false, false, false, true, true}));
    Q_UNUSED(b);
}

TEST_F(FileTrayActionsPanelTest, SingleItemActionsReachTheWorkspaceClipboardAndSharing) {
    const FileItem file = addFile(QStringLiteral("notes.txt"));
    const FileItem link = add(QUrl(QStringLiteral("https://example.com/a?b=c")));
    QClipboard& clipboard = *QGuiApplication::clipboard();
    struct Case {
        const char* name;
        FileItem item;
        QString title;
        std::function<void()> check;
    };
    const QString path = file.originalURL().toLocalFile();
    const QList<Case> cases{
        {"open a file", file, QStringLiteral("Open"),
         [&] { EXPECT_EQ(journalled(QStringLiteral("workspace.openURL")), QStringList{file.originalURL().toString()}); }},
        {"open a link", link, QStringLiteral("Open Link"),
         [&] { EXPECT_EQ(journalled(QStringLiteral("workspace.openURL")), QStringList{"https://example.com/a?b=c"}); }},
        {"reveal", file, QStringLiteral("Show in Finder"),
         [&] { EXPECT_EQ(fileManager->revealed, QList<QUrl>{file.originalURL()}); }},
        {"share", file, QStringLiteral("Send to Device"),
         [&] {
             EXPECT_EQ(shared(), QStringList{file.originalURL().toString()});
         }},
        {"copy the path", file, QStringLiteral("Copy Path"), [&] { EXPECT_EQ(clipboard.text(), path); }},
        {"copy the file", file, QStringLiteral("Copy File"),
         [&] {
             ASSERT_NE(clipboard.mimeData(), nullptr);
             EXPECT_EQ(clipboard.mimeData()->urls(), QList<QUrl>{file.originalURL()});
         }},
        {"copy the link", link, QStringLiteral("Copy Link"),
         [&] { EXPECT_EQ(clipboard.text(), QStringLiteral("https://example.com/a?b=c")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.journal().clear();
        clipboard.clear();
        fileManager->revealed.clear();
        dismissed = 0;
        const ActionsPanelSections sections = single(c.item).sections(services());
        const ActionsPanelRow* r = row(sections, c.title);
        ASSERT_NE(r, nullptr);
        r->action();
        c.check();
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(storage->storedFiles().size(), 2) << "nothing left the tray";
    }
}

TEST_F(FileTrayActionsPanelTest, TrashingAndRemovingTakeTheFileAndTheItemAsAllowed) {
    struct Case {
        const char* name;
        bool ownCopy;
        bool allowsRemove;
        const char* title;
        bool fileStays;
        bool itemStays;
    };
    const QList<Case> cases{
        {"trash, removable", false, true, "Move to Trash", false, false},
        {"trash, not removable", false, false, "Move to Trash", false, true},
        {"remove the user's file", false, true, "Remove from Tray", true, false},
        {"remove a tray copy", true, true, "Remove from Tray", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileItem item = c.ownCopy ? addCopy(QStringLiteral("%1.png").arg(c.name))
                                        : addFile(QStringLiteral("%1.txt").arg(c.name));
        const QString path = item.originalURL().toLocalFile();
        ASSERT_TRUE(QFileInfo::exists(path));
        dismissed = 0;
        const ActionsPanelSections sections = single(item, c.allowsRemove).sections(services());
        row(sections, QString::fromUtf8(c.title))->action();
        EXPECT_EQ(QFileInfo::exists(path), c.fileStays);
        EXPECT_EQ(storage->item(item.id()).has_value(), c.itemStays);
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 0) << "no question while the setting is off";
    }
}

TEST_F(FileTrayActionsPanelTest, ConfirmationAsksWhenTheSettingSaysAndACancelChangesNothing) {
    ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::fileTrayConfirmTrash(), true));
    const FileItem a = addFile(QStringLiteral("a.txt"));
    const FileItem b = addFile(QStringLiteral("b.txt"));
    select({a, b});
    struct Case {
        const char* name;
        std::function<ActionsPanelSections()> sections;
        QString title;
        QString message;
        QString informative;
    };
    const QList<Case> cases{
        {"remove one", [&] { return single(a).sections(services()); }, QStringLiteral("Remove from Tray"),
         QStringLiteral("Remove from Tray"), QStringLiteral("Are you sure you want to remove this file from the tray?")},
        {"trash all", [&] { return bulk().sections(services()); }, QStringLiteral("Trash All (2)"),
         QStringLiteral("Trash All"), QStringLiteral("Are you sure you want to trash 2 files?")},
        {"remove all", [&] { return bulk().sections(services()); }, QStringLiteral("Remove All (2)"),
         QStringLiteral("Remove All"), QStringLiteral("Are you sure you want to remove 2 files from the tray?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.journal().clear();
        dismissed = 0;
        sim.modal().answer(1001);
        row(c.sections(), c.title)->action();
        const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts.first().fields.value(QStringLiteral("message")).toString(), c.message);
        EXPECT_EQ(alerts.first().fields.value(QStringLiteral("informative")).toString(), c.informative);
        EXPECT_EQ(dismissed, 0);
        EXPECT_EQ(storage->storedFiles().size(), 2);
        EXPECT_TRUE(QFileInfo::exists(a.originalURL().toLocalFile()));
        EXPECT_EQ(state->selectedFileIds().size(), 2);
    }
    sim.modal().answer(1000);
    row(bulk().sections(services()), QStringLiteral("Remove All (2)"))->action();
    EXPECT_TRUE(storage->storedFiles().isEmpty());
    EXPECT_TRUE(state->selectedFileIds().isEmpty());
}

TEST_F(FileTrayActionsPanelTest, BulkActionsActOnEverySelectedItemInTrayOrder) {
    const FileItem a = addFile(QStringLiteral("a.txt"));
    const FileItem b = addFile(QStringLiteral("b.txt"));
    const FileItem c = addFile(QStringLiteral("c.txt"));
    select({a, c});  // tray order is c, b, a
    const QStringList order{c.originalURL().toString(), a.originalURL().toString()};

    row(bulk().sections(services()), QStringLiteral("Open All (2)"))->action();
    EXPECT_EQ(journalled(QStringLiteral("workspace.openURL")), order);
    row(bulk().sections(services()), QStringLiteral("Send All to Device (2)"))->action();
    EXPECT_EQ(shared(), QStringList{order.join(u' ')});
    row(bulk().sections(services()), QStringLiteral("Copy All (2)"))->action();
    ASSERT_NE(QGuiApplication::clipboard()->mimeData(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->urls(), (QList<QUrl>{c.originalURL(), a.originalURL()}));
    EXPECT_EQ(dismissed, 3);

    // One file already gone keeps neither the other's trashing nor the removal from happening.
    ASSERT_TRUE(QFile::remove(c.originalURL().toLocalFile()));
    row(bulk().sections(services()), QStringLiteral("Trash All (2)"))->action();
    EXPECT_FALSE(QFileInfo::exists(a.originalURL().toLocalFile()));
    EXPECT_TRUE(QFileInfo::exists(b.originalURL().toLocalFile()));
    EXPECT_EQ(storedIds(), QList<QUuid>{b.id()});
    EXPECT_TRUE(state->selectedFileIds().isEmpty());
    EXPECT_EQ(dismissed, 4);
}

}  // namespace
}  // namespace filetrayview_test
