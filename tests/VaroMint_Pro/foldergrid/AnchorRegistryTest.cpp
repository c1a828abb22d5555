#include "VaroMint_Pro/folders/DockItemAnchorRegistry.h"
#include "VaroMint_Pro/folders/DockItemAnchorReporter.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace varomint {
namespace {

// A panel window 300 pt high whose bottom-left corner stands at (1000, 40) on screen.
DockItemAnchorRegistry::WindowFrame panelAt() {
    return [] { return QRectF(1000, 40, 400, 300); };
}

TEST(AnchorRegistryTest, AFrameIsFlippedIntoThePanelWindowAndMovedOntoTheScreen) {
    EXPECT_EQ(DockItemAnchorRegistry::windowRect(QRectF(10, 20, 60, 64), 300), QRectF(10, 216, 60, 64));
    DockItemAnchorRegistry registry(panelAt());
    registry.setGlobalFrame("a", QRectF(10, 20, 60, 64));
    EXPECT_EQ(registry.screenFrame("a"), QRectF(1010, 256, 60, 64));
}

TEST(AnchorRegistryTest, UnknownAndZeroFramesPlaceNothing) {
    DockItemAnchorRegistry registry(panelAt());
    EXPECT_EQ(registry.screenFrame("a"), std::nullopt);
    registry.setGlobalFrame("a", QRectF());
    EXPECT_EQ(registry.screenFrame("a"), std::nullopt);
    registry.setGlobalFrame("b", QRectF(0, 0, 1, 0));
    EXPECT_NE(registry.screenFrame("b"), std::nullopt);
    registry.removeAll();
    EXPECT_TRUE(registry.globalFrames().isEmpty());
}

TEST(AnchorRegistryTest, AReporterFollowsItsCellInsideTheWindowAndOutlivesNeither) {
    auto registry = std::make_shared<DockItemAnchorRegistry>(panelAt());
    QWidget window;
    window.resize(400, 300);
    auto* column = new QWidget(&window);
    column->setGeometry(20, 30, 200, 200);
    auto* cell = new QWidget(column);
    cell->setGeometry(5, 6, 64, 60);
    ASSERT_NE(OptionalAnchorReporter::attach(cell, "item", registry), nullptr);
    EXPECT_FALSE(registry->globalFrames().contains("item")) << "not laid out yet";
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(registry->globalFrames().value("item"), QRectF(25, 36, 64, 60));

    // An ancestor's move (a scroll) and the cell's own move both report.
    column->move(20, -70);
    EXPECT_EQ(registry->globalFrames().value("item"), QRectF(25, -64, 64, 60));
    cell->move(70, 6);
    EXPECT_EQ(registry->globalFrames().value("item"), QRectF(90, -64, 64, 60));

    // Moving the window leaves the frame inside it alone.
    window.move(300, 300);
    QApplication::processEvents();
    EXPECT_EQ(registry->globalFrames().value("item"), QRectF(90, -64, 64, 60));

    registry.reset();
    cell->move(0, 0);  // the registry went first: nothing to report into, no crash
}

TEST(AnchorRegistryTest, WithoutARegistryTheCellIsLeftAlone) {
    QWidget cell;
    EXPECT_EQ(OptionalAnchorReporter::attach(&cell, "item", nullptr), nullptr);
    EXPECT_TRUE(cell.findChildren<DockItemAnchorReporter*>().isEmpty());
}

}  // namespace
}  // namespace varomint
