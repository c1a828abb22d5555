#include "WidgetOptionsFixture.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SliderValueText.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSlider>
#include <QVBoxLayout>

namespace settingswidgetoptions_test {
namespace {

using varomint::CustomIconPickerRow;
namespace K = varomint::SettingsKeys;

class CustomIconPickerRowTest : public WidgetOptionsTest {
protected:
    // A real image in the custom icon folder.
    QString image(const QString& name) {
        const QString folder = varomint::CustomIconManager::customIconsDirectory();
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    std::unique_ptr<CustomIconPickerRow> row(std::optional<QString> path, bool slider = true) {
        std::optional<CustomIconPickerRow::ScaleSlider> scale;
        if (slider)
            scale = CustomIconPickerRow::ScaleSlider{QStringLiteral("Adjust this custom image inside its dock icon slot"),
                                                     QStringLiteral("dock.customIconScale")};
        return std::make_unique<CustomIconPickerRow>(
            QStringLiteral("Custom Icon"), QStringLiteral("Use an image of your own"), std::move(path), scale,
            [this](const QString& chosen) { chosenPaths.append(chosen); }, [this] { ++resets; });
    }
    QMap<QString, double> scales() const { return varomint::Defaults::standard().get(K::customIconScales()); }

    QStringList chosenPaths;
    int resets = 0;
};

TEST_F(CustomIconPickerRowTest, TheDescriptionButtonsAndSliderFollowTheConfiguredFile) {
    const QString present = image(QStringLiteral("present.png"));
    const QString missing = QDir(varomint::CustomIconManager::customIconsDirectory()).filePath("gone.png");
    const struct {
        std::optional<QString> path;
        bool slider;
        std::optional<QString> description;
        bool reset;
        bool showsSlider;
    } cases[] = {
        {std::nullopt, true, QStringLiteral("Use an image of your own"), false, false},
        {present, true, QStringLiteral("Custom icon set"), true, true},
        {present, false, QStringLiteral("Custom icon set"), true, false},
        {missing, true, QStringLiteral("Custom icon file missing. Choose a new image or reset it."), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.value_or("none").toStdString());
        const auto view = row(c.path, c.slider);
        EXPECT_EQ(view->description(), c.description);
        EXPECT_EQ(!view->resetButton()->isHidden(), c.reset);
        EXPECT_FALSE(view->chooseButton()->isHidden());
        EXPECT_EQ(view->scaleSlider() != nullptr, c.showsSlider);
    }
    // No unset description: no description line at all.
    CustomIconPickerRow bare(QStringLiteral("Empty Icon"), std::nullopt, std::nullopt, {}, {});
    EXPECT_EQ(bare.description(), std::nullopt);
}

TEST_F(CustomIconPickerRowTest, TheSliderStartsAtOneStoresOnlyScalesAwayFromOneAndIsSharedByPath) {
    const QString path = image(QStringLiteral("scaled.png"));
    const auto first = row(path);
    const auto second = row(path);
    ASSERT_NE(first->scaleSlider(), nullptr);
    QSlider* slider = first->scaleSlider()->slider();
    EXPECT_EQ(corvalle::settings_search::searchTargetId(*first->scaleSlider()), "dock.customIconScale");
    EXPECT_EQ(corvalle::settings_search::newBadgeId(*first->scaleSlider()), "dock.customIconScale");
    EXPECT_EQ(slider->maximum() - slider->minimum(), 20) << "0.5 to 1.5 in steps of 0.05";
    EXPECT_EQ(slider->value(), slider->minimum() + 10) << "no entry reads as 1.0";
    EXPECT_EQ(first->scaleSlider()->valueText()->text(), QString::fromUtf8("1.00×"));

    slider->setValue(slider->minimum() + 14);
    EXPECT_NEAR(scales().value(path), 1.2, 1e-9);
    settle();  // the other row hears the setting on the main queue
    EXPECT_EQ(second->scaleSlider()->slider()->value(), slider->value()) << "one scale per path";
    EXPECT_EQ(first->scaleSlider()->valueText()->text(), QString::fromUtf8("1.20×"));
    slider->setValue(slider->minimum() + 10);
    EXPECT_FALSE(scales().contains(path)) << "1.0 is stored as no entry";
}

TEST_F(CustomIconPickerRowTest, ChooseHandsOnTheCopyResetOnlyAsksAndACancelCallsNeither) {
    const QString path = image(QStringLiteral("kept.png"));
    const QString source = QDir(sim.sandbox()).filePath(QStringLiteral("mine.png"));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(source));
    const auto view = row(path);

    sim.modal().cancelOpenPanel();
    view->chooseButton()->click();
    settle();
    EXPECT_TRUE(chosenPaths.isEmpty());
    EXPECT_EQ(resets, 0);

    sim.modal().answerOpenPanel({source});
    view->chooseButton()->click();
    settle();
    ASSERT_EQ(chosenPaths.size(), 1);
    EXPECT_NE(chosenPaths.first(), source) << "the copy's path";
    EXPECT_TRUE(varomint::CustomIconManager::isInsideCustomIconsDirectory(chosenPaths.first()));
    EXPECT_TRUE(chosenPaths.first().endsWith(".png"));

    varomint::CustomIconManager::setScale(path, 0.75);
    view->resetButton()->click();
    view->resetButton()->click();
    EXPECT_EQ(resets, 2);
    EXPECT_TRUE(QFile::exists(path)) << "the row deletes no file";
    EXPECT_TRUE(scales().contains(path)) << "nor the scale";

    // The owner saves a new path: the row follows it.
    view->setConfiguredIconPath(std::nullopt);
    EXPECT_TRUE(view->resetButton()->isHidden());
    EXPECT_EQ(view->scaleSlider(), nullptr);
    view->setConfiguredIconPath(chosenPaths.first());
    EXPECT_EQ(view->description(), "Custom icon set");
    ASSERT_NE(view->scaleSlider(), nullptr);
}

TEST_F(CustomIconPickerRowTest, TheRowIsDrawnInBothSchemes) {
    const QString present = image(QStringLiteral("drawn.png"));
    for (const bool dark : {false, true}) {
        QWidget view;
        view.setAttribute(Qt::WA_DontShowOnScreen);
        auto* layout = new QVBoxLayout(&view);
        layout->addWidget(row(present).release());
        layout->addWidget(row(QDir(varomint::CustomIconManager::customIconsDirectory()).filePath("gone.png")).release());
        layout->addWidget(row(std::nullopt).release());
        const QImage image = picture(view, dark, QStringLiteral("custom-icon-rows"));
        EXPECT_EQ(meanLightness(image) < 0.5, dark);
    }
}

}  // namespace
}  // namespace settingswidgetoptions_test
