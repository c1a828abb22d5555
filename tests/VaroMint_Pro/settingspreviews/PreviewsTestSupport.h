#pragma once

#include "Corvalle/controls/SettingsFoldBody.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <type_traits>

namespace settingspreviews_test {

// A simulated desktop with its settings store, for building the previews settings views alone.
class PreviewsViewFixture : public ::testing::Test {
protected:
    PreviewsViewFixture() {
        permissions.refresh();
        settle();
    }

    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    void settle() {
        sim.exec().runUntilIdle();
        QApplication::processEvents();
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

    void show(QWidget& view) {
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        settle();
    }

    // The row under `root` that carries the search id.
    template <typename Row = QWidget>
    static Row* row(const QWidget& root, const QString& id) {
        for (QWidget* w : root.findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return qobject_cast<Row*>(w);
        return nullptr;
    }
    // Whether the row with the id is on `root`: present and nothing around it hidden, a folded
    // block's content aside (it is only folded away).
    static bool shown(const QWidget& root, const QString& id) {
        const QWidget* w = row(root, id);
        if (!w) return false;
        for (; w && w != &root; w = w->parentWidget())
            if (w->isHidden() && !qobject_cast<const corvalle::SettingsFoldBody*>(w->parentWidget())) return false;
        return w == &root;
    }

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    quellarix::SystemPermissions permissions{sim.platform()};
};

}  // namespace settingspreviews_test
