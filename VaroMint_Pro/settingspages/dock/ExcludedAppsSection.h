#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QLatin1StringView>
#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

namespace varomint {

class DockItemIconMemo;
class SettingsAppListRows;

// Two application lists of the dock page: the apps kept out of the dock's running apps, and the
// apps the program never observes or queries through accessibility. [main]
class ExcludedAppsSection : public QWidget {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kHiddenRunningAppsRowId{"dock.excludedApps"};
    static constexpr QLatin1StringView kAccessibilityExcludedRowId{"dock.axExcludedApps"};

    ExcludedAppsSection(std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> hiddenRunningApps,
                        std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> accessibilityExcludedApps,
                        DockItemIconMemo* iconMemo = nullptr, QWidget* parent = nullptr);

    SettingsAppListRows& hiddenRunningAppsList() const { return *hidden_; }
    SettingsAppListRows& accessibilityExcludedAppsList() const { return *isolated_; }

private:
    SettingsAppListRows* hidden_ = nullptr;
    SettingsAppListRows* isolated_ = nullptr;
};

}  // namespace varomint
