#include "fixtures/widgets/FakeWidgetProvider.h"
#include "support/DrawnPixels.h"

#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverCardBackground.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverIndicator.h"
#include "VaroMint_Pro/ui/background/WidgetCardCustomBackground.h"
#include "VaroMint_Pro/weather/WeatherClient.h"
#include "VaroMint_Pro/weather/tile/WeatherWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/showdesktop/ShowDesktopWidgetContent.h"
#include "VaroMint_Pro/widgets/content/WidgetSymbolContent.h"
#include "VaroMint_Pro/widgets/stack/MagnificationAwareCountdownIndicator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackDotsPageIndicator.h"
#include "VaroMint_Pro/widgets/stack/WidgetAutoReturnTimer.h"
#include "VaroMint_Pro/widgets/stack/WidgetPageAnimator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackPageIndicator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include "VaroMint_Pro/dockmodel/WidgetStackSettings.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;

namespace {

using varomint::test::FakeWidgetProvider;

using namespace varomint;

// A tile over a stack held as the dock's binding holds it, on a simulated desktop.
class WidgetStackViewTest : public ::testing::Test {
protected:
    WidgetStackViewTest() {
        stack.id = QStringLiteral("s1");
        for (const char* type : {"clock", "battery", "weather"})
            stack.widgetInstances.append({.id = QString::fromLatin1(type) + "-1", .typeId = QString::fromLatin1(type)});
    }

    WidgetStackTileFields fields(double iconSize = 48, DockPosition edge = DockPosition::bottom) const {
        WidgetStackTileFields f;
        f.stack = stack;
        f.iconSize = iconSize;
        f.dockPosition = edge;
        f.settings = WidgetStackSettings::current();
        return f;
    }
    std::unique_ptr<WidgetStackView> make(WidgetStackTileFields f) {
        WidgetStackView::Services services;
        services.binding = {.get = [this] { return stack; }, .set = [this](const WidgetStackConfig& c) { stack = c; }};
        services.content.weatherService = weather;
        auto view = std::make_unique<WidgetStackView>(std::move(f), std::move(services), marketplace);
        view->resize(view->sizeHint());
        view->show();
        settle();
        return view;
    }
    std::unique_ptr<WidgetStackView> make() { return make(fields()); }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }
    // What the page shown now draws: a built-in widget's type, a plug-in's label, or "clear".
    static QString shown(const WidgetStackView& view) {
        QWidget* content = view.pageContentWidget();
        if (!content) return QStringLiteral("none");
        if (auto* symbol = qobject_cast<WidgetSymbolContent*>(content)) return symbol->typeId();
        if (qobject_cast<WeatherWidgetContent*>(content)) return QStringLiteral("weather");
        if (qobject_cast<ClockWidgetContent*>(content)) return QStringLiteral("clock");
        if (qobject_cast<ShowDesktopWidgetContent*>(content)) return QStringLiteral("showDesktop");
        if (auto* label = qobject_cast<QLabel*>(content)) return "plugin " + label->text();
        return content->objectName() == u"clearWidgetContent" ? QStringLiteral("clear") : content->objectName();
    }

    platform::test::SimScope sim;
    WidgetMarketplace marketplace{Defaults::standard()};
    const std::shared_ptr<WeatherClient> weather = std::make_shared<WeatherClient>(sim.platform());
    WidgetStackConfig stack;
};

TEST_F(WidgetStackViewTest, PagingShowsTheNextWidgetAndAnOutOfRangePageShowsTheLast) {
    stack.activeIndex = 5;
    const auto view = make();
    EXPECT_EQ(shown(*view), "weather");
    view->setActiveIndex(0, true);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(stack.activeIndex, 0);
    EXPECT_EQ(shown(*view), "clock");
    EXPECT_FALSE(view->pageAnimator()->isTransitioning());
    EXPECT_EQ(view->pages().pageTransitionDirection(), 1);  // the last to the first is forward
}

TEST_F(WidgetStackViewTest, LeavingThePrimaryPageReturnsToItAfterTheDelay) {
    stack.primaryIndex = 0;
    stack.activeIndex = 2;
    WidgetStackTileFields f = fields();
    f.settings.autoReturnDelay = 3;
    const auto view = make(f);
    // Shown, the tile starts on its primary page.
    EXPECT_EQ(stack.activeIndex, 0);
    view->setActiveIndex(1, true);
    EXPECT_TRUE(view->autoReturnTimer().isActive());
    sim.exec().advance(2900ms);
    settle();
    EXPECT_EQ(stack.activeIndex, 1);
    sim.exec().advance(200ms);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(stack.activeIndex, 0);
    EXPECT_EQ(shown(*view), "clock");
    EXPECT_FALSE(view->autoReturnTimer().isActive());
}

