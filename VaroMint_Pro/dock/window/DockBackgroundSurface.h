#pragma once

namespace varomint {

// The kind of surface a dock background is drawn for.
enum class DockBackgroundSurface { dock, panel };

}  // namespace varomint
