#include "QuickActionsFixture.h"

#include "Platform/sim/SimApplication.h"
#include "VaroMint_Pro/dock/interaction/ActionButtonActionRunner.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/systemwidgets/quickactions/ControlPanelActionsWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/quickactions/QuickActionButton.h"
#include "VaroMint_Pro/ui/PlainTooltip.h"
#include "VaroMint_Pro/widgets/content/WidgetContent.h"
#include "support/PointerEvents.h"
#include <QImage>
#include <QTextDocument>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace quickactions_test {
namespace {

using varomint::ActionButtonAction;
using varomint::ActionButtonConfiguration;
using varomint::ControlPanelActionsWidgetContent;
using varomint::DockExpansionState;

class ControlPanelActionsWidgetContentTest : public ::testing::Test {
protected:
    std::unique_ptr<ControlPanelActionsWidgetContent> make(ActionButtonConfiguration config, QSizeF size,
                                                           bool isVertical = false) {
        auto content = std::make_unique<ControlPanelActionsWidgetContent>(ControlPanelActionsWidgetContent::Fields{
            .size = size,
            .isVertical = isVertical,
            .expansionController = &expansion,
            .didParentLongPress = [this] { return longPressed; },
            .hoveredButtonName = {.get = [this] { return hoveredName; },
                                  .set = [this](const std::optional<QString>& name) { hoveredName = name; }},
            .config = std::move(config),
            .runner = runner});
        content->show();
        return content;
    }
    static QStringList drawnIds(const ControlPanelActionsWidgetContent& content) {
        QStringList ids;
        for (const varomint::QuickActionButton* b : content.buttons()) ids << b->item().id;
        return ids;
    }
    static QPointF centreOf(const ControlPanelActionsWidgetContent& content, int index) {
        return QRectF(content.buttons().at(index)->geometry()).center();
    }
    void advance(std::chrono::milliseconds by) {
        sim.exec().advance(by);
        sim.exec().runUntilIdle();
    }

