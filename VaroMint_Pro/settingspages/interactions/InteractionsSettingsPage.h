#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"

namespace varomint {

class AppActions;

// The "Interactions" page: clicks, scrolling, gestures, drops and what happens when windows close. [main]
class InteractionsSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    explicit InteractionsSettingsPage(QWidget* parent = nullptr);
};

}  // namespace varomint
