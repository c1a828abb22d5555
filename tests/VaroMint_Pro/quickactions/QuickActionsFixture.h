#pragma once

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/dockmodel/ActionButtonItem.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <optional>

namespace quickactions_test {

// One action button of a test's configuration.
inline varomint::ActionButtonItem button(const char* id, varomint::ActionButtonAction action, bool pinned,
                                         std::optional<qint64> order = std::nullopt, const char* symbol = "gearshape") {
    varomint::ActionButtonItem item;
    item.id = QString::fromLatin1(id);
    item.action = std::move(action);
    item.sfSymbol = QString::fromLatin1(symbol);
    item.isPriority = pinned;
    item.priorityOrder = order;
    return item;
}

inline varomint::ActionButtonAction shortcut(const char* name) {
    return varomint::ActionButtonAction::RunShortcut{QString::fromUtf8(name)};
}

}  // namespace quickactions_test
