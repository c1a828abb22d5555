#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/background/BackgroundImageSettingsRows.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <limits>

#include <gtest/gtest.h>

using namespace varomint;
using Rows = BackgroundImageSettingsRows;

namespace {

class BackgroundImageSettingsRowsTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    std::optional<QString> path;
    double opacity = 0.5;
    double scale = 1;
    std::unique_ptr<Rows> rows = make({std::nullopt, QStringLiteral("opacityRow"), QStringLiteral("scaleRow")});

    std::unique_ptr<Rows> make(Rows::RowIds ids) {
        auto made = std::make_unique<Rows>(
            Rows::Texts{QStringLiteral("Dock Image"), QStringLiteral("No image"), QStringLiteral("Pick a picture")},
            Binding<std::optional<QString>>{[this] { return path; }, [this](const auto& v) { path = v; }},
            Binding<double>{[this] { return opacity; }, [this](double v) { opacity = v; }},
            Binding<double>{[this] { return scale; }, [this](double v) { scale = v; }}, ids);
        made->show();
        return made;
    }
    QPushButton* chooseButton() const {
        for (QPushButton* b : rows->imageRow()->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Choose...")) return b;
        return nullptr;
    }
    bool shown(const QWidget* w) const { return w->isVisibleTo(rows.get()); }
};

TEST_F(BackgroundImageSettingsRowsTest, OneRowWithoutImageThreeWithOne) {
    EXPECT_EQ(rows->imageRow()->title(), QStringLiteral("Dock Image"));
    EXPECT_EQ(rows->imageRow()->description(), QStringLiteral("No image"));
    ASSERT_NE(chooseButton(), nullptr);
    EXPECT_TRUE(chooseButton()->isEnabled());
    EXPECT_FALSE(shown(rows->trashButton()));
    EXPECT_FALSE(shown(rows->opacityRow()));
    EXPECT_FALSE(shown(rows->scaleRow()));

    path = QString();  // an empty text counts as set
    rows->refresh();
    EXPECT_EQ(rows->imageRow()->description(), QStringLiteral("Custom image set"));
    EXPECT_TRUE(shown(rows->trashButton()));
    EXPECT_EQ(rows->opacityRow()->title(), QStringLiteral("Image Opacity"));
    EXPECT_EQ(rows->scaleRow()->title(), QStringLiteral("Image Scale"));
    EXPECT_FALSE(rows->opacityRow()->description());
    EXPECT_TRUE(shown(rows->opacityRow()));
    EXPECT_TRUE(shown(rows->scaleRow()));

    opacity = 0.2;
    scale = 1.7;
    rows->trashButton()->click();
    EXPECT_FALSE(path);
    EXPECT_FALSE(shown(rows->opacityRow()));
    EXPECT_EQ(opacity, 0.2);  // the values stay as they were
    EXPECT_EQ(scale, 1.7);
}

TEST_F(BackgroundImageSettingsRowsTest, SlidersWriteTheirRangesAndLabelsShowWholePercent) {
    path = QStringLiteral("/pictures/a.png");
    rows->refresh();
    QSlider* o = rows->opacitySlider();
    o->setValue(o->minimum());
    EXPECT_NEAR(opacity, 0.05, 1e-12);
    EXPECT_EQ(rows->opacityLabel()->text(), QStringLiteral("5%"));
    o->setValue(o->maximum());
    EXPECT_NEAR(opacity, 1, 1e-12);
    o->setValue(o->value() - 1);
    EXPECT_NEAR(opacity, 0.95, 1e-12);  // steps of 0.05
    QSlider* s = rows->scaleSlider();
    s->setValue(s->maximum());
    EXPECT_EQ(scale, 3);
    EXPECT_EQ(rows->scaleLabel()->text(), QStringLiteral("300%"));
    s->setValue(s->minimum());
    EXPECT_EQ(scale, 0.25);
    EXPECT_EQ(rows->opacitySlider()->width(), 120);
    EXPECT_EQ(rows->scaleLabel()->width(), 36);

    EXPECT_EQ(Rows::percentText(1.234), QStringLiteral("123%"));  // truncated
    EXPECT_EQ(Rows::percentText(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("\u2014"));
    EXPECT_EQ(Rows::percentText(std::numeric_limits<double>::infinity()), QStringLiteral("\u2014"));
}

TEST_F(BackgroundImageSettingsRowsTest, RowIdsMarkSearchTargetsAndBadges) {
    using namespace corvalle::settings_search;
    EXPECT_EQ(searchTargetId(*rows->opacityRow()), QStringLiteral("opacityRow"));
    EXPECT_EQ(newBadgeId(*rows->opacityRow()), QStringLiteral("opacityRow"));
    EXPECT_EQ(searchTargetId(*rows->scaleRow()), QStringLiteral("scaleRow"));
    EXPECT_TRUE(searchTargetId(*rows->imageRow()).isEmpty());
    EXPECT_TRUE(newBadgeId(*rows->imageRow()).isEmpty());
}

TEST_F(BackgroundImageSettingsRowsTest, PickerReplacesThePathOnlyOnOK) {
    path = QStringLiteral("/pictures/old.png");
    rows->refresh();
    sim.modal().cancelOpenPanel();
    chooseButton()->click();
    EXPECT_EQ(path, QStringLiteral("/pictures/old.png"));
    sim.modal().answerOpenPanel({});  // OK without a file
    rows->chooseImage();
    EXPECT_EQ(path, QStringLiteral("/pictures/old.png"));
    sim.modal().answerOpenPanel({QStringLiteral("/pictures/new.png")});
    rows->chooseImage();
    EXPECT_EQ(path, QStringLiteral("/pictures/new.png"));

    const auto entries = sim.journal().entries(QStringLiteral("modal.openPanel"));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].fields.value(QStringLiteral("message")).toString(), QStringLiteral("Pick a picture"));
    EXPECT_EQ(entries[0].fields.value(QStringLiteral("prompt")).toString(), QStringLiteral("Select"));
}

}  // namespace
