#include "FakeMarketplaceOperations.h"

#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSegmentedControl.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/marketplace/FooterSymbolButton.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceSettingsSection.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceSettingsState.h"
#include "VaroMint_Pro/settingspages/marketplace/ProminentSmallButton.h"
#include "fixtures/TestPictures.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <chrono>

namespace settingsmarketplace_test {
namespace {

using varomint::MarketplaceSettingsSection;
using varomint::ProminentSmallButton;
namespace K = varomint::SettingsKeys;

class MarketplaceSettingsSectionTest : public ::testing::Test {
protected:
    ~MarketplaceSettingsSectionTest() override { qt.setAppearance({}); }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            sim.exec().advance(std::chrono::milliseconds(20));
            sim.processQtEvents();
        }
    }
    void open() {
        section = std::make_unique<MarketplaceSettingsSection>(operations);
        section->resize(640, 480);
        section->show();
        settle();
    }
    QWidget* block(const char* name) const { return section->contentArea()->findChild<QWidget*>(name); }
    bool shows(const char* name) const {
        QWidget* w = block(name);
        return w && w->isVisibleTo(section.get());
    }
    corvalle::SettingsRow* row(const QString& id) const {
        for (auto* r : section->contentArea()->findChildren<corvalle::SettingsRow*>())
            if (r->property("marketplaceEntryId").toString() == id && r->isVisibleTo(section.get())) return r;
        return nullptr;
    }
    QString controlText(const QString& id) const {
        corvalle::SettingsRow* r = row(id);
        if (!r) return "no row";
        if (auto* button = qobject_cast<ProminentSmallButton*>(r->control()))
            return button->isBusy() ? "busy" : button->text();
        if (auto* label = qobject_cast<QLabel*>(r->control())) return label->text();
        return "symbol";
    }
    ProminentSmallButton* button(const QString& id) const {
        corvalle::SettingsRow* r = row(id);
        return r ? qobject_cast<ProminentSmallButton*>(r->control()) : nullptr;
    }
    void save(const QString& name) {
        varomint::test::keepPicture(*section, name);
    }

    platform::test::SimScope sim;
    platform::QtApplication qt;
    std::shared_ptr<FakeMarketplaceOperations> operations = std::make_shared<FakeMarketplaceOperations>();
    std::unique_ptr<MarketplaceSettingsSection> section;
};

TEST_F(MarketplaceSettingsSectionTest, TheNoteAndFilterAreSearchTargetsAndEveryAppearanceFetchesAfresh) {
    open();
    QStringList ids;
    for (QWidget* w : section->findChildren<QWidget*>())
        if (const QString id = corvalle::settings_search::searchTargetId(*w); !id.isEmpty()) ids.append(id);
    EXPECT_EQ(ids, (QStringList{"widgets.marketplace", "widgets.marketplaceFilter"}));
    EXPECT_EQ(operations->fetchCount, 1);
    EXPECT_TRUE(shows("marketplaceLoading"));
    EXPECT_FALSE(section->refreshButton()->isEnabled());

    // Hidden, the appearance fetch is given up; shown again, another one starts.
    section->hide();
    settle();
    section->show();
    settle();
    EXPECT_EQ(operations->fetchCount, 2);
    operations->pendingFetches.erase(operations->pendingFetches.begin());
    operations->answerFetch({entry("a")});
    settle();
    EXPECT_TRUE(shows("marketplaceList"));
    EXPECT_TRUE(section->refreshButton()->isEnabled());
}

