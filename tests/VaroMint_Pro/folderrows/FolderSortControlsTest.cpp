#include "FolderRowsTestSupport.h"

#include "VaroMint_Pro/folders/FolderSortControls.h"
#include "VaroMint_Pro/folders/SymbolAccessory.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "Platform/sim/SimLocalizer.h"
#include "support/PointerEvents.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

using namespace folderrowstest;
using varomint::FolderSortDirection;
using varomint::FolderSortHamburger;
using varomint::FolderSortOptionsRow;
using varomint::FolderSortOrder;
namespace SettingsKeys = varomint::SettingsKeys;

class FolderSortControlsTest : public ::testing::Test {
protected:
    std::unique_ptr<FolderSortOptionsRow> options(FolderSortOrder order, FolderSortDirection direction) {
        return std::make_unique<FolderSortOptionsRow>(
            order, direction, [this](FolderSortOrder o) { selected.append(o); }, [this] { ++cycles; });
    }

    platform::test::SimScope sim;
    QList<FolderSortOrder> selected;
    int cycles = 0;
};

TEST_F(FolderSortControlsTest, TheDirectionButtonShowsTheDirectionsSymbolLookAndTooltip) {
    const struct {
        FolderSortDirection direction;
        const char* symbol;
        bool active;
        const char* tooltip;
    } cases[] = {
        {FolderSortDirection::ascending, "arrow.up", true, "Ascending"},
        {FolderSortDirection::descending, "arrow.down", true, "Descending"},
        {FolderSortDirection::none, "minus", false, "No sorting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto row = options(FolderSortOrder::name, c.direction);
        varomint::WidgetIconButton& button = row->directionButton();
        EXPECT_EQ(button.systemName(), c.symbol);
        EXPECT_EQ(button.isActive(), c.active);
        EXPECT_EQ(button.toolTip(), c.tooltip);
        EXPECT_EQ(button.buttonSize(), varomint::WidgetIconButton::Size::small);
        EXPECT_TRUE(button.isEnabled());
    }
}

TEST_F(FolderSortControlsTest, OneRowPerOrderAndOnlyTheCurrentOneCheckedWhileSorted) {
    for (const FolderSortDirection direction :
         {FolderSortDirection::ascending, FolderSortDirection::descending, FolderSortDirection::none}) {
        for (const FolderSortOrder order : FolderSortOptionsRow::allOrders()) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(order)).arg(int(direction)).toStdString());
            const auto row = options(order, direction);
            ASSERT_EQ(titles(row->orderRows()), (QStringList{"Date Modified", "Name", "Size", "Kind"}));
            EXPECT_EQ(symbols(row->orderRows()), (QStringList{"calendar", "textformat.abc", "scalemass", "doc"}));
            for (int i = 0; i < row->orderRows().size(); ++i) {
                const bool checked = FolderSortOptionsRow::checkmark(*row->orderRows()[i]) != nullptr;
                EXPECT_EQ(checked, FolderSortOptionsRow::allOrders()[i] == order && direction != FolderSortDirection::none)
                    << "row " << i;
            }
        }
    }
}

TEST_F(FolderSortControlsTest, ClicksReportTheRowsOrderAndTheDirectionButtonWithoutChangingTheView) {
    const auto row = options(FolderSortOrder::size, FolderSortDirection::ascending);
    row->resize(row->sizeHint().expandedTo(QSize(240, 0)));
    for (varomint::DrawerActionRow* order : row->orderRows()) {
        order->resize(220, order->sizeHint().height());
        pointer::click(*order);
    }
    EXPECT_EQ(selected, FolderSortOptionsRow::allOrders()) << "the current order's row reports too";
    pointer::click(*row->orderRows()[2]);
    EXPECT_EQ(selected.last(), FolderSortOrder::size);

    row->directionButton().click();
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(row->directionButton().systemName(), "arrow.up") << "the list rebuilds the section";
    EXPECT_EQ(row->sortDirection(), FolderSortDirection::ascending);
}

TEST_F(FolderSortControlsTest, TheCheckmarkTakesTheCustomAccentColourElseTheSystemOne) {
    const auto checkColour = [&] {
        const auto row = options(FolderSortOrder::kind, FolderSortDirection::descending);
        const auto* mark =
            dynamic_cast<varomint::SymbolAccessory*>(FolderSortOptionsRow::checkmark(*row->orderRows()[3]));
        EXPECT_TRUE(mark);
        EXPECT_EQ(mark ? mark->symbolName() : QString(), "checkmark");
        return mark ? mark->color() : QColor();
    };
    EXPECT_EQ(checkColour(), QApplication::palette().color(QPalette::Highlight));
    varomint::Defaults::standard().set(SettingsKeys::customAccentColor(),
                                       std::optional<varomint::CodableColor>(varomint::CodableColor{0.2, 0.6, 0.4}));
    EXPECT_EQ(checkColour(), QColor::fromRgbF(0.2f, 0.6f, 0.4f));
}

TEST_F(FolderSortControlsTest, TheHeaderIsUpperCaseWhateverTheTranslationsCase) {
    EXPECT_EQ(static_cast<QLabel*>(options(FolderSortOrder::name, FolderSortDirection::none)->headerLabel())->text(),
              "SORT BY");
    sim.localizer().setTranslation(QStringLiteral("Sort By"), QStringLiteral("Trier par"),
                                   QStringLiteral("Sort options header"));
    sim.localizer().setPreferredLanguages({QStringLiteral("fr")});
    EXPECT_EQ(static_cast<QLabel*>(options(FolderSortOrder::name, FolderSortDirection::none)->headerLabel())->text(),
              "TRIER PAR");
}

TEST_F(FolderSortControlsTest, TheOptionsButtonFlipsTheListsStateWithTheSpringAtTheAnimationSpeed) {
    const struct {
        double speed;
        std::optional<double> response;
    } cases[] = {// Below 1 the speed runs the spring as built, as every animation does.
                 {1.0, 0.28}, {2.0, 0.14}, {3.0, 0.28 / 3}, {0.5, 0.28}, {3.99, std::nullopt}, {4.0, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        varomint::Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), c.speed);
        bool expanded = false;
        QList<std::optional<varomint::SpringCurve>> animations;
        FolderSortHamburger hamburger({.get = [&] { return expanded; },
                                       .set =
                                           [&](bool value, std::optional<varomint::SpringCurve> animation) {
                                               expanded = value;
                                               animations.append(animation);
                                           }},
                                      QStringLiteral("calendar"), QStringLiteral("Date Modified, Descending"));
        EXPECT_FALSE(hamburger.button().isActive());
        EXPECT_EQ(hamburger.button().systemName(), "calendar");
        EXPECT_EQ(hamburger.button().toolTip(), "Date Modified, Descending");
        EXPECT_EQ(hamburger.button().buttonSize(), varomint::WidgetIconButton::Size::medium);

        hamburger.button().click();
        EXPECT_TRUE(expanded);
        EXPECT_TRUE(hamburger.button().isActive()) << "active while the options are open";
        hamburger.button().click();
        EXPECT_FALSE(expanded);
        EXPECT_FALSE(hamburger.button().isActive());
        ASSERT_EQ(animations.size(), 2);
        for (const auto& animation : animations) {
            ASSERT_EQ(animation.has_value(), c.response.has_value());
            if (!animation) continue;
            EXPECT_NEAR(animation->response(), *c.response, 1e-6);
            EXPECT_DOUBLE_EQ(animation->dampingFraction(), 0.82);
        }
    }
}

}  // namespace
