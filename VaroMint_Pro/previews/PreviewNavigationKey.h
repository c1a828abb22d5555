#pragma once

namespace varomint {

// What a pressed key means to a preview panel.
enum class PreviewNavigationKey { previous, next, up, down, confirm, escape, none };

}  // namespace varomint
