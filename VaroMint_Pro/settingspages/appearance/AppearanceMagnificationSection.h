#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;
class LiquidGlass;

// The appearance page's "Magnification" section. [main]
class AppearanceMagnificationSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    // The liquid crest is offered only where `glass` finds the system's own glass.
    explicit AppearanceMagnificationSection(LiquidGlass& glass, QWidget* parent = nullptr);
};

}  // namespace varomint
