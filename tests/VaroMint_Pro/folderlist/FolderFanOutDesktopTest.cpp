// The folder panel's state over the real file system and inotify, in a private folder.
#include "Platform/bundle/RealBundles.h"
#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/files/NativePath.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/watch/InotifyFolderWatcher.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/folders/FolderSort.h"
#include "VaroMint_Pro/folders/list/FolderFanOutModel.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include "support/NativeTemporaryDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace varomint {
namespace {

QStringList namesOf(const QList<DockItem>& items) {
    QStringList names;
    for (const DockItem& item : items) names.push_back(item.displayName());
    return names;
}

class FolderFanOutDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    static void write(const QString& at) {
        QFile f(at);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    std::unique_ptr<FolderFanOutModel> make() {
        return std::make_unique<FolderFanOutModel>(
            FolderScanResult::scanFolder(files, bundles, dir.path()).items, dir.path(),
            FolderFanOutModel::Environment{
                .defaults = defaults, .fileSystem = files, .bundles = bundles, .executor = executor, .monitor = &monitor},
            FolderFanOutModel::Hooks{});
    }
    // Runs the main loop until `done` holds; the limit only keeps a broken watch from hanging the test.
    static bool runUntil(const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 10000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    varomint::test::NativeTemporaryDir dir;
    platform::RealClock clock;
    platform::RealExecutor executor{clock};
    const platform::RealFileSystem files;
    const platform::RealBundles bundles;
    platform::InotifyFolderWatcher watcher{executor.main()};
    DirectoryMonitor monitor{watcher};
    platform::InMemoryDefaultsDomain domain{QStringLiteral("folderlist-desktop")};
    Defaults defaults{domain};
};

TEST_F(FolderFanOutDesktopTest, InotifyBringsCreatedRenamedAndRemovedFilesIntoTheOpenPanel) {
    write(path("first.txt"));
    defaults.set(SettingsKeys::folderSortOrders(), {{dir.path(), FolderSortOrder::name}});
    auto model = make();
    model->viewShown();
    QCoreApplication::processEvents();

    struct Step {
        const char* name;
        std::function<void()> change;
        QStringList shown;
    };
    const Step steps[] = {
        {"created", [&] { write(path("second.txt")); }, {"first.txt", "second.txt"}},
        {"renamed", [&] { ASSERT_TRUE(QFile::rename(path("first.txt"), path("third.txt"))); },
         {"second.txt", "third.txt"}},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path("second.txt"))); }, {"third.txt"}},
        {"a name with a newline", [&] { write(path("line\nbreak.txt")); }, {"line\nbreak.txt", "third.txt"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        EXPECT_TRUE(runUntil([&] { return namesOf(model->displayItems()) == s.shown; }))
            << namesOf(model->displayItems()).join(u',').toStdString();
    }
    model->viewHidden();
}

// A folder whose name is not UTF-8 is followed as any other, and so is a file of such a name in it.
TEST_F(FolderFanOutDesktopTest, InotifyFollowsAFolderWhoseNameIsNotUtf8) {
    const QByteArray folder = QFile::encodeName(dir.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QString sub = platform::pathFromNative(folder);
    auto model = make();
    model->viewShown();
    model->navigateInto(sub, u"caf\uFFFD"_s);
    ASSERT_TRUE(runUntil([&] { return model->navigationStack().size() == 1; }));
    ASSERT_TRUE(model->displayItems().isEmpty());

    const auto native = [&](const char* name) { return folder + '/' + name; };
    struct Step {
        const char* name;
        std::function<bool()> change;
        QStringList shown;
    };
    const Step steps[] = {
        {"created", [&] {
             const int fd = ::open(native("a\xff").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
             return fd >= 0 && ::close(fd) == 0;
         }, {u"a\uFFFD"_s}},
        {"renamed", [&] { return ::rename(native("a\xff").constData(), native("b.txt").constData()) == 0; }, {"b.txt"}},
        {"removed", [&] { return ::unlink(native("b.txt").constData()) == 0; }, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.change());
        EXPECT_TRUE(runUntil([&] { return namesOf(model->displayItems()) == s.shown; }))
            << namesOf(model->displayItems()).join(u',').toStdString();
    }
    model->viewHidden();
}

TEST_F(FolderFanOutDesktopTest, TheOpenFolderRemovedFromDiskShowsItIsMissing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Sub"));
    write(path("Sub/inside.txt"));
    auto model = make();
    model->viewShown();
    model->navigateInto(path("Sub"), "Sub");
    ASSERT_TRUE(runUntil([&] { return model->navigationStack().size() == 1; }));
    EXPECT_EQ(namesOf(model->displayItems()), QStringList{"inside.txt"});

    ASSERT_TRUE(QDir(path("Sub")).removeRecursively());
    EXPECT_TRUE(runUntil([&] { return model->currentAccessState() == FolderAccessState::missing; }));
    EXPECT_TRUE(model->displayItems().isEmpty());
    model->viewHidden();
}

TEST_F(FolderFanOutDesktopTest, ASubfolderOfTenThousandFilesOpensSortedByName) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Many"));
    for (int i = 0; i < 10000; ++i) write(path(QStringLiteral("Many/Item %1.txt").arg(i)));
    defaults.set(SettingsKeys::folderSortOrders(), {{dir.path(), FolderSortOrder::name}});
    auto model = make();
    model->navigateInto(path("Many"), "Many");
    ASSERT_TRUE(runUntil([&] { return model->navigationStack().size() == 1; }));
    const QStringList names = namesOf(model->displayItems());
    ASSERT_EQ(names.size(), 10000);
    // Numbers inside names sort by value, as a file manager shows them.
    EXPECT_EQ(names.first(), "Item 0.txt");
    EXPECT_EQ(names.at(1), "Item 1.txt");
    EXPECT_EQ(names.at(2), "Item 2.txt");
    EXPECT_EQ(names.last(), "Item 9999.txt");
}

}  // namespace
}  // namespace varomint
