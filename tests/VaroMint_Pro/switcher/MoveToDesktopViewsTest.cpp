#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include "Platform/screens/Screens.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/switcher/AppMoveToDesktopRow.h"
#include "VaroMint_Pro/switcher/DesktopSpaces.h"
#include "VaroMint_Pro/switcher/MoveToDesktopChildPanel.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QVBoxLayout>

#include <cstdlib>

namespace switcher_test {
namespace {

using namespace previews_test;
using namespace varomint;

DesktopSpace desktop(quint64 id, int number, bool current, std::optional<QString> name = std::nullopt) {
    return {.spaceID = id, .number = number, .isCurrent = current, .screen = std::nullopt, .screenName = name};
}

void saveRender(QWidget& widget, const char* name) {
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
        widget.grab().save(dir + QLatin1Char('/') + QString::fromUtf8(name));
}

// The desk with tracking started and an actions panel in the shared panel holding the row.
class MoveToDesktopViewsTest : public PreviewServiceTest {
protected:
    MoveToDesktopViewsTest() {
        startSettled();
        screen = sim.platform().screens().screens().first();
    }

    AppMoveToDesktopRow* showRow(QList<DesktopSpace> desktops) {
        auto panel = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(panel.get());
        auto* row = new AppMoveToDesktopRow(running(kMail), 0, [this] { ++dismissals; }, std::move(desktops), coordinator, facade());
        column->addWidget(row);
        PanelCoordinator::Show show;
        show.id = QStringLiteral("app-actions");
        show.anchorRect = {700, 10, 40, 40};
        show.screen = screen;
        show.playsHaptic = false;
        coordinator.show(std::move(show), std::move(panel));
        settle();
        sim.processQtEvents();
        advance(1s);
        sim.processQtEvents();
        return row;
    }
    MoveToDesktopChildPanel* childPanel() {
        if (!coordinator.isChildPanelVisible(0)) return nullptr;
        return coordinator.childPanel(0).window->findChild<MoveToDesktopChildPanel*>();
    }