TEST_F(WidgetStackViewTest, ContentIsChosenByTypeABuiltInIdNeverByAPlugIn) {
    const auto shadow = FakeWidgetProvider::registered(QStringLiteral("clock"), {}, marketplace);
    const auto plugin = FakeWidgetProvider::registered(QStringLiteral("com.example.notes"), {}, marketplace);
    stack.widgetInstances = {{.id = "a", .typeId = "clock"},
                             {.id = "b", .typeId = "com.example.notes"},
                             {.id = "c", .typeId = "fileTray"},
                             {.id = "d", .typeId = "com.example.gone"}};
    stack.slotSize = WidgetStackSlotSize::double_;
    const auto view = make(fields(40, DockPosition::left));
    EXPECT_EQ(shown(*view), "clock");
    EXPECT_EQ(shadow->contentViews, 0);
    view->setActiveIndex(1, false);
    EXPECT_EQ(shown(*view), "plugin com.example.notes");
    // A plug-in draws to the card's edge at the layout size, not at the smaller icon size.
    EXPECT_EQ(plugin->lastSize, QSizeF(48, 100));
    EXPECT_TRUE(plugin->lastVertical);
    view->setActiveIndex(2, false);
    EXPECT_EQ(shown(*view), "clear");  // the file tray needs the dock's tray and expansion
    view->setActiveIndex(3, false);
    EXPECT_EQ(shown(*view), "clear");  // a plug-in that is not loaded
}

TEST_F(WidgetStackViewTest, ANewMarketplaceGenerationRebuildsPlugInContent) {
    const auto plugin = FakeWidgetProvider::registered(QStringLiteral("com.example.notes"), {}, marketplace);
    stack.widgetInstances = {{.id = "b", .typeId = "com.example.notes"}};
    WidgetStackTileFields f = fields();
    const auto view = make(f);
    const int before = plugin->contentViews;
    EXPECT_EQ(view->contentIdentity(), "com.example.notes-0");
    f.settings.marketplaceGeneration = 1;
    view->setFields(f);
    EXPECT_EQ(view->contentIdentity(), "com.example.notes-1");
    EXPECT_GT(plugin->contentViews, before);
}

TEST_F(WidgetStackViewTest, TheTileTakesItsSizeAtTheIconSizeAndLaysContentOutAtTheDesignSize) {
    stack.slotSize = WidgetStackSlotSize::double_;
    const auto view = make(fields(40));
    EXPECT_EQ(view->sizeHint(), QSize(84, 40));
    EXPECT_EQ(view->layoutSize(), QSizeF(100, 48));
    EXPECT_EQ(view->tileID(), "widgetStack-s1");
    EXPECT_EQ(view->scrollOwnerID(), "widgetStackScroll-s1");
}

TEST_F(WidgetStackViewTest, OnlySeveralPagesGetAnIndicatorAndOnlyAnUpdatedPlugInABadge) {
    WidgetStackTileFields f = fields();
    f.settings.pageIndicatorStyle = WidgetStackPageIndicatorStyle::dots;
    auto view = make(f);
    ASSERT_TRUE(view->pageIndicator());
    EXPECT_EQ(view->pageIndicator()->fields().count, 3);
    stack.widgetInstances.resize(1);
    view = make(fields());
    EXPECT_FALSE(view->pageIndicator());

    FakeWidgetProvider::registered(QStringLiteral("com.example.notes"), {}, marketplace);
    stack.widgetInstances = {{.id = "b", .typeId = "com.example.notes"}};
    f.settings.widgetIdsWithUpdates = {QStringLiteral("com.example.notes")};
    view = make(f);
    EXPECT_TRUE(view->showsUpdateBadge());
}

TEST_F(WidgetStackViewTest, ACardPageSitsOnTheCardAndADotPageCarriesTheRunningDot) {
    struct Case {
        WidgetStackStyle style;
        WidgetCardBackgroundFill fill;
        bool card, custom, dot;
    } const cases[] = {
        {WidgetStackStyle::card, WidgetCardBackgroundFill::standard, true, false, false},
        {WidgetStackStyle::card, WidgetCardBackgroundFill::solidColor, false, true, false},
        {WidgetStackStyle::dot, WidgetCardBackgroundFill::standard, false, false, true},
    };
    for (const Case& c : cases) {
        WidgetStackTileFields f = fields();
        f.settings.stackStyle = c.style;
        f.settings.cardBackgroundFill = c.fill;
        const auto view = make(f);
        QWidget* page = view->pageAnimator()->page();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->findChild<DockIconHoverCardBackground*>() != nullptr, c.card) << int(c.style) << int(c.fill);
        EXPECT_EQ(page->findChild<WidgetCardCustomBackground*>() != nullptr, c.custom) << int(c.style) << int(c.fill);
        EXPECT_EQ(page->findChild<DockIconHoverIndicator*>() != nullptr, c.dot) << int(c.style) << int(c.fill);
    }
}

