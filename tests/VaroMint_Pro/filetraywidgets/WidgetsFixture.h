#pragma once

#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

// A simulated desktop with a tray storage, one dock window's tray state, its expansion
// controller and magnification, and drags and clicks sent straight to a widget.
class WidgetsFixture : public ::testing::Test {
protected:
    WidgetsFixture() {
        storage = std::make_unique<varomint::FileTrayStorage>(sim.platform());
        state = std::make_unique<varomint::FileTrayState>(*storage, folderContents, sim.platform());
        expansion = std::make_unique<varomint::DockExpansionController>(nullptr, [](varomint::HapticIntensity) {},
                                                                        [] { return true; });
    }

    // A file of the home folder.
    QUrl file(const QString& name) {
        const QString path = sim.platform().locations().home() + u'/' + name;
        EXPECT_TRUE(sim.platform().fileSystem().createFile(path, "data"));
        return QUrl::fromLocalFile(path);
    }
    // An item for a new file, put into the tray directly; its id.
    QUuid stored(const QString& name) {
        const varomint::FileItem item(QUuid::createUuid(), file(name), QDateTime::currentDateTimeUtc(), sim.platform());
        storage->addFile(item);
        return item.id();
    }
    QList<QUrl> storedURLs() const {
        QList<QUrl> urls;
        for (const varomint::FileItem& item : storage->storedFiles()) urls.append(item.originalURL());
        return urls;
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            sim.exec().runUntilIdle();
            sim.processQtEvents();
        }
    }

    static std::unique_ptr<QMimeData> urlDrag(const QList<QUrl>& urls) {
        auto mime = std::make_unique<QMimeData>();
        mime->setUrls(urls);
        return mime;
    }
    // Whether the widget took the drag.
    static bool enter(QWidget& widget, const QMimeData& mime) {
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
        return event.isAccepted();
    }
    static void leave(QWidget& widget) {
        QDragLeaveEvent event;
        QCoreApplication::sendEvent(&widget, &event);
    }
    // Whether the widget accepted the drop.
    static bool drop(QWidget& widget, const QMimeData& mime) {
        QDropEvent event(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        QCoreApplication::sendEvent(&widget, &event);
        return event.isAccepted();
    }

    platform::test::SimScope sim;
    varomint::FileTrayPinnedFolderContentStore folderContents;
    std::unique_ptr<varomint::FileTrayStorage> storage;
    std::unique_ptr<varomint::FileTrayState> state;
    std::unique_ptr<varomint::DockExpansionController> expansion;
    varomint::MagnificationCoordinator magnification;
};
