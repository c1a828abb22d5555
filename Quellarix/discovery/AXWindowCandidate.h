#pragma once

#include "Platform/ax/AXElement.h"
#include "Quellarix/windowserver/CGWindowDescriptor.h"

namespace quellarix {

// An accepted accessibility window on its way to becoming a CapturedWindow.
struct AXWindowCandidate {
    platform::AXElement element;
    quint32 windowID = 0;
    CGWindowDescriptor descriptor;
};

}  // namespace quellarix
