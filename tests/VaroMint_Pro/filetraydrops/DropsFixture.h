#pragma once

#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"

#include <QFileInfo>
#include <QUrl>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

// A simulated desktop over a real sandbox folder, a tray storage and one window's tray state.
class DropsFixture : public ::testing::Test {
protected:
    DropsFixture() {
        storage = std::make_unique<varomint::FileTrayStorage>(sim.platform());
        state = std::make_unique<varomint::FileTrayState>(*storage, folderContents, sim.platform());
    }

    platform::FileSystem& fs() { return sim.platform().fileSystem(); }
    varomint::Defaults settings() { return varomint::Defaults(sim.platform().defaults().standard()); }

    QString home() const { return sim.sandbox() + QStringLiteral("/Users/me"); }
    // A file with `data` at `path` below the home folder, its folders made first.
    QString put(const QString& relative, const QByteArray& data = "data") {
        const QString path = home() + u'/' + relative;
        EXPECT_TRUE(fs().createDirectory(QFileInfo(path).path()));
        EXPECT_TRUE(fs().createFile(path, data));
        return path;
    }
    QStringList entries(const QString& folder) { return fs().list(folder).value_or(QStringList()); }

    QList<QUrl> storedURLs() const {
        QList<QUrl> urls;
        for (const varomint::FileItem& item : storage->storedFiles()) urls.push_back(item.originalURL());
        return urls;
    }
    QSet<QUrl> storedURLSet() const {
        const QList<QUrl> urls = storedURLs();
        return QSet<QUrl>(urls.begin(), urls.end());
    }
    // Adds an item for `url` directly to the storage; its id.
    QUuid stored(const QUrl& url) {
        const varomint::FileItem item(QUuid::createUuid(), url, QDateTime::currentDateTimeUtc(), sim.platform());
        storage->addFile(item);
        return item.id();
    }
    void settle() { sim.exec().runUntilIdle(); }

    platform::test::SimScope sim;
    varomint::FileTrayPinnedFolderContentStore folderContents;
    std::unique_ptr<varomint::FileTrayStorage> storage;
    std::unique_ptr<varomint::FileTrayState> state;
};
