#pragma once

#include "Corvalle/controls/SettingsFoldBody.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/dynamic/ProcessSymbolResolver.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceSettingsPage.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// The appearance page on the simulated desktop, shown, with its rows found by search id.
class AppearancePageTest : public ::testing::Test {
protected:
    void open(varomint::AppActions* appActions = nullptr) {
        page = std::make_unique<varomint::AppearanceSettingsPage>(processGlass, appActions);
        page->resize(700, 900);
        page->show();
        settle();
    }
    void settle() { sim.exec().runUntilIdle(); }

    template <varomint::StoredValue T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        ASSERT_TRUE(varomint::Defaults::standard().set(key, value));
        settle();
    }
    template <varomint::StoredValue T>
    T get(const varomint::SettingsKey<T>& key) {
        return varomint::Defaults::standard().get(key);
    }

    template <typename W = QWidget>
    W* row(const QString& id) const {
        for (QWidget* w : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return qobject_cast<W*>(w);
        return nullptr;
    }
    // On the page: nothing around it is hidden, bar the content of a folded block, which stays
    // built while folded.
    bool present(const QWidget* w) const {
        if (!w) return false;
        for (const QWidget* p = w; p && p != page.get(); p = p->parentWidget())
            if (p->isHidden() && !qobject_cast<const corvalle::SettingsFoldBody*>(p->parentWidget())) return false;
        return true;
    }
    bool present(const QString& id) const { return present(row(id)); }

    platform::test::SimScope sim;
    // The running process's glass, which finds none here.
    const platform::ProcessSymbolResolver symbols;
    varomint::LiquidGlass processGlass{symbols};
    std::unique_ptr<varomint::AppearanceSettingsPage> page;
};
