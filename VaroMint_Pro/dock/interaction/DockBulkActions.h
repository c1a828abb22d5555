#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

namespace varomint {

class DockProfileManager;
class DockSelectionState;
class IconGestureActionPerformer;

// The rows and actions of the panel for a selection of several dock tiles: the window and quit
// actions act on the running applications among the selected ones; every action ends the
// selection and closes the panel. [main]
class DockBulkActions {
public:
    enum class Row { createAppGroup, hideAll, minimizeAll, closeAll, quitAll, forceQuitAll };
    struct Entry {
        Row row;
        QString title;
        QString symbol;
        bool operator==(const Entry&) const = default;
    };

    struct Services {
        IconGestureActionPerformer& performer;
        DockProfileManager& profiles;
    };

    DockBulkActions(QList<DockAppState> selectedApps, QPointer<DockSelectionState> selection, QString profileId,
                    DockConfiguration dockConfig, Services services, std::function<void()> onDismiss);

    // The sections in order; "Force" is the quit row's trailing button (forceQuitAll).
    QList<QList<Entry>> sections() const;
    QList<platform::RunningApplicationRef> runningApps() const;
    // Different applications among the selected pinned items (groups looked into) and tiles.
    qsizetype distinctAppCount() const;

    void perform(Row row);

private:
    void finish();
    // Fewer than two applications: nothing is written and the selection stays.
    bool createAppGroup();

    QList<DockAppState> selectedApps_;
    QPointer<DockSelectionState> selection_;
    QString profileId_;
    DockConfiguration dockConfig_;
    Services services_;
    std::function<void()> onDismiss_;
};

}  // namespace varomint
