#pragma once

#include "VaroMint_Pro/dock/interaction/ActionsPanelRow.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

// The actions panel of the dock's trash: open it, and empty it while it holds anything. A
// plain value; `onEmptyTrash` carries any confirmation. [main]
struct TrashActionsPanel {
    bool hasItems = false;
    std::function<void()> onEmptyTrash;
    std::function<void()> onDismiss;

    ActionsPanelSections sections(const ActionsPanelServices& services = ActionsPanelServices::current()) const;
    std::unique_ptr<QWidget> body(const ActionsPanelServices& services = ActionsPanelServices::current()) const;
};

}  // namespace varomint
