#pragma once

#include <memory>

class QWidget;

namespace varomint {

class FloatingWindow;
class PanelBackgroundAttachment;
class PanelWindow;

// Stops a frame animation still running on the panel and on its background window, leaving
// each where it is now. Either may be missing. Main thread.
void stopPanelFrameAnimations(FloatingWindow* panel, PanelBackgroundAttachment* backgroundAttachment);

// Takes a finished presentation off screen: stops the frame animations, detaches and orders out
// the background window, orders the panel out (it is shared and never closed), and on the next
// turn of the main queue removes `hostingController` from the panel when it is still its
// content (a newer presentation's content stays) and closes the background window. The queued
// step keeps all three alive. Main thread.
void tearDownPanelWindow(PanelWindow* panel, std::shared_ptr<PanelBackgroundAttachment> backgroundAttachment,
                         QWidget* hostingController);

}  // namespace varomint