    platform::test::SimScope sim;
    varomint::DockExpansionController expansion{nullptr, [](varomint::HapticIntensity) {}, [] { return true; }};
    int settingsOpened = 0;
    std::shared_ptr<const varomint::ActionButtonActionRunner> runner = std::make_shared<varomint::ActionButtonActionRunner>(
        sim.platform(), varomint::ActionButtonActionRunner::Services{.openSettingsWindow = [this] { ++settingsOpened; }});
    bool longPressed = false;
    std::optional<QString> hoveredName;
};

TEST_F(ControlPanelActionsWidgetContentTest, TheDefaultButtonsStandSideBySideOnAWideTile) {
    const ActionButtonConfiguration config = ActionButtonConfiguration::makeDefaultConfiguration();
    auto content = make(config, {100, 50});
    const auto buttons = content->buttons();
    ASSERT_EQ(buttons.size(), 2) << "file tray info is not pinned";
    EXPECT_EQ(buttons[0]->item().action, ActionButtonAction(ActionButtonAction::OpenSettings{}));
    EXPECT_EQ(buttons[1]->item().action, ActionButtonAction(ActionButtonAction::QuitApp{}));
    EXPECT_EQ(buttons[0]->geometry().top(), buttons[1]->geometry().top());
    EXPECT_LT(buttons[0]->geometry().right(), buttons[1]->geometry().left());
    EXPECT_EQ(buttons[0]->toolTip(), varomint::plainTooltip("Open Settings"));
    EXPECT_EQ(buttons[0]->accessibleName(), "Open Settings");
    EXPECT_TRUE(content->property(varomint::kWidgetContentTakesPointerInput).toBool());
}

TEST_F(ControlPanelActionsWidgetContentTest, PinnedButtonsAreDrawnInTheirOrderWithTiesInStoredOrder) {
    ActionButtonConfiguration config;
    config.buttons = {button("late", shortcut("Late"), true, 2), button("tieA", shortcut("A"), true, 1),
                      button("unordered", shortcut("U"), true), button("tieB", shortcut("B"), true, 1),
                      button("empty", ActionButtonAction::None{}, true, 0), button("loose", shortcut("L"), false, 0)};
    auto content = make(config, {100, 50});
    EXPECT_EQ(drawnIds(*content), (QStringList{"unordered", "tieA", "tieB", "late"}))
        << "no order counts as 0; an empty slot and an unpinned button are not drawn";
}

TEST_F(ControlPanelActionsWidgetContentTest, NothingPinnedOrOnlyEmptySlotsShowsThePlaceholder) {
    ActionButtonConfiguration none;
    none.buttons = {button("loose", shortcut("L"), false)};
    EXPECT_TRUE(make(none, {48, 48})->showsPlaceholder());
    ActionButtonConfiguration empty;
    empty.buttons = {button("empty", ActionButtonAction::None{}, true, 0)};
    auto content = make(empty, {48, 48});
    EXPECT_TRUE(content->showsPlaceholder());
    pointer::click(*content, {24, 24});
    EXPECT_EQ(settingsOpened, 0);
}

TEST_F(ControlPanelActionsWidgetContentTest, TheCompactLineStandsAcrossTheDockAndAThirdButtonTurnsItIntoTheGrid) {
    ActionButtonConfiguration config;
    config.slimLayout = true;
    config.buttons = {button("a", shortcut("A"), true, 0), button("b", shortcut("B"), true, 1)};
    auto vertical = make(config, {42, 94}, true);
    EXPECT_EQ(vertical->buttons()[0]->geometry().top(), vertical->buttons()[1]->geometry().top()) << "side by side";
    auto horizontal = make(config, {94, 42}, false);
    EXPECT_EQ(horizontal->buttons()[0]->geometry().left(), horizontal->buttons()[1]->geometry().left()) << "stacked";
    EXPECT_EQ(horizontal->sizeHint(), QSize(20, 42)) << "along the dock it needs no more than one button";

    config.buttons.append(button("c", shortcut("C"), true, 2));
    auto grid = make(config, {94, 42}, false);
    EXPECT_EQ(grid->sizeHint(), QSize(94, 42));
    EXPECT_EQ(grid->buttons()[0]->geometry().top(), grid->buttons()[2]->geometry().top()) << "three in one grid row";
}

TEST_F(ControlPanelActionsWidgetContentTest, AClickRunsTheButtonsActionUnlessTheStackJustTookALongPress) {
    ActionButtonConfiguration config;
    config.buttons = {button("settings", ActionButtonAction::OpenSettings{}, true, 0),
                      button("tray", ActionButtonAction::FileTrayInfo{}, true, 1)};
    auto content = make(config, {100, 50});
    pointer::click(*content, centreOf(*content, 0));
    EXPECT_EQ(settingsOpened, 1);
    pointer::click(*content, centreOf(*content, 1));
    EXPECT_EQ(expansion.state(), DockExpansionState::superExpanded) << "the file tray action opens the tier";

    longPressed = true;
    pointer::click(*content, centreOf(*content, 0));
    EXPECT_EQ(settingsOpened, 1);
    longPressed = false;

    // A press that ends on the other button clicks neither.
    pointer::press(*content, centreOf(*content, 0));
    pointer::release(*content, centreOf(*content, 1));
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(ControlPanelActionsWidgetContentTest, TheHoveredNameClearsAMomentAfterLeavingUnlessAnotherButtonIsEntered) {
    ActionButtonConfiguration config = ActionButtonConfiguration::makeDefaultConfiguration();
    auto content = make(config, {100, 50});
    pointer::move(*content, centreOf(*content, 0));
    EXPECT_EQ(hoveredName, "Open Settings");
    EXPECT_TRUE(content->buttons()[0]->isHovered());

    // Out through the gap and onto the next button within the moment.
    pointer::move(*content, {50, 25});
    advance(50ms);
    EXPECT_EQ(hoveredName, "Open Settings");
    pointer::move(*content, centreOf(*content, 1));
    EXPECT_EQ(hoveredName, "Quit App");
    advance(200ms);
    EXPECT_EQ(hoveredName, "Quit App") << "the pending clearing was cancelled";
    EXPECT_FALSE(content->buttons()[0]->isHovered());

    pointer::leave(*content);
    advance(70ms);
    EXPECT_EQ(hoveredName, "Quit App");
    advance(20ms);
    EXPECT_EQ(hoveredName, std::nullopt);
    EXPECT_EQ(content->hoveredId(), std::nullopt);
}

TEST_F(ControlPanelActionsWidgetContentTest, AShortcutsNameIsShownAsWrittenNeverAsMarkup) {
    ActionButtonConfiguration config;
    config.buttons = {button("a", shortcut("<img src=\"http://example.com/x.png\"> & <b>Go</b>"), true, 0)};
    auto content = make(config, {48, 48});
    const QString tip = content->buttons()[0]->toolTip();
    EXPECT_FALSE(tip.contains("<img")) << tip.toStdString();
    QTextDocument shown;
    shown.setHtml(tip);
    EXPECT_EQ(shown.toPlainText(), "<img src=\"http://example.com/x.png\"> & <b>Go</b>");
    pointer::move(*content, {24, 24});
    EXPECT_EQ(hoveredName, "<img src=\"http://example.com/x.png\"> & <b>Go</b>") << "the stack's label gets the name itself";
}

TEST_F(ControlPanelActionsWidgetContentTest, AnEmptySymbolShowsTheQuestionMarkAndTheButtonsRoundWithTheTile) {
    ActionButtonConfiguration config;
    config.buttons = {button("a", shortcut("A"), true, 0, "")};
    auto small = make(config, {42, 42});
    EXPECT_EQ(small->buttons()[0]->symbolName(), "questionmark");
    EXPECT_DOUBLE_EQ(small->buttons()[0]->cornerRadius(), 0.16 * 42);
    auto large = make(config, {100, 60});
    EXPECT_GT(large->buttons()[0]->symbolSide(), small->buttons()[0]->symbolSide()) << "the large scale from 50 points";

    config.buttons[0].iconScale = 1.5;
    auto scaled = make(config, {42, 42});
    EXPECT_DOUBLE_EQ(scaled->buttons()[0]->drawnSymbolSide(), 1.5 * small->buttons()[0]->symbolSide());
    // Still inside its rounded rectangle: nothing is drawn outside the button.
    QImage picture(scaled->buttons()[0]->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    scaled->buttons()[0]->render(&picture);
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0) << "the corner is clipped away";
}

}  // namespace
}  // namespace quickactions_test
