#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"
#include "VaroMint_Pro/settingspages/widgets/SlotSizeSelector.h"
#include "VaroMint_Pro/settingspages/widgets/TrashWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetContentScaleSlider.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetStackInlineEditor.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetStackWidgetRow.h"
#include "VaroMint_Pro/ui/EdgeMoveTransition.h"
#include "support/PointerEvents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>

#include <chrono>

#include <gtest/gtest.h>

namespace settingsstacks_test {
namespace {

using namespace varomint;
using Size = WidgetStackSlotSize;

// Two plug-ins beside the built-in widgets: "narrow" spans one slot, "medium" two.
WidgetStackInlineEditor::Catalogue catalogue() {
    return {
        .span = [](const QString& typeId) -> qint64 {
            if (typeId == "narrow") return 1;
            if (typeId == "medium") return 2;
            return 3;
        },
        .definitions =
            [] {
                QList<WidgetDefinition> all = WidgetDefinition::builtInCatalog();
                all.append({.id = "narrow", .name = "Narrow <b>Plug</b>", .iconSymbol = "star"});
                all.append({.id = "medium", .name = "Medium", .iconSymbol = "star"});
                return all;
            },
        .isPlugin = [](const QString& typeId) { return typeId == "narrow" || typeId == "medium"; },
    };
}

WidgetStackConfig stackOf(Size size, const QStringList& types, std::optional<qint64> primary = {}) {
    WidgetStackConfig stack{.id = "s", .slotSize = size};
    for (const QString& type : types) stack.widgetInstances.append({.id = type + "-id", .typeId = type});
    stack.primaryIndex = primary;
    return stack;
}

// A click at `at` as the pointer makes it: press, then release.
void click(QWidget* widget, QPoint at = {3, 3}) {
    pointer::click(*widget, at);
    QApplication::processEvents();
}

class WidgetStackInlineEditorTest : public ::testing::Test {
protected:
    // An editor that, like its host, shows every configuration it reports.
    WidgetStackInlineEditor& editor(WidgetStackConfig stack, bool deletable = false) {
        editor_ = std::make_unique<WidgetStackInlineEditor>(
            std::move(stack),
            [this](const WidgetStackConfig& changed) {
                updates.append(changed);
                editor_->showConfig(changed);
            },
            marketplace, deletable ? std::function<void()>([this] { ++deletes; }) : std::function<void()>(), catalogue());
        return *editor_;
    }

