#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"

#include <memory>

namespace varomint {

class AppActions;
class AppearanceMaterialSection;
class LiquidGlass;
class PanelCoordinator;

// The "Appearance" page: every look-and-feel setting of the dock and its panels. Besides its
// sections it applies the colour scheme settings to the running application the moment they
// change, and recommends a restart after the dock style changes. [main]
class AppearanceSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    // Derived from the magnification switch and style, never stored.
    enum class MagnificationMode { none, normal, wavy, bouncy };

    // Without `appActions` the page still writes its settings; "Restart" then does nothing. A
    // change of colour scheme restyles `panels`, the shared panel, when given. `glass` tells
    // which of the system's glass styles the page offers; it must outlive the page.
    explicit AppearanceSettingsPage(LiquidGlass& glass, AppActions* appActions = nullptr,
                                    PanelCoordinator* panels = nullptr, QWidget* parent = nullptr);
    ~AppearanceSettingsPage() override;

    // While the restart question is up.
    bool showsRestartDialog() const { return showRestartDialog_; }
    AppearanceMaterialSection* materialSection() const { return material_; }

private:
    class Restart;

    void attachHandlers();
    void askToRestart();

    AppActions* appActions_;
    PanelCoordinator* const panels_;
    std::unique_ptr<Restart> restart_;
    AppearanceMaterialSection* material_ = nullptr;
    bool showRestartDialog_ = false;
};

}  // namespace varomint
