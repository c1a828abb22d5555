#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPageView.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderFooterSection.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSection.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderContentsSection.h"
#include "VaroMint_Pro/filetray/footer/AirDropZone.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <chrono>

#include <gtest/gtest.h>

namespace {

TEST(RenderShots, Page) {
    platform::test::SimScope sim;
    varomint::FileTrayState state;
    const QString home = sim.platform().locations().home();
    QList<varomint::FileTrayPinnedFolder> pins;
    for (const QString& name : QStringList{"Projects", "Gone"}) {
        const QString path = home + u'/' + name;
        QDir().mkpath(path);
        pins.append({.id = name, .path = path, .displayName = name});
    }
    for (int i = 0; i < 3; ++i) {
        QFile f(home + QString("/Projects/Report %1.txt").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write("hello");
    }
    QDir(home + "/Gone").removeRecursively();
    ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::fileTrayPinnedFolders(), pins));
    for (auto position : {varomint::DockPosition::bottom, varomint::DockPosition::left}) {
        const bool vertical = position == varomint::DockPosition::left;
        varomint::FileTrayPageView page({.fileTrayState = &state, .iconSize = 48, .referenceLength = 800,
                                         .dockPosition = position},
                                        nullptr, &sim.platform());
        page.resize(vertical ? QSize(100, 800) : QSize(800, 100));
        page.show();
        for (int i = 0; i < 4; ++i) { sim.exec().runUntilIdle(); sim.processQtEvents(); }
        for (auto* f : page.folderSections()) if (f->body()->contents()) f->body()->contents()->bindScanner();
        for (int i = 0; i < 4; ++i) { sim.exec().runUntilIdle(); sim.processQtEvents(); }
        for (int i = 0; i < 10; ++i) { sim.exec().advance(std::chrono::milliseconds(200)); sim.processQtEvents(); }
        page.folderTargeting("Projects");
        if ((false)) for (auto* f : page.folderSections()) {
            std::function<void(QWidget*, int)> dump = [&](QWidget* w, int d) {
                qWarning("%s%s %d,%d %dx%d vis=%d", QByteArray(d * 2, ' ').constData(), w->metaObject()->className(),
                         w->x(), w->y(), w->width(), w->height(), int(w->isVisibleTo(&page)));
                if (d < 12) for (QObject* o : w->children()) if (auto* cw = qobject_cast<QWidget*>(o)) dump(cw, d + 1);
            };
            dump(f, 0);
            break;
        }
        QImage image(page.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(QColor(236, 236, 240));
        page.setAutoFillBackground(true);
        page.grab().save(QString("/tmp/pages-shots/grab-%1.png").arg(vertical ? "left" : "bottom"));
        page.render(&image, {}, {}, QWidget::DrawChildren);
        image.save(QString("/tmp/pages-shots/page-%1.png").arg(vertical ? "left" : "bottom"));
        if (page.airDropZone()) {
            page.airDropZone()->setTargeted(true);
            QImage z(page.airDropZone()->size() * 3, QImage::Format_ARGB32_Premultiplied);
            z.setDevicePixelRatio(3);
            z.fill(QColor(236, 236, 240));
            page.airDropZone()->render(&z, {}, {}, QWidget::DrawChildren);
            z.save(QString("/tmp/pages-shots/airdrop-targeted-%1.png").arg(vertical ? "left" : "bottom"));
        }
    }
}

}  // namespace
