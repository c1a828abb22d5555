#pragma once

#include <QRectF>

namespace varomint {

// Frames on the script bus are in the desktop's coordinates: origin at the top left of the
// primary display, y down, as the window manager and accessibility count them. The program
// places windows in screen coordinates (origin at the primary display's bottom left, y up).
// Every frame a script gives or reads passes through these two. Main thread.
QRectF desktopFrameFromScreen(const QRectF& screenFrame);
QRectF screenFrameFromDesktop(const QRectF& desktopFrame);

}  // namespace varomint
