#pragma once

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace actionbuttons_test {

// A simulated desktop with the action buttons stored as the test says.
class ActionButtonTest : public ::testing::Test {
protected:
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    platform::DefaultsDomain& domain() { return sim.platform().defaults().standard(); }

    void storeRaw(const platform::Value& value) { domain().set(QStringLiteral("actionButtonConfiguration"), value); }
    platform::Value storedRaw() { return domain().object(QStringLiteral("actionButtonConfiguration")); }
    void store(const varomint::ActionButtonConfiguration& configuration) {
        ASSERT_TRUE(defaults().set(varomint::SettingsKeys::actionButtonConfiguration(), configuration).has_value());
    }
    varomint::ActionButtonConfiguration stored() {
        return defaults().get(varomint::SettingsKeys::actionButtonConfiguration());
    }

    // The argument lists of every start of `path`.
    QList<QStringList> launches(const QString& path) {
        QList<QStringList> out;
        for (const platform::sim::JournalEntry& entry : sim.journal().entries(QStringLiteral("processes.launch"))) {
            if (entry.fields.value(QStringLiteral("path")).toString().value_or(QString()) != path) continue;
            QStringList arguments;
            for (const platform::Value& a : entry.fields.value(QStringLiteral("arguments")).list())
                arguments << a.toString().value_or(QString());
            out << arguments;
        }
        return out;
    }

    platform::test::SimScope sim;
};

// A text that is JSON but no action button set: its one button has an action with two cases.
inline const QString kUnreadableText = QStringLiteral(
    R"({"buttons":[{"id":"A","action":{"quitApp":{},"none":{}},"sfSymbol":"x"}],"slimLayout":false})");

}  // namespace actionbuttons_test
