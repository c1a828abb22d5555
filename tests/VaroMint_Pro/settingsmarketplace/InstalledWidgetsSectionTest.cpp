#include "FakeMarketplaceOperations.h"

#include "Corvalle/controls/SettingsEmptyState.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settingspages/marketplace/InstalledWidgetText.h"
#include "VaroMint_Pro/settingspages/marketplace/InstalledWidgetsSection.h"
#include "fixtures/TestPictures.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>

namespace settingsmarketplace_test {
namespace {

using varomint::InstalledWidgetsSection;
namespace K = varomint::SettingsKeys;

InstalledWidgetInfo info(const QString& id, bool marketplace, bool loaded, qint64 size) {
    return {.id = id,
            .name = id.toUpper(),
            .iconSymbol = QStringLiteral("puzzlepiece.extension"),
            .bundleURL = QUrl::fromLocalFile(QStringLiteral("/widgets/") + id + QStringLiteral(".bundle")),
            .bundleSize = size,
            .isMarketplace = marketplace,
            .isLoaded = loaded};
}

class InstalledWidgetsSectionTest : public ::testing::Test {
protected:
    ~InstalledWidgetsSectionTest() override { qt.setAppearance({}); }

    void settle(int frames = 5) {
        for (int i = 0; i < frames; ++i) {
            sim.exec().advance(std::chrono::milliseconds(20));
            sim.processQtEvents();
        }
    }
    void open() {
        section = std::make_unique<InstalledWidgetsSection>(operations);
        section->resize(640, 400);
        section->show();
        settle();
    }
    bool showsEmptyState() const {
        auto* empty = section->findChild<corvalle::SettingsEmptyState*>();
        return empty && empty->isVisibleTo(section.get());
    }
    corvalle::SettingsGlyphButton* iconButton(const QString& id, const char* name) const {
        QWidget* row = section->rowOf(id);
        return row ? row->findChild<corvalle::SettingsGlyphButton*>(name) : nullptr;
    }
    void setSpeed(double speed) {
        ASSERT_TRUE(varomint::Defaults::standard().set(K::globalAnimationSpeed(), speed));
    }
    void save(const QString& name) {
        varomint::test::keepPicture(*section, name);
    }

    platform::test::SimScope sim;
    platform::QtApplication qt;
    std::shared_ptr<FakeMarketplaceOperations> operations = std::make_shared<FakeMarketplaceOperations>();
    std::unique_ptr<InstalledWidgetsSection> section;
};

TEST(InstalledWidgetTextTest, TheDescriptionJoinsSourceLoadStatusAndDecimalSize) {
    const struct {
        InstalledWidgetInfo info;
        const char* text;
    } cases[] = {
        {info("a", true, true, 1'234'567), "Marketplace \u00b7 Loaded \u00b7 1.2 MB"},
        {info("b", false, false, 52'300), "Local \u00b7 Not Loaded \u00b7 52 kB"},
        {info("c", false, true, 812), "Local \u00b7 Loaded \u00b7 812 bytes"},
    };
    platform::test::SimScope sim;
    for (const auto& c : cases)
        EXPECT_EQ(varomint::installedWidgetDescription(c.info), QString::fromUtf8(c.text)) << c.info.id.toStdString();
}

TEST_F(InstalledWidgetsSectionTest, AnEmptyFolderShowsTheEmptyStateAndOpenFolderMakesAndOpensIt) {
    open();
    EXPECT_TRUE(showsEmptyState());
    EXPECT_EQ(corvalle::settings_search::searchTargetIds(*section), QSet<QString>{"widgets.installed"});
    save("installed-empty-light");
    auto* open = section->findChild<corvalle::SettingsSecondaryButton*>("openWidgetsFolder");
    ASSERT_NE(open, nullptr);
    open->click();
    settle();
    EXPECT_EQ(operations->folderCreations, 1);
    const auto opened = sim.journal().entries("workspace.openURL");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(*opened.front().fields.value("url").toString(), QUrl::fromLocalFile(operations->directory).toString());
}

TEST_F(InstalledWidgetsSectionTest, TheListIsReadOnAppearanceAndOnEveryGenerationChangeAfterIt) {
    operations->folder = {info("a", true, true, 2000)};
    open();
    EXPECT_EQ(operations->loadCount, 1) << "the initial generation is no change";
    ASSERT_NE(section->rowOf("a"), nullptr);
    EXPECT_FALSE(showsEmptyState());

    // A bundle placed by hand shows only at the next refresh.
    operations->folder.append(info("local", false, true, 900));
    settle();
    EXPECT_EQ(section->rowOf("local"), nullptr);
    ASSERT_TRUE(varomint::Defaults::standard().set(K::marketplaceWidgetGeneration(), 7));
    settle();
    EXPECT_EQ(operations->loadCount, 2);
    ASSERT_NE(section->rowOf("local"), nullptr);
    EXPECT_EQ(qobject_cast<corvalle::SettingsRow*>(section->rowOf("local"))->description(),
              QString::fromUtf8("Local \u00b7 Loaded \u00b7 900 bytes"));
    save("installed-list-light");
}

TEST_F(InstalledWidgetsSectionTest, RevealSelectsTheBundleInTheFileManager) {
    operations->folder = {info("a", true, false, 10)};
    open();
    corvalle::SettingsGlyphButton* reveal = iconButton("a", "revealWidget");
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->toolTip(), "Show in Finder");
    reveal->click();
    settle();
    const auto revealed = sim.journal().entries("workspace.revealFiles");
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(*revealed.front().fields.value("url").toString(), QUrl::fromLocalFile("/widgets/a.bundle").toString());
}

TEST_F(InstalledWidgetsSectionTest, RemovingLeavesTheListOnTheSpringOrAtOnceAtTopSpeed) {
    const struct {
        double speed;
        bool animates;
    } cases[] = {{1.0, true}, {4.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        setSpeed(c.speed);
        operations->folder = {info("a", true, true, 10), info("b", false, true, 10)};
        operations->removed.clear();
        open();
        const int loadsBefore = operations->loadCount;
        corvalle::SettingsGlyphButton* trash = iconButton("a", "removeWidget");
        ASSERT_NE(trash, nullptr);
        EXPECT_EQ(trash->toolTip(), "Remove Widget");
        trash->click();
        EXPECT_EQ(operations->removed, QStringList{"a"});
        EXPECT_EQ(section->rowOf("a"), nullptr);
        EXPECT_EQ(section->installedWidgets().size(), 1);
        EXPECT_EQ(section->leavingRowCount(), c.animates ? 1 : 0);
        settle(40);
        EXPECT_EQ(section->leavingRowCount(), 0);
        // The removal's own reload, then the one its generation change sets off.
        EXPECT_EQ(operations->loadCount, loadsBefore + 2);
        EXPECT_NE(section->rowOf("b"), nullptr);
        section.reset();
    }
}

TEST_F(InstalledWidgetsSectionTest, DrawnInTheDarkAppearance) {
    qt.setAppearance(QString(platform::kNSAppearanceNameDarkAqua));
    operations->folder = {info("clock.plus", true, true, 1'234'567), info("local.meter", false, false, 52'300)};
    open();
    save("installed-list-dark");
    const QImage picture = section->grab().toImage();
    EXPECT_LT(picture.pixelColor(4, picture.height() - 4).lightnessF(), 0.5);
}

}  // namespace
}  // namespace settingsmarketplace_test
