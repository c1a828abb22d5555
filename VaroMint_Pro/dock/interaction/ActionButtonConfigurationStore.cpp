#include "VaroMint_Pro/dock/interaction/ActionButtonConfigurationStore.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SetAsideUnreadableSetting.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

namespace varomint {

namespace {

const SettingsKey<ActionButtonConfiguration>& key() { return SettingsKeys::actionButtonConfiguration(); }

}  // namespace

ActionButtonConfigurationStore::ActionButtonConfigurationStore(Defaults& defaults) : defaults_(defaults) {}

ActionButtonConfiguration ActionButtonConfigurationStore::read() const { return defaults_.get(key()); }

bool ActionButtonConfigurationStore::storedValueIsUnreadable() const {
    defaults_.ensureRegistered(key());
    const platform::Value stored = defaults_.domain().object(key().name());
    return stored.isValid() && !StoredForm<ActionButtonConfiguration>::decode(stored);
}

platform::Result<std::optional<QString>> ActionButtonConfigurationStore::write(
    const ActionButtonConfiguration& configuration) const {
    std::optional<QString> keptAs;
    if (storedValueIsUnreadable()) {
        keptAs = setAsideUnreadableSetting(key().name(), defaults_.domain().object(key().name()));
        if (!keptAs)
            return std::unexpected(platform::Error{QStringLiteral("varomint"), 0,
                                                   QStringLiteral("the unreadable action buttons could not be kept")});
    }
    if (platform::Result<void> written = defaults_.set(key(), configuration); !written)
        return std::unexpected(written.error());
    return keptAs;
}

}  // namespace varomint
