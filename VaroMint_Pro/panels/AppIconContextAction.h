#pragma once

#include <QString>

#include <functional>

namespace varomint {

// A row a caller adds to an application's actions panel, in a section of its own (an app group
// member's "Remove from Group").
struct AppIconContextAction {
    QString id;
    QString iconName;  // a symbol name
    QString title;     // localized by its creator
    bool isDestructive = false;
    std::function<void()> perform;
};

}  // namespace varomint
