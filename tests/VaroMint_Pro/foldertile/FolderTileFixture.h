#pragma once

#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/tile/PinnedFolderWatch.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/test/SimScope.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <memory>

namespace foldertile_test {

using namespace std::chrono_literals;

// Folders under the simulated home, watched through the simulated folder watcher, whose
// changes the test announces itself.
class FolderFixture {
public:
    FolderFixture() : monitor(sim.platform().folderWatcher()) {}

    platform::sim::SimFolderWatcher& watcher() {
        return static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher());
    }
    QString folder(const QString& name) {
        const QString path = sim.platform().locations().home() + u'/' + name;
        QDir().mkpath(path);
        return path;
    }
    // A file written into `folder` and announced to its watches.
    void write(const QString& folder, const QString& name) {
        QFile file(folder + u'/' + name);
        file.open(QIODevice::WriteOnly);
        file.write("x");
        file.close();
        watcher().touch(folder + u'/' + name);
    }
    std::unique_ptr<varomint::PinnedFolderWatch> watch(const QString& path, std::function<void()> changed = {}) {
        return std::make_unique<varomint::PinnedFolderWatch>(services(), path, std::move(changed));
    }
    varomint::PinnedFolderWatch::Services services() {
        return {.executor = sim.platform().executor(),
                .files = sim.platform().fileSystem(),
                .bundles = sim.platform().bundles(),
                .monitor = monitor};
    }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().runUntilIdle();
    }
    void pass(std::chrono::milliseconds time) {
        sim.exec().advance(time);
        settle();
    }
    static QStringList names(const std::optional<QList<varomint::DockItem>>& items) {
        QStringList out;
        if (items)
            for (const varomint::DockItem& item : *items) out << item.displayName();
        return out;
    }

    platform::test::SimScope sim{"two-displays"};
    varomint::DirectoryMonitor monitor;
};

}  // namespace foldertile_test
