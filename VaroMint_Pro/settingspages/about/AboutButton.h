#pragma once

#include <functional>

namespace corvalle {
class SettingsSecondaryButton;
}

namespace varomint {

// The about page's buttons: a localized control title, no symbol, never loading nor disabled.
corvalle::SettingsSecondaryButton* aboutButton(const char* title, std::function<void()> action);

}  // namespace varomint
