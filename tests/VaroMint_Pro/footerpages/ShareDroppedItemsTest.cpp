#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sharing/Sharing.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimSharing.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/footer/AirDropDropTarget.h"
#include "VaroMint_Pro/filetray/footer/AirDropZone.h"
#include "VaroMint_Pro/filetray/footer/ShareDroppedItems.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

class ShareDroppedItemsTest : public ::testing::Test {
protected:
    void settle() {
        for (int i = 0; i < 3; ++i) {
            sim.exec().runUntilIdle();
            sim.processQtEvents();
        }
    }
    QUrl file(const QString& name) {
        const QString path = sim.platform().locations().home() + u'/' + name;
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write("x");
        return QUrl::fromLocalFile(path);
    }
    // Each share as its URLs joined by blanks.
    QStringList airDropped() {
        QStringList all;
        for (const auto& entry : sim.journal().entries("sharing.perform")) {
            QStringList items;
            for (const platform::Value& item : entry.fields.value("items").list())
                items.append(item.toString().value_or(QString()));
            all.append(items.join(u' '));
        }
        return all;
    }

    platform::test::SimScope sim;
};

TEST_F(ShareDroppedItemsTest, SendsTheDroppedFilesAndLinksToAirDrop) {
    const QUrl a = file("a.txt");
    const QUrl b = file("b.txt");
    struct Case {
        const char* name;
        QList<QUrl> urls;
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {"two files", {a, b}, {}, {a.toString() + u' ' + b.toString()}},
        {"a web link", {QUrl("https://example.org/page")}, {}, {"https://example.org/page"}},
        {"text that reads as a URL", {}, "https://example.org/text", {"https://example.org/text"}},
        {"nothing with a scheme", {}, "just words", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.journal().clear();
        QMimeData drop;
        if (!c.urls.isEmpty()) drop.setUrls(c.urls);
        if (!c.text.isEmpty()) drop.setText(c.text);
        EXPECT_TRUE(varomint::shareDroppedItems(sim.platform(), &drop));
        settle();
        sim.exec().advance(2100ms);
        settle();
        EXPECT_EQ(airDropped(), c.expected);
    }
}

TEST_F(ShareDroppedItemsTest, TheChosenApplicationOpensThemAndAnUnnamedOneFallsBackToAirDrop) {
    const varomint::Defaults& defaults = varomint::Defaults::standard();
    const QUrl a = file("report.pdf");
    struct Case {
        const char* name;
        QString bundleId;
        qsizetype openedWithApp;
        qsizetype airDropped;
    };
    const Case cases[] = {
        {"an installed application", "com.apple.mail", 1, 0},
        {"no application named", "", 0, 1},
        {"an application that is not installed", "org.example.absent", 0, 1},
    };
    ASSERT_TRUE(defaults.set(varomint::SettingsKeys::fileTrayShareTarget(), varomint::FileTrayShareTarget::customApp));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.journal().clear();
        ASSERT_TRUE(defaults.set(varomint::SettingsKeys::fileTrayShareAppBundleId(), c.bundleId));
        QMimeData drop;
        drop.setUrls({a});
        EXPECT_TRUE(varomint::shareDroppedItems(sim.platform(), &drop));
        settle();
        EXPECT_EQ(sim.journal().count("workspace.openURLs"), c.openedWithApp);
        EXPECT_EQ(sim.journal().count("sharing.perform"), c.airDropped);
    }
}

TEST_F(ShareDroppedItemsTest, WithoutASharingServiceTheDropIsTakenAndNothingHappens) {
    static_cast<platform::sim::SimSharing&>(sim.platform().sharing())
        .setServiceAvailable(QString(platform::kNSSharingServiceNameSendViaAirDrop), false);
    QMimeData drop;
    drop.setUrls({file("c.txt")});
    EXPECT_TRUE(varomint::shareDroppedItems(sim.platform(), &drop));
    settle();
    EXPECT_EQ(sim.journal().count("sharing.perform"), 0);
}

TEST_F(ShareDroppedItemsTest, TheDropTargetLightsTheZoneWhileADragHoversAndTakesTheDropAsACopy) {
    bool targeted = false;
    varomint::AirDropDropTarget target({.get = [&] { return targeted; }, .set = [&](bool on) { targeted = on; }},
                                       nullptr, &sim.platform());
    target.resize(106, 56);
    QMimeData drag;
    drag.setUrls({file("d.txt")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(targeted);
    EXPECT_TRUE(target.zone()->isTargeted());
    EXPECT_TRUE(target.zone()->isRippling());

    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_FALSE(targeted);
    EXPECT_FALSE(target.zone()->isRippling());
    settle();
    EXPECT_EQ(sim.journal().count("sharing.perform"), 1);
}

}  // namespace
