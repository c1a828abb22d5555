#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/folders/list/FolderFanOutModel.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <optional>

namespace varomint::test {

using namespace std::chrono_literals;

inline QStringList namesOf(const QList<DockItem>& items) {
    QStringList names;
    for (const DockItem& item : items) names.push_back(item.displayName());
    return names;
}

// A pinned folder in the simulated desktop's sandbox, the model over it, and a record of what the
// model asked of the panel.
class FolderListFixture : public ::testing::Test {
protected:
    struct Asked {
        int dismissals = 0;
        int childDismissals = 0;
        int framesForgotten = 0;
        QStringList opened;         // item names
        QStringList openedFolders;  // paths
        QStringList previews;       // item names
        QStringList actions;        // item names
        std::optional<double> lastAnchor;
    };

    platform::FileSystem& fs() { return sim.platform().fileSystem(); }
    platform::sim::SimFolderWatcher& watcher() {
        return static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher());
    }
    Defaults& defaults() { return Defaults::standard(); }
    QString folder() const { return sim.sandbox() + QStringLiteral("/Pinned"); }
    QString path(const QString& name) const { return folder() + u'/' + name; }

    void SetUp() override { ASSERT_TRUE(fs().createDirectory(folder())); }

    // A file `minutesAgo` old: a larger number is older.
    void put(const QString& name, int size = 1, int minutesAgo = 0) {
        ASSERT_TRUE(fs().createFile(path(name), QByteArray(size, 'x')));
        age(name, minutesAgo);
    }
    void makeFolder(const QString& name, int minutesAgo = 0) {
        ASSERT_TRUE(fs().createDirectory(path(name)));
        age(name, minutesAgo);
    }
    void age(const QString& name, int minutesAgo) {
        const qint64 when = kNow.addSecs(-60 * qint64(minutesAgo)).toSecsSinceEpoch();
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(when), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path(name)).constData(), times, 0), 0);
    }
    // The pinned folder's items as the tile's scan gives them: newest first.
    QList<DockItem> scanned() {
        return FolderScanResult::scanFolder(fs(), sim.platform().bundles(), folder()).items;
    }

    FolderFanOutModel::Hooks hooks() {
        return {
            .onDismiss = [this] { ++asked.dismissals; },
            .openItem = [this](const DockItem& item) { asked.opened.push_back(item.displayName()); },
            .openFolderInFileManager = [this](const QUrl& url) { asked.openedFolders.push_back(url.toLocalFile()); },
            .showPreview =
                [this](const DockItem& item, const QUrl&, std::optional<double> anchor) {
                    asked.previews.push_back(item.displayName());
                    asked.lastAnchor = anchor;
                },
            .showActions =
                [this](const DockItem& item, std::optional<double> anchor) {
                    asked.actions.push_back(item.displayName());
                    asked.lastAnchor = anchor;
                },
            .dismissChildPanels = [this] { ++asked.childDismissals; },
            .screenFrame = [](const QString&) -> std::optional<QRectF> { return QRectF(10, 100, 200, 38); },
            .forgetFrames = [this] { ++asked.framesForgotten; },
            .isHoverPreviewable = {},
        };
    }

    std::unique_ptr<FolderFanOutModel> make(QList<DockItem> items, std::optional<QString> at, bool watched = false,
                                            FolderAccessState state = FolderAccessState::accessible) {
        platform::Platform& p = sim.platform();
        return std::make_unique<FolderFanOutModel>(
            std::move(items), std::move(at),
            FolderFanOutModel::Environment{.defaults = defaults(),
                                           .fileSystem = p.fileSystem(),
                                           .bundles = p.bundles(),
                                           .executor = p.executor(),
                                           .monitor = watched ? &monitor : nullptr},
            hooks(), state);
    }
    std::unique_ptr<FolderFanOutModel> makePinned(bool watched = false) { return make(scanned(), folder(), watched); }

    void settle() { sim.exec().runUntilIdle(); }

    inline static const QDateTime kNow{QDate(2026, 12, 28), QTime(9, 0), Qt::UTC};

    platform::test::SimScope sim;
    DirectoryMonitor monitor{sim.platform().folderWatcher()};
    Asked asked;
};

}  // namespace varomint::test