    platform::test::SimScope sim;
    WidgetMarketplace marketplace{Defaults::standard()};
    std::unique_ptr<WidgetStackInlineEditor> editor_;
    QList<WidgetStackConfig> updates;
    int deletes = 0;
};

TEST_F(WidgetStackInlineEditorTest, TheSizeWarningNamesTheHiddenWidgetsOrSaysTheStackDisappears) {
    struct Case {
        Size size;
        QStringList types;
        QString warning;  // empty: none
        QList<bool> badged;
    };
    const Case cases[] = {
        {Size::triple, {"clock", "battery", "trash"}, "", {false, false, false}},
        {Size::single, {"clock", "weather"}, "", {false, false}},
        {Size::triple, {"medium", "medium"},
         "No widget in this stack supports the Triple size — the stack will not appear on the dock.", {true, true}},
        {Size::double_, {"clock", "narrow", "battery"}, "Narrow <b>Plug</b> won't be shown at the Double size.",
         {false, true, false}},
        {Size::triple, {"narrow", "clock", "medium"}, "Narrow <b>Plug</b> and Medium won't be shown at the Triple size.",
         {true, false, true}},
    };
    sim.localizer().setPreferredLanguages({"en"});
    for (const Case& c : cases) {
        WidgetStackInlineEditor& view = editor(stackOf(c.size, c.types));
        SCOPED_TRACE(c.types.join(',').toStdString());
        if (c.warning.isEmpty()) {
            EXPECT_EQ(view.sizeWarning(), nullptr);
        } else {
            ASSERT_NE(view.sizeWarning(), nullptr);
            EXPECT_EQ(view.sizeWarning()->text(), c.warning);
            EXPECT_EQ(view.sizeWarning()->textFormat(), Qt::PlainText);
        }
        ASSERT_EQ(view.rows().size(), c.badged.size());
        for (qsizetype i = 0; i < c.badged.size(); ++i) {
            EXPECT_EQ(view.rows().at(i)->hiddenBadge() != nullptr, c.badged.at(i)) << i;
            EXPECT_EQ(view.rows().at(i)->header()->graphicsEffect() != nullptr, c.badged.at(i)) << i;
        }
    }
}

TEST_F(WidgetStackInlineEditorTest, HiddenNamesAreJoinedInTheUsersLanguage) {
    sim.localizer().setPreferredLanguages({"de"});
    WidgetStackInlineEditor& view = editor(stackOf(Size::triple, {"narrow", "clock", "medium"}));
    ASSERT_NE(view.sizeWarning(), nullptr);
    EXPECT_TRUE(view.sizeWarning()->text().startsWith("Narrow <b>Plug</b> und Medium ")) << view.sizeWarning()->text().toStdString();
}

TEST_F(WidgetStackInlineEditorTest, ChangingTheSizeReportsItAndTheWarningFollows) {
    WidgetStackInlineEditor& view = editor(stackOf(Size::single, {"clock", "medium"}, 1));
    EXPECT_EQ(view.sizeWarning(), nullptr);
    view.slotSizeSelector()->tile(Size::triple)->click();
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.last().slotSize, Size::triple);
    EXPECT_EQ(updates.last().widgetInstances, stackOf(Size::single, {"clock", "medium"}).widgetInstances);
    EXPECT_EQ(updates.last().primaryIndex, 1);
    ASSERT_NE(view.sizeWarning(), nullptr);
    EXPECT_EQ(view.sizeWarning()->text(), "Medium won't be shown at the Triple size.");
    // The chosen tile again: written once more.
    view.slotSizeSelector()->tile(Size::triple)->click();
    EXPECT_EQ(updates.size(), 2);
}

TEST_F(WidgetStackInlineEditorTest, TheSizeHighlightMovesOnTheSizesSpringWhateverTheAnimationSpeed) {
    const auto byTile = [](WidgetStackInlineEditor& e) { e.slotSizeSelector()->tile(Size::triple)->click(); };
    const auto elsewhere = [](WidgetStackInlineEditor& e) {
        WidgetStackConfig changed = e.config();
        changed.slotSize = Size::triple;
        e.showConfig(changed);
    };
    for (const auto& [name, change] : {std::pair{"its tile", +byTile}, std::pair{"another window", +elsewhere}}) {
        SCOPED_TRACE(name);
        Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
        WidgetStackInlineEditor& view = editor(stackOf(Size::single, {"clock"}));
        view.resize(420, 700);
        view.show();
        sim.processQtEvents();
        SlotSizeSelector* selector = view.slotSizeSelector();
        ASSERT_DOUBLE_EQ(selector->selectionAmount(Size::single), 1);
        ASSERT_DOUBLE_EQ(selector->selectionAmount(Size::triple), 0);
        change(view);
        sim.exec().advance(std::chrono::milliseconds(50));
        EXPECT_GT(selector->selectionAmount(Size::triple), 0);
        EXPECT_LT(selector->selectionAmount(Size::triple), 1);
        EXPECT_GT(selector->selectionAmount(Size::single), 0) << "the old highlight leaves on the same spring";
        EXPECT_DOUBLE_EQ(selector->selectionAmount(Size::double_), 0);
        sim.exec().advance(std::chrono::seconds(2));
        EXPECT_DOUBLE_EQ(selector->selectionAmount(Size::triple), 1);
        EXPECT_DOUBLE_EQ(selector->selectionAmount(Size::single), 0);
    }
}

TEST_F(WidgetStackInlineEditorTest, ARowHiddenOrShownAgainByANewSizeDimsAndBadgesOnTheSizesSpring) {
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    WidgetStackInlineEditor& view = editor(stackOf(Size::double_, {"clock", "medium"}));
    view.resize(420, 700);
    view.show();
    sim.processQtEvents();
    const auto medium = [&view] { return view.rows().at(1); };
    ASSERT_DOUBLE_EQ(medium()->headerOpacity(), 1);
    view.slotSizeSelector()->tile(Size::triple)->click();
    ASSERT_NE(medium()->hiddenBadge(), nullptr);
    sim.exec().advance(std::chrono::milliseconds(50));
    EXPECT_GT(medium()->headerOpacity(), 0.55);
    EXPECT_LT(medium()->headerOpacity(), 1);
    EXPECT_GT(medium()->badgeReveal(), 0);
    EXPECT_LT(medium()->badgeReveal(), 1);
    EXPECT_DOUBLE_EQ(view.rows().at(0)->headerOpacity(), 1) << "a widget that fits stays as it is";
    sim.exec().advance(std::chrono::seconds(2));
    EXPECT_NEAR(medium()->headerOpacity(), 0.55, 1e-9);
    EXPECT_DOUBLE_EQ(medium()->badgeReveal(), 1);
    // Back to a size it fits: brightened on the same spring.
    view.slotSizeSelector()->tile(Size::double_)->click();
    EXPECT_EQ(medium()->hiddenBadge(), nullptr);
    sim.exec().advance(std::chrono::milliseconds(50));
    EXPECT_GT(medium()->headerOpacity(), 0.55);
    EXPECT_LT(medium()->headerOpacity(), 1);
    sim.exec().advance(std::chrono::seconds(2));
    EXPECT_DOUBLE_EQ(medium()->headerOpacity(), 1);
    EXPECT_EQ(medium()->header()->graphicsEffect(), nullptr) << "at rest undimmed without the extra layer";
}

TEST_F(WidgetStackInlineEditorTest, RowButtonsFollowTheCountAndTheMainMark) {
    WidgetStackInlineEditor& one = editor(stackOf(Size::single, {"clock"}, 0));
    ASSERT_EQ(one.rows().size(), 1);
    EXPECT_EQ(one.rows().at(0)->upButton(), nullptr);
    EXPECT_EQ(one.rows().at(0)->starButton(), nullptr);
    EXPECT_NE(one.rows().at(0)->removeButton(), nullptr);

    WidgetStackInlineEditor& three = editor(stackOf(Size::single, {"clock", "battery", "trash"}, 9));
    const QList<WidgetStackWidgetRow*> rows = three.rows();
    EXPECT_FALSE(rows.at(0)->upButton()->isEnabled());
    EXPECT_TRUE(rows.at(0)->downButton()->isEnabled());
    EXPECT_FALSE(rows.at(2)->downButton()->isEnabled());
    EXPECT_EQ(rows.at(2)->starButton()->symbolName(), "star.fill");  // beyond the end: the last is main
    EXPECT_EQ(rows.at(1)->starButton()->symbolName(), "star");

    rows.at(2)->starButton()->click();  // the main widget's star takes the mark off
    EXPECT_EQ(updates.last().primaryIndex, std::nullopt);
    three.rows().at(0)->starButton()->click();
    EXPECT_EQ(updates.last().primaryIndex, 0);
    three.rows().at(0)->downButton()->click();
    EXPECT_EQ(updates.last().widgetInstances.at(1).typeId, "clock");
    EXPECT_EQ(updates.last().primaryIndex, 1);
    EXPECT_EQ(updates.size(), 3);
}

TEST_F(WidgetStackInlineEditorTest, RemovingFromItsOwnButtonReportsTheShorterStack) {
    WidgetStackInlineEditor& view = editor(stackOf(Size::single, {"clock", "battery", "trash"}, 2));
    view.toggleExpanded(view.config().widgetInstances.at(1), false);
    EXPECT_TRUE(view.expandedWidgetIds().contains("battery-id"));
    view.rows().at(1)->removeButton()->click();
    QApplication::processEvents();  // the old rows go after the click
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.last().widgetIds(), (QStringList{"clock", "trash"}));
    EXPECT_EQ(updates.last().primaryIndex, 1);
    EXPECT_FALSE(view.expandedWidgetIds().contains("battery-id"));
    EXPECT_EQ(view.rows().size(), 2);
}

