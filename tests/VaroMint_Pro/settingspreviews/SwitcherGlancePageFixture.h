#pragma once

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace settingspreviews_test {

// The switcher and glance pages on a simulated desktop with two displays, every permission
// granted unless a test takes one away.
class SwitcherGlancePageFixture : public ::testing::Test {
protected:
    SwitcherGlancePageFixture() : sim("two-displays") { setAccessibility(true); }

    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }
    template <typename T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        ASSERT_TRUE(defaults().set(key, value));
        settle();
    }
    template <typename T>
    T get(const varomint::SettingsKey<T>& key) {
        return defaults().get(key);
    }

    void setAccessibility(bool granted) {
        platform::sim::PermissionState state;
        state.accessibility = granted ? platform::sim::PermissionStatus::granted : platform::sim::PermissionStatus::denied;
        sim.desktop().setPermissions(state);
        permissions.refresh();
        settle();
    }

    // Shown on an off-screen window, as the settings window would.
    template <typename Page>
    Page& show(std::unique_ptr<Page>& page) {
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->resize(640, 2400);
        page->show();
        settle();
        return *page;
    }

    // Opens every folded block, so that what is shown is only what the settings allow.
    void unfoldAll(QWidget& root) {
        for (auto* block : root.findChildren<corvalle::SettingsAdvancedSection*>()) block->foldState()->setExpanded(true);
        settle();
    }

    // The row carrying the search id under `root`, or null.
    template <typename Row = QWidget>
    static Row* row(QWidget& root, const QString& id) {
        for (QWidget* w : root.findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return qobject_cast<Row*>(w);
        return nullptr;
    }
    // Whether `widget` is there and would show with `root`.
    static bool shown(QWidget& root, const QWidget* widget) { return widget && widget->isVisibleTo(&root); }
    static bool shown(QWidget& root, const QString& id) { return shown(root, row(root, id)); }

    static QString titleOf(QWidget* card) {
        auto* titles = card ? card->findChild<corvalle::SettingsTitleBlock*>() : nullptr;
        return titles ? titles->title()->text() : QString();
    }
    static QString descriptionOf(QWidget* card) {
        auto* titles = card ? card->findChild<corvalle::SettingsTitleBlock*>() : nullptr;
        return titles && titles->description() ? titles->description()->text() : QString();
    }

    platform::test::SimScope sim;
    quellarix::SystemPermissions permissions{sim.platform()};
};

}  // namespace settingspreviews_test
