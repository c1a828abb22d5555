#pragma once

#include "VaroMint_Pro/widgets/stack/WidgetVolumeScroll.h"

namespace varomint {

class VolumeController;

// A widget stack's volume scrolling, driving a volume controller (the shared one when none is
// given). [main]
class VolumeControllerScroll : public WidgetVolumeScroll {
public:
    explicit VolumeControllerScroll(VolumeController* controller = nullptr);

    bool handleScroll(bool fluidGesture, double delta) override;
    void endScrollInteraction() override;

private:
    VolumeController& controller_;
};

}  // namespace varomint