TEST_F(WidgetStackInlineEditorTest, RowsStayAndMoveToTheirNewPlacesOnASpring) {
    struct Case {
        const char* name;
        double speed;
        void (*change)(WidgetStackInlineEditor&);
        const char* watched;  // a row that stays and moves
        bool animates;
    };
    const auto moveDown = [](WidgetStackInlineEditor& e) { e.rows().at(0)->downButton()->click(); };
    const auto remove = [](WidgetStackInlineEditor& e) { e.rows().at(0)->removeButton()->click(); };
    const auto expand = [](WidgetStackInlineEditor& e) { click(e.rows().at(0)->header()); };
    // Removed in another window: the host shows the shorter stack.
    const auto elsewhere = [](WidgetStackInlineEditor& e) {
        WidgetStackConfig shorter = e.config();
        shorter.widgetInstances.removeFirst();
        e.showConfig(shorter);
    };
    const Case cases[] = {
        {"moved by its button", 1, moveDown, "clock-id", true},
        {"moved, no animation", 4, moveDown, "clock-id", false},
        {"the row above removed", 1, remove, "battery-id", true},
        {"the row above removed, no animation", 4, remove, "battery-id", false},
        {"the row above opened", 1, expand, "battery-id", true},
        {"the row above opened, no animation", 4, expand, "battery-id", false},
        {"removed elsewhere, whatever the speed", 4, elsewhere, "battery-id", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), c.speed);
        WidgetStackInlineEditor& view = editor(stackOf(Size::triple, {"clock", "battery", "trash"}));
        view.resize(420, 700);
        view.show();
        sim.processQtEvents();
        corvalle::SettingsReorderableList* list = view.widgetList();
        const QPointer<QWidget> row = list->rowFor(c.watched);
        ASSERT_FALSE(row.isNull());
        const QList<WidgetStackWidgetRow*> before = view.rows();
        const int from = row->y();
        c.change(view);
        sim.processQtEvents();
        ASSERT_EQ(list->rowFor(c.watched), row.data()) << "the same row, carried";
        for (WidgetStackWidgetRow* kept : view.rows()) EXPECT_TRUE(before.contains(kept));
        const int to = list->restingTopOf(c.watched);
        EXPECT_NE(to, from);
        EXPECT_EQ(row->y() == to, !c.animates);
        sim.exec().advance(std::chrono::seconds(1));
        EXPECT_EQ(row->y(), to);
    }
}

