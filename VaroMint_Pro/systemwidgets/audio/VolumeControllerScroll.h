#pragma once

#include "VaroMint_Pro/widgets/stack/WidgetVolumeScroll.h"

namespace varomint {

class VolumeController;

// A widget stack's volume scrolling, driving a volume controller. [main]
class VolumeControllerScroll : public WidgetVolumeScroll {
public:
    explicit VolumeControllerScroll(VolumeController& controller);

    bool handleScroll(bool fluidGesture, double delta) override;
    void endScrollInteraction() override;

private:
    VolumeController& controller_;
};

}  // namespace varomint
