#pragma once

#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/TrayStorageFolders.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"

#include <QDir>
#include <QUrl>
#include <QUuid>

#include <gtest/gtest.h>

// A simulated desktop over a real sandbox folder, with the user's Documents, the tray's two
// folders and a few ways to put things there.
class TrayFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs().createDirectory(documents())); }

    platform::FileSystem& fs() { return sim.platform().fileSystem(); }
    varomint::TrayStorageFolders folders() { return varomint::TrayStorageFolders(sim.platform()); }
    void setPersistent(bool on) {
        varomint::Defaults(sim.platform().defaults().standard()).set(varomint::SettingsKeys::fileTrayPersistItems(), on);
    }

    QString documents() const { return sim.sandbox() + QStringLiteral("/Users/me/Documents"); }
    QString drops() { return folders().temporaryDropsDirectory()->toLocalFile(); }
    QString shelf() { return folders().trayShelfDirectory().toLocalFile(); }

    // A file with `data` at `path`, its folders made first.
    QString put(const QString& path, const QByteArray& data = "data") {
        EXPECT_TRUE(fs().createDirectory(QFileInfo(path).path()));
        EXPECT_TRUE(fs().createFile(path, data));
        return path;
    }
    QString document(const QString& name, const QByteArray& data = "data") { return put(documents() + u'/' + name, data); }
    QString inDrops(const QString& name) { return put(drops() + u'/' + name); }
    QString inShelf(const QString& name) { return put(shelf() + u'/' + name); }

    varomint::FileItem item(const QString& path) { return item(QUrl::fromLocalFile(path)); }
    varomint::FileItem item(const QUrl& url) {
        return varomint::FileItem(QUuid::createUuid(), url, QDateTime::currentDateTimeUtc(), sim.platform());
    }

    // Every entry of a folder, hidden ones too; empty when it is missing.
    QStringList entries(const QString& folder) { return fs().list(folder).value_or(QStringList()); }
    bool exists(const QString& path) { return fs().exists(path); }

    platform::test::SimScope sim;
};
