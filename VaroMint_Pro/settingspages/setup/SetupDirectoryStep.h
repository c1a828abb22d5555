#pragma once

#include <QString>

#include <functional>

namespace varomint {

// One step of the set-up directory: what it leads to, or, for a step with an action, what it
// does instead of leading anywhere.
struct SetupDirectoryStep {
    QString id;
    QString icon;
    QString title;
    QString description;
    // The title of the step's button.
    QString destination;
    int page = 0;
    // The search id of the row revealed on `page`; empty for a step with an action.
    QString target;
    std::function<void()> action;
};

}  // namespace varomint