TEST_F(WidgetStackInlineEditorTest, OpenedOptionsTheAddWidgetListAndTheSizeWarningComeAndGoFromTheTopEdge) {
    struct Case {
        const char* name;
        double speed;
        QWidget* (*appear)(WidgetStackInlineEditor&);
        void (*disappear)(WidgetStackInlineEditor&);
        bool animates;
    };
    const auto options = [](WidgetStackInlineEditor& e) -> QWidget* {
        e.toggleExpanded(e.config().widgetInstances.at(0), false);
        return e.rows().at(0)->options();
    };
    const auto closeOptions = [](WidgetStackInlineEditor& e) { click(e.rows().at(0)->header()); };
    const auto addList = [](WidgetStackInlineEditor& e) -> QWidget* {
        e.addWidgetButton()->click();
        return e.addWidgetList();
    };
    const auto closeAddList = [](WidgetStackInlineEditor& e) { e.addWidgetButton()->click(); };
    const auto warning = [](WidgetStackInlineEditor& e) -> QWidget* {
        e.setSlotSize(Size::triple);
        return e.sizeWarning() ? e.sizeWarning()->parentWidget() : nullptr;
    };
    const auto noWarning = [](WidgetStackInlineEditor& e) { e.slotSizeSelector()->tile(Size::double_)->click(); };
    const Case cases[] = {
        {"opened options", 1, options, closeOptions, true},
        {"opened options, no animation", 4, options, closeOptions, false},
        // These follow the editor's state on springs of their own, whatever the speed.
        {"the add-widget list", 4, addList, closeAddList, true},
        {"the size warning", 4, warning, noWarning, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), c.speed);
        WidgetStackInlineEditor& view = editor(stackOf(Size::double_, {"battery", "medium"}));
        view.resize(420, 900);
        view.show();
        sim.processQtEvents();
        const QPointer<QWidget> shown = c.appear(view);
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown->graphicsEffect() != nullptr, c.animates) << "drawn through a moving layer";
        EXPECT_EQ(EdgeMoveTransition::amount(shown) < 1, c.animates);
        sim.exec().advance(std::chrono::seconds(1));
        EXPECT_EQ(shown->graphicsEffect(), nullptr);
        EXPECT_TRUE(shown->isVisible());

        c.disappear(view);
        sim.processQtEvents();
        EXPECT_EQ(!shown.isNull(), c.animates) << "a leaving view stays until it has gone";
        if (!shown.isNull()) {
            EXPECT_TRUE(shown->isVisible());
            EXPECT_TRUE(EdgeMoveTransition::isLeaving(shown));
            EXPECT_TRUE(shown->testAttribute(Qt::WA_TransparentForMouseEvents)) << "and takes no clicks";
            sim.exec().advance(std::chrono::milliseconds(50));
            EXPECT_GT(EdgeMoveTransition::amount(shown), 0);
            EXPECT_LT(EdgeMoveTransition::amount(shown), 1);
        }
        sim.exec().advance(std::chrono::seconds(1));
        sim.processQtEvents();
        EXPECT_TRUE(shown.isNull());
    }
}

