#pragma once

#include "Platform/core/Platform.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace filetrayview_test {

// A simulated desktop with one tray store and a dock window's state over it; files are made in
// the sandbox, tray copies in the tray's own drops folder.
class TrayFixture {
public:
    TrayFixture()
        : storage(std::make_unique<varomint::FileTrayStorage>(sim.platform())),
          state(std::make_unique<varomint::FileTrayState>(*storage, folderContents, sim.platform())) {}

    QString userFile(const QString& name) {
        const QString path = sim.platform().locations().home() + u'/' + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write("contents");
        return path;
    }
    QString trayCopy(const QString& name) {
        const QString path = storage->dropsDirectory()->toLocalFile() + u'/' + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write("copy");
        return path;
    }
    varomint::FileItem add(const QUrl& url) {
        varomint::FileItem item(QUuid::createUuid(), url, QDateTime::currentDateTimeUtc(), sim.platform());
        storage->addFile(item);
        return item;
    }
    varomint::FileItem addFile(const QString& name) { return add(QUrl::fromLocalFile(userFile(name))); }
    varomint::FileItem addCopy(const QString& name) { return add(QUrl::fromLocalFile(trayCopy(name))); }

    QStringList journalled(const QString& entry, const QString& field = QStringLiteral("url")) {
        QStringList out;
        for (const auto& e : sim.journal().entries(entry)) out << e.fields.value(field).toString().value_or(QString());
        return out;
    }
    // The URLs of each share, in order, one string per share parted by spaces.
    QStringList shared() {
        QStringList out;
        for (const auto& e : sim.journal().entries(QStringLiteral("sharing.perform"))) {
            QStringList urls;
            for (const platform::Value& v : e.fields.value(QStringLiteral("items")).list())
                urls << v.toString().value_or(QString());
            out << urls.join(u' ');
        }
        return out;
    }
    QList<QUuid> storedIds() const {
        QList<QUuid> ids;
        for (const varomint::FileItem& item : storage->storedFiles()) ids << item.id();
        return ids;
    }

    platform::test::SimScope sim;
    varomint::FileTrayPinnedFolderContentStore folderContents;
    std::unique_ptr<varomint::FileTrayStorage> storage;
    std::unique_ptr<varomint::FileTrayState> state;
};

}  // namespace filetrayview_test
