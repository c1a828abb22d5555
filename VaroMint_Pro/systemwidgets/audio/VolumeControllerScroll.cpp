#include "VaroMint_Pro/systemwidgets/audio/VolumeControllerScroll.h"

#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"

namespace varomint {

VolumeControllerScroll::VolumeControllerScroll(VolumeController& controller) : controller_(controller) {}

bool VolumeControllerScroll::handleScroll(bool fluidGesture, double delta) {
    return controller_.handleScroll(delta, fluidGesture);
}

void VolumeControllerScroll::endScrollInteraction() { controller_.endScrollInteraction(); }

}  // namespace varomint