TEST_F(WidgetStackInlineEditorTest, AViewBackWhileItsPredecessorLeavesTakesItsPlaceAtOnce) {
    struct Case {
        const char* name;
        QWidget* (*shown)(WidgetStackInlineEditor&);
        void (*toggle)(WidgetStackInlineEditor&, bool on);
    };
    const Case cases[] = {
        {"the add-widget list", [](WidgetStackInlineEditor& e) { return e.addWidgetList(); },
         [](WidgetStackInlineEditor& e, bool) { e.addWidgetButton()->click(); }},
        {"the size warning",
         [](WidgetStackInlineEditor& e) -> QWidget* { return e.sizeWarning() ? e.sizeWarning()->parentWidget() : nullptr; },
         [](WidgetStackInlineEditor& e, bool on) { e.setSlotSize(on ? Size::triple : Size::double_); }},
        {"opened options", [](WidgetStackInlineEditor& e) { return e.rows().at(0)->options(); },
         [](WidgetStackInlineEditor& e, bool) { click(e.rows().at(0)->header()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 1.0);
        WidgetStackInlineEditor& view = editor(stackOf(Size::double_, {"battery", "medium"}));
        view.resize(420, 900);
        view.show();
        sim.processQtEvents();
        c.toggle(view, true);
        sim.exec().advance(std::chrono::seconds(1));
        const QPointer<QWidget> first = c.shown(view);
        ASSERT_FALSE(first.isNull());
        c.toggle(view, false);
        sim.exec().advance(std::chrono::milliseconds(30));
        ASSERT_FALSE(first.isNull()) << "leaving";
        c.toggle(view, true);
        sim.processQtEvents();
        EXPECT_TRUE(first.isNull()) << "no second copy beside the new one";
        ASSERT_NE(c.shown(view), nullptr);
        EXPECT_TRUE(c.shown(view)->isVisible());
    }
}

TEST_F(WidgetStackInlineEditorTest, WidgetsSharingAnInstanceIdEachKeepARowOfTheirOwn) {
    WidgetStackConfig stack = stackOf(Size::single, {"clock", "battery", "trash"});
    stack.widgetInstances[2].id = stack.widgetInstances[0].id;  // a stack edited by hand
    WidgetStackInlineEditor& view = editor(stack);
    view.resize(420, 700);
    view.show();
    sim.processQtEvents();
    QList<WidgetStackWidgetRow*> rows = view.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_NE(rows.at(0), rows.at(2));
    EXPECT_LT(rows.at(1)->y(), rows.at(2)->y());
    rows.at(1)->downButton()->click();
    sim.exec().advance(std::chrono::seconds(1));
    EXPECT_EQ(updates.last().widgetIds(), (QStringList{"clock", "trash", "battery"}));
    EXPECT_EQ(view.rows().size(), 3);
    EXPECT_LT(view.rows().at(1)->y(), view.rows().at(2)->y());
    EXPECT_EQ(view.rows().at(2)->fields().instance.typeId, "battery");
}

TEST_F(WidgetStackInlineEditorTest, AnOptionWriteKeepsTheOpenOptionsSoASliderBeingDraggedStays) {
    WidgetStackInlineEditor& view = editor(stackOf(Size::single, {"battery", "clock"}));
    view.resize(420, 700);
    view.show();
    sim.processQtEvents();
    view.toggleExpanded(view.config().widgetInstances.at(0), false);
    const QPointer<QWidget> options = view.rows().at(0)->options();
    ASSERT_FALSE(options.isNull());
    auto* card = options->findChild<corvalle::SettingsCGFloatSlider*>();
    ASSERT_NE(card, nullptr);
    const QPointer<QSlider> slider = card->slider();
    for (const int step : {1, 2}) {
        slider->setValue(slider->value() + step);
        sim.processQtEvents();
        ASSERT_EQ(updates.size(), step);
        EXPECT_NE(updates.last().widgetInstances.at(0).contentScale, 1.0);
        ASSERT_EQ(view.rows().at(0)->options(), options.data()) << step;
        ASSERT_FALSE(slider.isNull());
        EXPECT_TRUE(slider->isVisible());
    }
}

TEST_F(WidgetStackInlineEditorTest, TheNameFieldTrimsAndShowsTheAutomaticNameAsPlaceholder) {
    WidgetStackInlineEditor& view = editor(stackOf(Size::single, {"clock", "battery"}));
    QLineEdit* field = view.nameField()->field();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->placeholderText(), view.config().automaticName());
    field->insert("  ");
    EXPECT_EQ(updates.last().name, std::nullopt);
    field->insert("Desk ");
    EXPECT_EQ(updates.last().name, "Desk");
    EXPECT_EQ(field->text(), "  Desk ");  // the user's typing stays as typed
}

TEST_F(WidgetStackInlineEditorTest, AWidgetWithoutDefinitionShowsItsTypeIdAndAQuestionMark) {
    WidgetStackInlineEditor& view = editor(stackOf(Size::single, {"gone.plugin", "clock"}));
    EXPECT_EQ(view.rows().at(0)->fields().name, "gone.plugin");
    EXPECT_EQ(view.rows().at(0)->fields().symbol, "questionmark");
    EXPECT_EQ(view.rows().at(0)->nameLabel()->textFormat(), Qt::PlainText);
    view.rows().at(0)->downButton()->click();
    EXPECT_EQ(updates.last().widgetIds(), (QStringList{"clock", "gone.plugin"}));
}

TEST_F(WidgetStackInlineEditorTest, AnEmptyStackShowsTheEmptyStateAndDeleteIsOfferedOnlyWithAHandler) {
    WidgetStackInlineEditor& empty = editor(stackOf(Size::single, {}));
    EXPECT_NE(empty.emptyState(), nullptr);
    EXPECT_TRUE(empty.rows().isEmpty());
    EXPECT_EQ(empty.deleteButton(), nullptr);
    EXPECT_EQ(empty.sizeWarning(), nullptr);

    WidgetStackInlineEditor& deletable = editor(stackOf(Size::single, {"clock"}), true);
    ASSERT_NE(deletable.deleteButton(), nullptr);
    deletable.deleteButton()->click();
    EXPECT_EQ(deletes, 1);
    EXPECT_TRUE(updates.isEmpty());
}

TEST_F(WidgetStackInlineEditorTest, ExpandingAWidgetOpensItsOptionsWithoutReportingAChange) {
    WidgetStackInlineEditor& view = editor(stackOf(Size::single, {"battery", "controlPanelActions"}));
    click(view.rows().at(1)->header());
    EXPECT_TRUE(updates.isEmpty());
    ASSERT_NE(view.rows().at(1)->options(), nullptr);
    EXPECT_EQ(view.rows().at(0)->options(), nullptr);
    EXPECT_FALSE(view.rows().at(1)->options()->findChildren<QWidget*>().isEmpty());  // the quick actions editor
    click(view.rows().at(1)->header());
    EXPECT_EQ(view.rows().at(1)->options(), nullptr);
}

TEST_F(WidgetStackInlineEditorTest, EachTypeOpensItsOwnOptionsAboveTheContentScale) {
    WidgetStackInlineEditor& view = editor(stackOf(Size::single, {"trash", "battery"}));
    view.toggleExpanded(view.config().widgetInstances.at(0), false);
    view.toggleExpanded(view.config().widgetInstances.at(1), false);
    QApplication::processEvents();
    ASSERT_NE(view.rows().at(0)->options(), nullptr);
    EXPECT_NE(view.rows().at(0)->options()->findChild<TrashWidgetOptions*>(), nullptr);
    EXPECT_NE(view.rows().at(0)->options()->findChild<WidgetContentScaleSlider*>(), nullptr);
    QWidget* battery = view.rows().at(1)->options();
    ASSERT_NE(battery, nullptr);
    EXPECT_EQ(battery->findChild<TrashWidgetOptions*>(), nullptr);
    auto* slider = battery->findChild<WidgetContentScaleSlider*>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(battery->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);  // the slider alone
}

TEST(SlotSizeSelectorTest, BarsGrowWithTheSpanInOneBoxAndTooltipsNameTheSpan) {
    platform::test::SimScope sim;
    EXPECT_EQ(SlotSizeSelector::spanBar(1), QRectF(13, 4, 14, 14));
    EXPECT_EQ(SlotSizeSelector::spanBar(2), QRectF(7, 4, 26, 14));
    EXPECT_EQ(SlotSizeSelector::spanBar(3), QRectF(1, 4, 38, 14));
    Size stored = Size::double_;
    SlotSizeSelector selector({[&stored] { return stored; }, [&stored](const Size& size) { stored = size; }});
    EXPECT_EQ(selector.tile(Size::single)->toolTip(), "Stack spans 1 dock slot(s)");
    EXPECT_EQ(selector.tile(Size::triple)->toolTip(), "Stack spans 3 dock slot(s)");
    EXPECT_EQ(selector.tile(Size::double_)->accessibleName(), "Double");
    selector.tile(Size::single)->click();
    EXPECT_EQ(stored, Size::single);
}

}  // namespace
}  // namespace settingsstacks_test
