#pragma once

namespace varomint {

// How an icon follows its frame: whole inside it, or covering it (the overflow clipped).
enum class IconContentMode { fit, fill };

}  // namespace varomint
