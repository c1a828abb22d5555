#include "PreviewsTestSupport.h"
#include "fixtures/settings/FakeAppActions.h"

#include "Corvalle/controls/SettingsPermissionNote.h"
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
        page = std::make_unique<PreviewsSettingsPage>(app.varoMintService(), pane, actions);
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
    quellarix::SystemPermissions::shared().refresh();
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

}  // namespace
}  // namespace settingspreviews_test
