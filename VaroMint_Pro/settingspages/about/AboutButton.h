#pragma once

#include <QString>

#include <functional>

namespace corvalle {
class SettingsSecondaryButton;
}

namespace varomint {

// The about page's buttons: no symbol, never loading nor disabled. `title` is shown as given.
corvalle::SettingsSecondaryButton* aboutButton(const QString& title, std::function<void()> action);
// The same with a localized control title.
corvalle::SettingsSecondaryButton* aboutButton(const char* title, std::function<void()> action);

}  // namespace varomint
