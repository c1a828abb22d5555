#include "PreviewsTestSupport.h"
#include "fixtures/settings/FakeAppActions.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsPermissionNote.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Corvalle/shell/SettingsRevealModel.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "Platform/sim/Desktop.h"
#include "VaroMint_Pro/settingspages/general/WindowPreviewsToggle.h"
#include "VaroMint_Pro/settingspages/previews/DockPreviewSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewExcludedAppsSection.h"
#include "VaroMint_Pro/settingspages/previews/PreviewSharedAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewsSettingsPage.h"
#include "VaroMint_Pro/settingspages/previews/WindowSwitcherPreviewSettings.h"

#include <QAbstractButton>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

namespace settingspreviews_test {
namespace {

using varomint::PreviewAppearanceSettings;
using varomint::PreviewsSettingsPage;
using Mode = varomint::PreviewAppearanceSettingsContentMode;
using varomint::PreviewContext;
using Pane = PreviewsSettingsPage::Pane;

class PreviewsPageTest : public PreviewsViewFixture {
protected:
    ~PreviewsPageTest() override {
        page.reset();
        app.service.reset();
    }
    PreviewsSettingsPage& open(Pane pane, varomint::AppActions* actions) {
        page = std::make_unique<PreviewsSettingsPage>(app.varoMintService(), pane, actions, permissions);
        app.take();
        page->resize(700, 900);
        show(*page);
        return *page;
    }
    QList<QWidget*> children() const {
        QList<QWidget*> out;
        for (int i = 0; i < page->rows()->count(); ++i)
            if (QWidget* w = page->rows()->itemAt(i)->widget()) out << w;
        return out;
    }
    static const PreviewAppearanceSettings* appearanceIn(const QWidget& host) {
        for (QWidget* w : host.findChildren<QWidget*>())
            if (auto* view = dynamic_cast<const PreviewAppearanceSettings*>(w)) return view;
        return nullptr;
    }
    static bool is(const QWidget* w, PreviewContext context, Mode mode) {
        auto* view = dynamic_cast<const PreviewAppearanceSettings*>(w);
        return view && view->context() == context && view->contentMode() == mode;
    }

    varomint::test::FakeAppActions app;
    std::unique_ptr<PreviewsSettingsPage> page;
};

TEST_F(PreviewsPageTest, EachPaneShowsItsOptionsWithTheLivePreviewAndThenItsAppearance) {
    struct Case {
        Pane pane;
        PreviewContext context;
    };
    for (const Case c : {Case{Pane::dockPreviews, PreviewContext::dockPreview},
                         Case{Pane::windowSwitcher, PreviewContext::altTabWindowSwitcher}}) {
        SCOPED_TRACE(int(c.pane));
        open(c.pane, &app);
        EXPECT_EQ(page->pane(), c.pane);
        const QList<QWidget*> rows = children();
        ASSERT_EQ(rows.size(), 2);
        if (c.pane == Pane::dockPreviews) EXPECT_TRUE(qobject_cast<varomint::DockPreviewSettings*>(rows[0]));
        else EXPECT_TRUE(qobject_cast<varomint::WindowSwitcherPreviewSettings*>(rows[0]));
        const PreviewAppearanceSettings* live = appearanceIn(*rows[0]);
        EXPECT_TRUE(is(live, c.context, Mode::livePreview));
        EXPECT_TRUE(is(rows[1], c.context, Mode::settings));
    }
    open(Pane::shared, &app);
    const QList<QWidget*> rows = children();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(qobject_cast<varomint::PreviewSharedAppearanceSettings*>(rows[0]));
    EXPECT_TRUE(qobject_cast<varomint::PreviewExcludedAppsSection*>(rows[1]));
    EXPECT_EQ(appearanceIn(*page), nullptr);
}

TEST_F(PreviewsPageTest, ThePermissionNotesRestartOfferRestartsTheRunningProgramWhenThereIsOne) {
    platform::sim::PermissionState denied = sim.desktop().permissions();
    denied.screenRecording = platform::sim::PermissionStatus::denied;
    sim.desktop().setPermissions(denied);
    permissions.refresh();
    settle();
    for (varomint::AppActions* actions : {static_cast<varomint::AppActions*>(&app), static_cast<varomint::AppActions*>(nullptr)}) {
        SCOPED_TRACE(actions ? "with the program" : "alone");
        open(Pane::dockPreviews, actions);
        auto* block = qobject_cast<varomint::DockPreviewSettings*>(children().value(0));
        ASSERT_NE(block, nullptr);
        corvalle::SettingsPermissionNote* note = block->windowPreviewsToggle()->note();
        note->grant(0);
        settle();
        ASSERT_NE(note->restartButton(), nullptr);
        note->restartButton()->click();
        settle();
        EXPECT_EQ(app.take(), actions ? QStringList{"restartApplication"} : QStringList{});
    }
}

// A searched setting in a group that only exists while previews are on is unreachable while they
// are off; once they are on, the group that holds it opens by itself.
TEST_F(PreviewsPageTest, ASearchedRowOfTheCardGroupIsReachableOnlyWhilePreviewsAreOn) {
    for (const bool previewsOn : {false, true}) {
        SCOPED_TRACE(previewsOn ? "on" : "off");
        set(varomint::SettingsKeys::enableWindowPreviews(), previewsOn);
        QWidget window;
        corvalle::SettingsEnvironment environment;
        environment.install(window);
        auto* layout = new QVBoxLayout(&window);
        auto* shown = new PreviewsSettingsPage(app.varoMintService(), Pane::dockPreviews, &app, permissions);
        layout->addWidget(shown);
        window.resize(700, 900);
        show(window);
        environment.setScrollTarget(QStringLiteral("previews.dockPreviewMaxRows"));
        // Past the page's wait for a target to turn up.
        sim.exec().advance(corvalle::SettingsRevealModel::kReachabilityWait + std::chrono::milliseconds(100));
        settle();
        EXPECT_EQ(shown->showsUnreachableHint(), !previewsOn);
        auto* block = shown->findChild<varomint::DockPreviewSettings*>();
        ASSERT_NE(block, nullptr);
        if (previewsOn) {
            EXPECT_TRUE(block->previewCard()->foldState()->isExpanded());
        }
        EXPECT_FALSE(block->windowsShown()->foldState()->isExpanded());
    }
}

}  // namespace
}  // namespace settingspreviews_test
