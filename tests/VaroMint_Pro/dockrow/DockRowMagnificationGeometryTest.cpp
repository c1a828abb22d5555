#include "VaroMint_Pro/dock/view/row/DockRowMagnificationGeometry.h"
#include "VaroMint_Pro/dock/motion/magnification/RowMagnificationTarget.h"

#include <gtest/gtest.h>

using varomint::DockPosition;
using varomint::DockRowMagnificationGeometry;
using varomint::DockStyle;
using Region = varomint::SlotRegion;
using Context = DockRowMagnificationGeometry::Context;

namespace {

// Records what the row tells the magnification.
struct RecordingTarget : varomint::RowMagnificationTarget {
    void setViewportFrame(const QRectF& frame, double inset) override {
        viewport = frame;
        entryInset = inset;
    }
    QRectF contentViewportFrame() const override { return contentViewport; }
    void setContentViewportFrame(const QRectF& frame) override {
        contentViewport = frame;
        ++contentWrites;
    }
    QRectF activeContentFrame() const override { return active; }
    void setActiveContentFrame(const QRectF& frame) override {
        active = frame;
        ++activeWrites;
    }
    void setLeadingDeadZoneRestEdge(std::optional<double> edge) override { deadZoneEdge = edge; }
    void setActiveHoverRegions(const QSet<Region>& regions) override { hoverRegions = regions; }

    QRectF viewport, contentViewport, active;
    double entryInset = -1;
    int contentWrites = 0, activeWrites = 0;
    std::optional<double> deadZoneEdge = -1;
    QSet<Region> hoverRegions;
};

TEST(DockRowMagnificationGeometryTest, ActiveContentFrameForEachStyleAndEdge) {
    const QRectF viewport(100, 10, 600, 60);
    struct Case {
        const char* name;
        Context context;
        QRectF content, controls, expected;
    };
    const Case cases[] = {
        {"floating, content narrower", {}, {250, 0, 300, 40}, {}, {250, 10, 300, 60}},
        {"floating, button over the start", {}, {90, 0, 300, 40}, {80, 10, 60, 60}, {140, 10, 250, 60}},
        // The button reaches past the content: the frame is empty, never negative.
        {"floating, button beyond the content", {}, {150, 0, 50, 40}, {80, 10, 200, 60}, {200, 10, 0, 60}},
        {"floating, no content: the viewport rule", {}, {}, {80, 10, 60, 60}, {140, 10, 560, 60}},
        {"taskbar, no button", {.dockStyle = DockStyle::taskbar}, {250, 0, 300, 40}, {}, {}},
        {"taskbar, button elsewhere", {.dockStyle = DockStyle::taskbar}, {250, 0, 300, 40}, {0, 200, 10, 10}, {}},
        {"vertical floating", {.edge = DockPosition::left}, {0, 30, 40, 20}, {}, {100, 30, 600, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF v = c.context.edge == DockPosition::left ? QRectF(100, 10, 600, 60) : viewport;
        const QRectF got = DockRowMagnificationGeometry::activeContentFrame(c.context, v, c.content, c.controls);
        EXPECT_DOUBLE_EQ(got.x(), c.expected.x());
        EXPECT_DOUBLE_EQ(got.y(), c.expected.y());
        EXPECT_DOUBLE_EQ(got.width(), c.expected.width());
        EXPECT_DOUBLE_EQ(got.height(), c.expected.height());
    }
    EXPECT_TRUE(DockRowMagnificationGeometry::activeContentFrame({}, {}, {1, 1, 5, 5}, {}).isNull());
}

TEST(DockRowMagnificationGeometryTest, ReportsReachTheMagnificationOnlyWhenTheyChangeSomething) {
    RecordingTarget target;
    DockRowMagnificationGeometry geometry(target);
    QList<QRectF> iconsFrames;
    geometry.setOnIconsFrameChange([&](const QRectF& f) { iconsFrames << f; });

    geometry.viewportFrameChanged({100, 10, 600, 60});
    geometry.storeMagnificationContentFrame({250, 0, 300, 40});
    EXPECT_EQ(iconsFrames, QList<QRectF>({QRectF(100, 10, 600, 60)}));
    EXPECT_EQ(target.viewport, QRectF(100, 10, 600, 60));
    EXPECT_EQ(target.entryInset, 0);
    EXPECT_EQ(target.active, QRectF(250, 10, 300, 60));
    EXPECT_EQ(target.contentViewport, QRectF());
    const int writes = target.activeWrites;
    geometry.storeMagnificationContentFrame({250, 0, 300, 40});
    EXPECT_EQ(target.activeWrites, writes);

    geometry.leadingControlsFrameChanged({80, 10, 200, 60});
    EXPECT_EQ(target.deadZoneEdge, 280);
    EXPECT_EQ(target.active, QRectF(280, 10, 270, 60));
    geometry.leadingControlsDisappeared();
    EXPECT_EQ(target.deadZoneEdge, std::nullopt);

    // A taskbar without magnifying zones magnifies in the content frame itself.
    geometry.setContext({.dockStyle = DockStyle::taskbar, .taskbarWithoutMagnifiedZones = true});
    geometry.sync();
    EXPECT_EQ(target.contentViewport, QRectF(250, 0, 300, 40));
    EXPECT_EQ(target.active, QRectF(250, 0, 300, 40));

    geometry.magnificationSpaceAppeared({});
    EXPECT_EQ(target.hoverRegions, QSet<Region>({Region::content}));
    geometry.magnificationRegionsChanged({Region::content, Region::trailingAccessory});
    EXPECT_EQ(target.hoverRegions, QSet<Region>({Region::content, Region::trailingAccessory}));
}

}  // namespace
