#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/AppIcon.h"
#include "VaroMint_Pro/dockmodel/AppProcess.h"
#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

using namespace std::chrono_literals;
using varomint::AppIcon;
using varomint::AppProcess;
using varomint::scheduleOnMainAfter;

namespace {

QImage squareOf(QColor color) {
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

TEST(AppIconRecord, IsTheSameImageObjectAtTheSameLocation) {
    const QImage red = squareOf(Qt::red);
    const QUrl mail = QUrl::fromLocalFile(QStringLiteral("/Applications/Mail Plus.app"));
    const AppIcon icon{red, mail};

    EXPECT_EQ(icon.id(), QStringLiteral("file:///Applications/Mail%20Plus.app"));
    const AppIcon shared{red, mail};  // the same image data
    EXPECT_EQ(icon, shared);
    EXPECT_EQ(qHash(icon), qHash(shared));
    EXPECT_NE(icon, (AppIcon{squareOf(Qt::red), mail}));  // equal pixels, another image
    EXPECT_NE(icon, (AppIcon{red, QUrl::fromLocalFile(QStringLiteral("/Applications/Notes.app"))}));

    QImage changed = red;
    changed.setPixelColor(0, 0, Qt::blue);  // detaches: no longer the same image
    EXPECT_NE(icon, (AppIcon{changed, mail}));
}

TEST(AppProcessRecord, IsEqualAndHashedByIdentityAlone) {
    const AppIcon icon{squareOf(Qt::red), QUrl::fromLocalFile(QStringLiteral("/Applications/Mail.app"))};
    const AppProcess pinned{QStringLiteral("com.apple.mail"), nullptr, icon, QStringLiteral("com.apple.mail"),
                            QStringLiteral("Mail")};
    const AppProcess renamed{QStringLiteral("com.apple.mail"), nullptr, AppIcon{}, QString(), QStringLiteral("Post")};
    const AppProcess other{QStringLiteral("Mail"), nullptr, icon, QString(), QStringLiteral("Mail")};

    EXPECT_EQ(pinned, renamed);
    EXPECT_NE(pinned, other);
    const QSet<AppProcess> set{pinned, renamed, other};
    EXPECT_EQ(set.size(), 2);
    EXPECT_TRUE(set.contains(renamed));
}

class ScheduleOnMainAfterTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{platform::sim::Scenario{}};
    QStringList ran;

    platform::Fn record(const char* name) {
        return [this, name] { ran.push_back(QString::fromLatin1(name)); };
    }
};

TEST_F(ScheduleOnMainAfterTest, RunsOnTheMainQueueOnceTheDelayHasPassed) {
    bool onMain = false;
    scheduleOnMainAfter(1.5, [&] {
        onMain = sim.exec().main().isCurrent();
        ran.push_back(QStringLiteral("late"));
    });
    scheduleOnMainAfter(0.25, record("early"));

    sim.exec().advance(249ms);
    EXPECT_TRUE(ran.isEmpty());
    sim.exec().advance(1ms);
    EXPECT_EQ(ran, QStringList{"early"});
    sim.exec().advance(1250ms);
    EXPECT_EQ(ran, (QStringList{"early", "late"}));
    EXPECT_TRUE(onMain);
}

TEST_F(ScheduleOnMainAfterTest, ACancelledItemDropsItsBlock) {
    const platform::WorkItem cancelled = scheduleOnMainAfter(0.5, record("cancelled"));
    scheduleOnMainAfter(0.5, record("kept"));
    cancelled.cancel();
    sim.exec().advance(1s);
    EXPECT_EQ(ran, QStringList{"kept"});
}

TEST_F(ScheduleOnMainAfterTest, DelaysOutsideTheClocksRangeNeitherFailNorRunEarly) {
    scheduleOnMainAfter(-3, record("negative"));
    scheduleOnMainAfter(std::numeric_limits<double>::quiet_NaN(), record("nan"));
    scheduleOnMainAfter(std::numeric_limits<double>::infinity(), record("never"));
    scheduleOnMainAfter(1e300, record("never"));
    sim.exec().runUntilIdle();
    EXPECT_EQ(ran, (QStringList{"negative", "nan"}));
    sim.exec().advance(std::chrono::hours(24 * 365 * 10));
    EXPECT_EQ(ran, (QStringList{"negative", "nan"}));
}

}  // namespace
