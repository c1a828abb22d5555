#pragma once

#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/PreviewContext.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <string>
#include <type_traits>

// Settings views of one preview surface on the simulated desktop, their rows found by search id.
class PreviewContextSettingsTest : public ::testing::Test {
public:
    static constexpr varomint::PreviewContext kContexts[] = {varomint::PreviewContext::dockPreview,
                                                             varomint::PreviewContext::altTabWindowSwitcher,
                                                             varomint::PreviewContext::glance};

    // A parameterised test's name for its surface.
    static std::string surfaceName(const ::testing::TestParamInfo<varomint::PreviewContext>& info) {
        switch (info.param) {
        case varomint::PreviewContext::dockPreview: return "dockPreview";
        case varomint::PreviewContext::altTabWindowSwitcher: return "windowSwitcher";
        case varomint::PreviewContext::glance: return "glance";
        }
        return "unknown";
    }

protected:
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
    static W* row(const QWidget& root, const QString& id) {
        for (QWidget* w : root.findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return qobject_cast<W*>(w);
        return nullptr;
    }
    // Shown as far up as `root`.
    static bool present(const QWidget* w, const QWidget& root) {
        if (!w) return false;
        for (const QWidget* p = w; p && p != &root; p = p->parentWidget())
            if (p->isHidden()) return false;
        return true;
    }
    static bool present(const QWidget& root, const QString& id) { return present(row(root, id), root); }

    // Every search id under `root`, in widget order.
    static QStringList ids(const QWidget& root) {
        QStringList out;
        for (QWidget* w : root.findChildren<QWidget*>())
            if (const QString id = corvalle::settings_search::searchTargetId(*w); !id.isEmpty()) out << id;
        return out;
    }

    platform::test::SimScope sim;
};
