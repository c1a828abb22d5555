#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/interaction/AnchorPref.h"
#include "VaroMint_Pro/dock/interaction/DraggableFileUrl.h"
#include "VaroMint_Pro/dock/interaction/IconShapeClip.h"
#include "VaroMint_Pro/dock/interaction/PendingDraggedFile.h"
#include "VaroMint_Pro/dock/interaction/UpdateSizeIfChanged.h"
#include "VaroMint_Pro/dock/interaction/ZeroDistanceDragReporter.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QWidget>

namespace dockinteraction_test {
namespace {

struct Tag {
    using Value = int;
};

TEST(AnchorPrefTest, TheFirstReportedValueWinsAndNoneNeverReplacesOne) {
    using Pref = varomint::AnchorPref<Tag>;
    Pref::Value value = Pref::defaultValue();
    Pref::reduce(value, std::nullopt);
    Pref::reduce(value, 3);
    Pref::reduce(value, std::nullopt);
    Pref::reduce(value, 5);
    EXPECT_EQ(value, 3);
}

TEST(IconShapeClipTest, A64PointIconHasCornersOf14Point3168) {
    EXPECT_DOUBLE_EQ(varomint::iconShapeCornerRadius(64), 14.3168);
    EXPECT_EQ(varomint::iconShapeClip(false, QRectF(0, 0, 64, 64), 64), std::nullopt);
    const auto clip = varomint::iconShapeClip(true, QRectF(0, 0, 64, 64), 64);
    ASSERT_TRUE(clip.has_value());
    EXPECT_TRUE(clip->contains(QPointF(32, 32)));
    EXPECT_FALSE(clip->contains(QPointF(0.5, 0.5))) << "the corner is cut";
    EXPECT_TRUE(clip->contains(QPointF(32, 0.5))) << "the edge is not";
}

TEST(UpdateSizeIfChangedTest, OnlyARealChangeIsWrittenComparedExactly) {
    QSizeF binding(40, 30);
    EXPECT_FALSE(varomint::updateSizeIfChanged(QSizeF(40, 30), binding));
    EXPECT_TRUE(varomint::updateSizeIfChanged(QSizeF(40, 30 + 1e-12), binding)) << "QSizeF's fuzzy == would miss it";
    EXPECT_EQ(binding.height(), 30 + 1e-12);
}

TEST(ZeroDistanceDragReporterTest, ThePressIsTheFirstChangeAndTheReleaseTheEnd) {
    QWidget target;
    QList<QPointF> changes;
    QList<QPointF> ends;
    new varomint::ZeroDistanceDragReporter(
        target, [&](const auto& v) { changes << v.translation(); }, [&](const auto& v) { ends << v.translation(); });
    pointer::press(target, {10, 10});
    pointer::move(target, {11, 10}, Qt::LeftButton);
    pointer::release(target, {14, 12});
    pointer::move(target, {20, 20});
    EXPECT_EQ(changes, (QList<QPointF>{{0, 0}, {1, 0}}));
    EXPECT_EQ(ends, (QList<QPointF>{{4, 2}}));
}

TEST(DraggableFileUrlTest, AStartedDragLeavesItsUrlForTheNextDockDrop) {
    platform::test::SimScope sim;
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panel{screenMemory};
    varomint::PendingDraggedFile pending;
    QWidget cell;
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/Users/me/Report.pdf"));
    int started = 0;
    QList<QList<QUrl>> dragged;
    new varomint::DraggableFileUrl(cell, file, panel, pending, [&] { ++started; },
                                   [&](QWidget&, std::unique_ptr<QMimeData> data) { dragged << data->urls(); });
    pointer::press(cell, {5, 5});
    pointer::move(cell, {6, 5}, Qt::LeftButton);
    EXPECT_EQ(started, 0) << "not yet a drag";
    pointer::move(cell, {5.0 + QApplication::startDragDistance() + 1, 5}, Qt::LeftButton);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(dragged, (QList<QList<QUrl>>{{file}}));
    EXPECT_TRUE(panel.isFileDragActive);
    EXPECT_EQ(pending.take(), file);
}

}  // namespace
}  // namespace dockinteraction_test