TEST_F(MarketplaceSettingsSectionTest, GetShowsProgressPerRowAndTheCheckMarkOnceTheHashIsRecorded) {
    open();
    MarketplaceWidgetEntry newer = entry("newer");
    newer.requiresFeatureLevel = 3;
    operations->answerFetch({entry("a"), entry("b"), newer});
    settle();
    EXPECT_EQ(controlText("a"), "Get");
    EXPECT_EQ(controlText("newer"), "Requires app update");
    save("marketplace-list-light");

    button("a")->click();
    settle();
    button("b")->click();
    settle();
    EXPECT_EQ(controlText("a"), "busy");
    EXPECT_EQ(controlText("b"), "busy");
    EXPECT_FALSE(button("a")->isEnabled());
    EXPECT_EQ(operations->installed, (QStringList{"a", "b"}));
    save("marketplace-installing-light");

    operations->finishInstall("a", "ha");
    settle();
    EXPECT_EQ(controlText("a"), "symbol");
    EXPECT_EQ(controlText("b"), "busy");
    operations->finishInstall("b", "hb");
    settle();
    EXPECT_EQ(controlText("b"), "symbol");
}

TEST_F(MarketplaceSettingsSectionTest, AFailedInstallReplacesTheListUntilRetryBringsItBack) {
    open();
    operations->answerFetch({entry("a")});
    settle();
    button("a")->click();
    settle();
    operations->failInstall("a", "Download failed with HTTP 404");
    settle();
    EXPECT_FALSE(shows("marketplaceList"));
    ASSERT_TRUE(shows("marketplaceError"));
    EXPECT_EQ(block("marketplaceErrorMessage")->property("text").toString(), "Download failed with HTTP 404");
    save("marketplace-error-light");

    auto* retry = block("marketplaceRetry");
    ASSERT_NE(retry, nullptr);
    qobject_cast<ProminentSmallButton*>(retry)->click();
    settle();
    EXPECT_EQ(operations->fetchCount, 2);
    EXPECT_TRUE(shows("marketplaceList")) << "the fetch clears the error; the old list shows meanwhile";
    operations->answerFetch({entry("a")});
    settle();
    EXPECT_EQ(controlText("a"), "Get");
}

TEST_F(MarketplaceSettingsSectionTest, TheSegmentsFilterTheListAndAnEmptyResultSaysSo) {
    open();
    operations->answerFetch({entry("h", QStringList{"horizontal"})});
    settle();
    auto* segments = section->findChild<corvalle::SettingsSegmentedControl*>();
    ASSERT_NE(segments, nullptr);
    ASSERT_EQ(segments->segments().size(), 3);
    segments->chooseSegment(2);
    settle();
    EXPECT_EQ(section->state().orientationFilter(), varomint::MarketplaceOrientationFilter::vertical);
    EXPECT_TRUE(shows("marketplaceEmpty"));
    EXPECT_EQ(row("h"), nullptr);
    segments->chooseSegment(1);
    settle();
    EXPECT_NE(row("h"), nullptr);
}

TEST_F(MarketplaceSettingsSectionTest, RefreshIsOffWhileAFetchRunsAndStartsOneWhenClicked) {
    open();
    operations->answerFetch({entry("a")});
    settle();
    ASSERT_TRUE(section->refreshButton()->isEnabled());
    section->refreshButton()->click();
    settle();
    EXPECT_EQ(operations->fetchCount, 2);
    EXPECT_FALSE(section->refreshButton()->isEnabled());
    EXPECT_NE(row("a"), nullptr);
    operations->answerFetch({entry("a")});
    settle();
}

TEST_F(MarketplaceSettingsSectionTest, DrawnInTheDarkAppearanceTheUpdateButtonIsOrange) {
    qt.setAppearance(QString(platform::kNSAppearanceNameDarkAqua));
    ASSERT_TRUE(varomint::Defaults::standard().set(K::installedMarketplaceWidgetHashes(), {{"a", "old"}, {"b", "x"}}));
    operations->idsWithUpdates = {"a"};
    open();
    operations->answerFetch({entry("a"), entry("b"), entry("c")});
    settle();
    EXPECT_EQ(controlText("a"), "Update");
    EXPECT_EQ(button("a")->tint(), QColor(255, 149, 0));
    EXPECT_EQ(controlText("b"), "symbol");
    EXPECT_EQ(button("c")->tint(), std::nullopt);
    save("marketplace-list-dark");
}

}  // namespace
}  // namespace settingsmarketplace_test