    platform::Screen screen;
    PanelCoordinator coordinator{screenMemory};
    int dismissals = 0;
};

TEST_F(MoveToDesktopViewsTest, WithFewerThanTwoDesktopsTheRowShowsNothing) {
    AppMoveToDesktopRow* row = showRow({desktop(1, 1, true)});
    EXPECT_EQ(row->row(), nullptr);
    EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(row->sizeHint(), QSize(0, 0));
}

TEST_F(MoveToDesktopViewsTest, TappingTheRowOpensAndClosesTheDesktopsBesideThePanelAndTurnsTheChevron) {
    AppMoveToDesktopRow* row = showRow(desktopSpaces());
    ASSERT_NE(row->row(), nullptr);
    EXPECT_EQ(row->row()->options().title, QStringLiteral("Move Windows to Desktop"));
    EXPECT_EQ(row->chevronAngle(), 0);
    ASSERT_FALSE(row->rowFrame().isNull()) << "the laid-out row reported its frame";

    pointer::click(*row->row());
    ASSERT_TRUE(coordinator.isChildPanelVisible(0));
    ASSERT_NE(childPanel(), nullptr);
    EXPECT_EQ(childPanel()->rows().size(), 3);
    // The anchor is the row's middle on screen, kept as an offset above the panel's bottom.
    const QRectF window = sim.platform().ownWindows().frame(row->window());
    const double middle = window.y() + window.height() - row->rowFrame().center().y();
    ASSERT_TRUE(row->childPanelAnchor());
    EXPECT_DOUBLE_EQ(*row->childPanelAnchor(), middle);
    ASSERT_TRUE(coordinator.childPanel(0).sourceAnchorOffsetY);
    EXPECT_DOUBLE_EQ(*coordinator.childPanel(0).sourceAnchorOffsetY, middle - coordinator.frame().y());
    advance(1s);
    EXPECT_NEAR(row->chevronAngle(), 90, 0.01);

    pointer::click(*row->row());
    EXPECT_FALSE(coordinator.isChildPanelVisible(0));
    advance(1s);
    EXPECT_NEAR(row->chevronAngle(), 0, 0.01);

    // Closed by the actions panel itself: the chevron follows too.
    pointer::click(*row->row());
    advance(1s);
    coordinator.dismissChildPanels(false, 0);
    sim.processQtEvents();
    advance(1s);
    EXPECT_NEAR(row->chevronAngle(), 0, 0.01);
}

TEST_F(MoveToDesktopViewsTest, ARowNeverLaidOutOpensTheChildPanelWithoutAnAnchor) {
    showRow({});  // the actions panel is up
    AppMoveToDesktopRow unshown(running(kMail), 0, {}, {desktop(1, 1, true), desktop(5, 2, false)}, coordinator, facade());
    EXPECT_TRUE(unshown.rowFrame().isNull());
    EXPECT_EQ(unshown.childPanelAnchor(), std::nullopt);
    unshown.toggleDesktopChildPanel();
    ASSERT_TRUE(coordinator.isChildPanelVisible(0));
    EXPECT_EQ(coordinator.childPanel(0).sourceAnchorOffsetY, std::nullopt);
}

TEST_F(MoveToDesktopViewsTest, DesktopRowsAreNumberedWithTheCurrentOnesMarkedElseTheirDisplay) {
    MoveToDesktopChildPanel panel(facade(), running(kMail),
                                  {desktop(1, 1, true, QStringLiteral("Built-in")), desktop(5, 2, false, QStringLiteral("Built-in")),
                                   desktop(9, 3, true, QStringLiteral("Studio")), desktop(11, 4, false, QStringLiteral("Studio"))},
                                  {});
    ASSERT_EQ(panel.rows().size(), 4);
    const QStringList titles = {QStringLiteral("Desktop 1"), QStringLiteral("Desktop 2"), QStringLiteral("Desktop 3"),
                                QStringLiteral("Desktop 4")};
    const QList<std::optional<QString>> subtitles = {QStringLiteral("Current Desktop"), QStringLiteral("Built-in"),
                                                     QStringLiteral("Current Desktop"), QStringLiteral("Studio")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panel.rows()[i]->options().title, titles[i]);
        EXPECT_EQ(panel.rows()[i]->options().subtitle, subtitles[i]);
        EXPECT_TRUE(panel.rows()[i]->options().iconContent.isNone());
        EXPECT_EQ(panel.rows()[i]->trailing(), nullptr);
    }
    // One display: no names.
    MoveToDesktopChildPanel single(facade(), running(kMail), {desktop(1, 1, true), desktop(5, 2, false)}, {});
    EXPECT_EQ(single.rows()[1]->options().subtitle, std::nullopt);
    EXPECT_FALSE(single.rows()[1]->hasSubtitle());
}

TEST_F(MoveToDesktopViewsTest, TappingADesktopMovesTheOrdinaryWindowsThereAndClosesThePanels) {
    AppMoveToDesktopRow* row = showRow(desktopSpaces());
    pointer::click(*row->row());
    ASSERT_NE(childPanel(), nullptr);
    pointer::click(*childPanel()->rows()[1]);  // desktop 2, space 5
    EXPECT_EQ(dismissals, 1);
    advance(2s);
    EXPECT_EQ(sim.desktop().managedSpacesOf(kInbox), (QList<quint64>{5}));
    EXPECT_EQ(sim.desktop().managedSpacesOf(kDraft), (QList<quint64>{1})) << "a minimized window stays";
}

TEST_F(MoveToDesktopViewsTest, RowAndChildPanelRender) {
    AppMoveToDesktopRow* row = showRow(desktopSpaces());
    pointer::click(*row->row());
    advance(1s);
    sim.processQtEvents();
    ASSERT_NE(childPanel(), nullptr);
    childPanel()->adjustSize();
    pointer::enter(*childPanel()->rows()[1], QPointF(5, 5));
    EXPECT_TRUE(childPanel()->rows()[1]->isHovered());
    saveRender(*row, "move-row.png");
    saveRender(*childPanel(), "move-child-panel.png");
    const QImage image = childPanel()->grab().toImage();
    EXPECT_GE(image.width(), int(MoveToDesktopChildPanel::kWidth));
    EXPECT_LE(image.width(), int(MoveToDesktopChildPanel::kMaxWidth));
}

}  // namespace
}  // namespace switcher_test