// A weather tile's picture drawn directly is the one Qt's render pass draws, pixel for pixel:
// at the design size and below it (its pages drawn scaled), hovered or not, whole or in part.
TEST_F(WidgetStackViewTest, AWeatherTileIsDrawnDirectlyAsQtDrawsIt) {
    stack.widgetInstances = {{.id = "w-1", .typeId = "weather"}};
    stack.slotSize = WidgetStackSlotSize::double_;
    for (const double iconSize : {36.0, 64.0}) {
        QWidget window;
        window.resize(300, 200);
        WidgetStackView* view = make(fields(iconSize)).release();
        view->setParent(&window);
        view->move(20, 30);
        window.show();
        settle();
        sim.exec().advance(1s);
        settle();
        ASSERT_EQ(shown(*view), "weather");
        // The area at its own place in the picture, or with its top left at `offset`.
        const auto picture = [&](double scale, const QRegion& area, bool direct, std::optional<QPoint> offset = {}) {
            QPixmap pixmap((QSizeF(view->size()) * scale).toSize());
            pixmap.setDevicePixelRatio(scale);
            pixmap.fill(Qt::transparent);
            const QRegion within = area.isEmpty() ? QRegion(view->rect()) : area;
            if (direct && offset) renderViewTree(*view, pixmap, *offset, area);
            else if (direct) renderViewTree(*view, pixmap, area);
            else view->render(&pixmap, offset.value_or(within.boundingRect().topLeft()), within, QWidget::DrawChildren);
            return pixmap.toImage();
        };
        const QRect r = view->rect();
        const QRegion partial =
            QRegion(0, 0, r.width() / 3, r.height()) + QRegion(r.width() / 2, r.height() / 2, 20, 12);
        for (const bool hovered : {false, true}) {
            view->hoverState().setHovered(hovered);
            sim.exec().advance(1s);
            settle();
            ASSERT_TRUE(drawsViewTreeDirectly(*view)) << iconSize;
            for (const double scale : {1.0, 1.6, 2.0}) {
                for (const QRegion& area : {QRegion(), partial}) {
                    SCOPED_TRACE(testing::Message() << "icon " << iconSize << " hovered " << hovered << " scale "
                                                    << scale << (area.isEmpty() ? " whole" : " partial"));
                    const QImage direct = picture(scale, area, true);
                    EXPECT_EQ(direct, picture(scale, area, false));
                    EXPECT_TRUE(varomint::test::drawsAnything(direct));
                }
            }
            EXPECT_EQ(picture(1.6, partial, true, QPoint(3, 2)), picture(1.6, partial, false, QPoint(3, 2)));
        }
    }
}

// Not a check: pictures of the tile on a bottom and a left dock, one to three slots long.
TEST_F(WidgetStackViewTest, RendersPictures) {
    const QString out = qEnvironmentVariable("WIDGET_STACK_SHOTS");
    if (out.isEmpty()) GTEST_SKIP() << "set WIDGET_STACK_SHOTS to a folder";
    QDir().mkpath(out);
    for (const DockPosition edge : {DockPosition::bottom, DockPosition::left}) {
        QImage sheet(420, 420, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(40, 44, 52));
        QPainter p(&sheet);
        int offset = 10;
        for (const WidgetStackSlotSize size : {WidgetStackSlotSize::single, WidgetStackSlotSize::double_,
                                               WidgetStackSlotSize::triple}) {
            stack.slotSize = size;
            WidgetStackTileFields f = fields(64, edge);
            f.settings.pageIndicatorStyle = WidgetStackPageIndicatorStyle::dots;
            // The triple stack in the dot style.
            if (size == WidgetStackSlotSize::triple) f.settings.stackStyle = WidgetStackStyle::dot;
            const auto view = make(f);
            view->hoverState().setHovered(true);
            settle();
            sim.exec().advance(1s);
            settle();
            const QImage shot = view->grab().toImage();
            p.drawImage(edge == DockPosition::bottom ? QPoint(10, offset) : QPoint(offset, 10), shot);
            offset += (edge == DockPosition::bottom ? shot.height() : shot.width()) + 20;
        }
        p.end();
        sheet.save(out + (edge == DockPosition::bottom ? "/bottom.png" : "/left.png"));
    }
}

}  // namespace
