#include "Platform/core/Platform.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Scenario.h"
#include "Platform/workspace/Workspace.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockItemImage.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIconGeometry.h"
#include "VaroMint_Pro/dockmodel/views/ResolvedDockItemIcon.h"
#include "VaroMint_Pro/dockmodel/views/ResolvedDockItemImage.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

using varomint::DockItem;
using varomint::DockItemIcon;
using varomint::DockItemIconPresentation;
namespace geometry = varomint::dockItemIconGeometry;

namespace {

TEST(DockItemIconGeometry, ThePaddingScalesWithTheDrawnSizeUpToThirtyPercent) {
    const struct {
        double side, padding, base, inset, inner;
    } cases[] = {
        {48, 4, 48, 4, 40},       // the dock's own size
        {96, 4, 48, 8, 80},       // drawn twice as large
        {96, 40, 48, 28.8, 38.4}, // capped at 30 % of the side
        {48, 4, 0, 57.6 * 0 + 14.4, 19.2},  // a base of 0 counts as 1: capped
        {48, -3, 48, 0, 48},      // a negative padding counts as 0
        {1, 0.5, 1, 0.3, 1},      // the inner square keeps 1 point
    };
    for (const auto& c : cases) {
        const auto layout = geometry::customIconLayout(c.side, c.padding, c.base);
        EXPECT_NEAR(layout.inset, c.inset, 1e-9) << c.side << "/" << c.padding << "/" << c.base;
        EXPECT_NEAR(layout.inner, c.inner, 1e-9) << c.side << "/" << c.padding << "/" << c.base;
    }
    EXPECT_NEAR(geometry::customIconLayout(48, 4, 48).innerCornerRadius, 8.948, 1e-9);
    EXPECT_EQ(geometry::separatorBar(24).size(), QSizeF(19.2, 2));
    EXPECT_EQ(geometry::separatorBar(48).size(), QSizeF(38.4, 3));
    EXPECT_NEAR(geometry::spacerSquare(48).width(), 28.8, 1e-9);
    EXPECT_EQ(geometry::spacerSquare(48).center(), QPointF(24, 24));
}

class ResolvedIconViewsTest : public ::testing::Test {
protected:
    ResolvedIconViewsTest() : sim(platform::sim::Scenario{}) { varomint::AppRuntimeIdentity::resetCaches(); }

    QString iconFile(const char* name, QColor color) {
        const QString folder = varomint::CustomIconManager::customIconsDirectory();
        QDir().mkpath(folder);
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = folder + "/" + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }

