#pragma once

#include <xcb/xcb.h>

namespace platform::x11 {

// Qt's own connection when it shows our windows on an X server; null otherwise. Looked up once
// per application: the lookup goes through Qt's native interfaces (casts and name compares), and
// shapes and regions ask for it on every frame. [main]
xcb_connection_t* qtXcbConnection();

}  // namespace platform::x11
