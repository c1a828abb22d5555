#pragma once

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileItem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>

namespace filetrayscan_test {

using namespace std::chrono_literals;

// A simulated desktop with a folder of files whose modification times the test sets.
class ScannerFixture : public ::testing::Test {
protected:
    ScannerFixture() { EXPECT_TRUE(QDir().mkpath(folder())); }

    QString folder(const QString& name = QStringLiteral("Pinned")) const { return sim.sandbox() + u'/' + name; }
    QUrl folderUrl(const QString& name = QStringLiteral("Pinned")) const { return QUrl::fromLocalFile(folder(name)); }

    // A file `minutesAgo` old by its modification time, holding `bytes` bytes.
    void makeFile(const QString& name, int minutesAgo, int bytes = 1, const QString& in = QStringLiteral("Pinned")) {
        QFile file(folder(in) + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
        file.close();  // a write flushed later would stamp the time anew
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo),
                                     QFileDevice::FileModificationTime));
    }

    static QStringList names(const QList<varomint::FileItem>& items) {
        QStringList out;
        for (const varomint::FileItem& item : items) out.push_back(item.originalURL().fileName());
        return out;
    }

    platform::sim::SimFolderWatcher& watcher() {
        return static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher());
    }

    // Each listing of the folder from now on costs a millisecond of virtual time, so while only
    // ready work runs (no advance) the time that passed counts them.
    void countListings(const QString& name = QStringLiteral("Pinned")) {
        sim.faults().on("fs.list").where({{"path", folder(name)}}).delay(1ms);
        listingsStart = sim.clock().uptime();
    }
    long listings() {
        return long(std::chrono::duration_cast<std::chrono::milliseconds>(sim.clock().uptime() - listingsStart).count());
    }
    // From now on every listing of the folder fails, which empties a scanner's files: a list
    // that stays shows that no listing ran.
    void failListings(const QString& name = QStringLiteral("Pinned")) {
        sim.faults().on("fs.list").where({{"path", folder(name)}}).fail();
    }

    platform::test::SimScope sim;
    platform::Duration listingsStart{};
};

}  // namespace filetrayscan_test