    platform::test::SimScope sim;
};

TEST_F(ResolvedIconViewsTest, AViewResolvesAgainOnlyWhenItsItemOrTheIconVersionChanges) {
    const QString red = iconFile("red.png", Qt::red);
    varomint::DockProfileManager manager(varomint::Defaults::standard());
    manager.itemEdits().replaceConfiguration("default", varomint::DockConfiguration{{DockItem::App{"com.a", "A", red, std::nullopt}}});
    // An item without its own icon shows the icon the profiles give its application.
    varomint::ResolvedDockItemIcon view(manager, DockItem::App{"com.a", "A", std::nullopt, std::nullopt}, 48);
    EXPECT_EQ(view.presentation().customIconPath, red);
    const int resolved = view.resolutionCount();
    view.setSize(96);
    view.update();
    EXPECT_EQ(view.resolutionCount(), resolved) << "the size is no part of the resolution";

    const QString blue = iconFile("blue.png", Qt::blue);
    manager.profileEdits().setAppCustomIcon("com.a", blue);  // raises the custom icon version
    EXPECT_EQ(view.presentation().customIconPath, blue);
    EXPECT_EQ(view.resolutionCount(), resolved + 1);
}

TEST_F(ResolvedIconViewsTest, ACustomIconIsInsetAndClippedInADockSlot) {
    DockItemIconPresentation p = DockItemIconPresentation::forItem(
        DockItem::App{"com.a", "A", iconFile("green.png", Qt::green), std::nullopt}, varomint::DockItemIconMetrics{});
    ASSERT_TRUE(p.customIconPath.has_value());
    QImage canvas(48, 48, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    DockItemIcon::paint(painter, p, 48, DockItemIcon::CustomIconRenderMode::dockSlot, Qt::gray);
    painter.end();
    EXPECT_EQ(canvas.pixelColor(24, 24), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(2, 24).alpha(), 0) << "inside the 4-point inset";
    EXPECT_EQ(canvas.pixelColor(5, 5).alpha(), 0) << "cut off by the rounded corner";

    // As a thumbnail, a scale above 1 spreads into the padding.
    p.customIconScale = 1.5;
    canvas.fill(Qt::transparent);
    QPainter thumbnail(&canvas);
    DockItemIcon::paint(thumbnail, p, 48, DockItemIcon::CustomIconRenderMode::thumbnail, Qt::gray);
    thumbnail.end();
    EXPECT_EQ(canvas.pixelColor(2, 24), QColor(Qt::green));
}

TEST_F(ResolvedIconViewsTest, AnImageViewForARunningApplicationResolvesPerApplicationObject) {
    const varomint::DockProfileManager manager(varomint::Defaults::standard());
    varomint::ResolvedDockItemImage view(manager, DockItem::Folder{"/Users/me", "Me", std::nullopt}, {});
    const int resolved = view.resolutionCount();
    view.setSource({true, nullptr});
    EXPECT_EQ(view.resolutionCount(), resolved + 1);
    view.setSource({true, nullptr});
    EXPECT_EQ(view.resolutionCount(), resolved + 1);
}

TEST_F(ResolvedIconViewsTest, EverySymbolADockItemShowsIsInThePlatformSet) {
    QStringList names{"globe", "square.grid.2x2", "macwindow.on.rectangle", "rectangle.on.rectangle.angled"};
    varomint::WidgetStackConfig stack;
    names.push_back(stack.iconSymbol());  // an empty stack
    for (const char* type : {"clock", "calendar", "dailyAgenda", "battery", "weather", "nowPlaying", "trash", "fileTray",
                             "airDrop", "showDesktop", "controlPanelActions", "audioDevice", "a.future.widget"}) {
        varomint::WidgetInstance instance;
        instance.typeId = QString::fromLatin1(type);
        stack.widgetInstances = {instance};
        names.push_back(stack.iconSymbol());
    }
    for (const QString& name : names) {
        const std::optional<QImage> image = varomint::DockItemImage::symbol(name);
        ASSERT_TRUE(image) << name.toStdString();
        EXPECT_EQ(image->size(), QSize(128, 128)) << name.toStdString();
    }
    EXPECT_FALSE(varomint::DockItemImage::symbol("no.such.symbol"));
    EXPECT_FALSE(varomint::DockItemImage::symbol(QString()));
}

TEST_F(ResolvedIconViewsTest, ASymbolIsDrawnInTheForegroundColourAndAnUnknownOneAsTheGenericIcon) {
    const auto drawnPresentation = [](const DockItemIconPresentation& p) {
        QImage canvas(48, 48, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        DockItemIcon::paint(painter, p, 48, DockItemIcon::CustomIconRenderMode::dockSlot, QColor(10, 200, 30));
        painter.end();
        return canvas;
    };
    const auto drawn = [&](const QString& symbol) {
        DockItemIconPresentation p;
        p.content = DockItemIconPresentation::Content::symbol(symbol);
        return drawnPresentation(p);
    };
    const auto expectInForeground = [](const QImage& image, const char* what) {
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QColor c = image.pixelColor(x, y); c.alpha() == 255) {
                    ++inked;
                    ASSERT_EQ(c.rgb(), QColor(10, 200, 30).rgb()) << what << " at " << x << "," << y;
                }
        EXPECT_GT(inked, 100) << what;
        EXPECT_EQ(image.pixelColor(24, 24).alpha(), 0) << what << ": between the four squares";
    };
    expectInForeground(drawn("square.grid.2x2"), "the symbol");
    // An app group's picture is the symbol's image, which takes the foreground colour as well.
    const DockItemIconPresentation group =
        DockItemIconPresentation::forItem(DockItem::AppGroup{"g", "Group", {}, std::nullopt}, varomint::DockItemIconMetrics{});
    ASSERT_EQ(group.content.kind, DockItemIconPresentation::Content::Kind::image);
    expectInForeground(drawnPresentation(group), "the group");

    const QImage generic = platform::Platform::current().workspace().iconForContentType(
        QString(varomint::DockItemImage::kApplicationBundleType));
    const QImage unknown = drawn("no.such.symbol");
    EXPECT_EQ(unknown.pixelColor(24, 24), generic.pixelColor(64, 64));
}

}  // namespace
