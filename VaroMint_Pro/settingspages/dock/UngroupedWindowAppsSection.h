#pragma once

#include "Corvalle/controls/ValueBinding.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

namespace varomint {

class DockItemIconMemo;
class SettingsAppListRows;

// The dock settings' "Ungrouped Windows" section: the applications whose windows stand as tiles
// of their own, and whether those tiles carry their window's title. [main]
class UngroupedWindowAppsSection : public QWidget {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kAppsRowId{"dock.ungroupedWindowApps"};
    static constexpr QLatin1StringView kTitleLabelsRowId{"dock.ungroupedWindowTitleLabels"};

    UngroupedWindowAppsSection(std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> ungroupedWindowApps,
                               std::shared_ptr<corvalle::ValueBinding<bool>> ungroupedWindowTitleLabels,
                               DockItemIconMemo* iconMemo = nullptr, QWidget* parent = nullptr);

    SettingsAppListRows& appList() const { return *apps_; }

private:
    SettingsAppListRows* apps_ = nullptr;
};

}  // namespace varomint
