#pragma once

namespace varomint {

enum class DockBackgroundSurface { dock, panel };

}  // namespace varomint
