#include "VaroMint_Pro/menubar/MenuBarKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using CommandUsageMap = QMap<QString, QList<CommandUsageEntry>>;
using PinnedCommandMap = QMap<QString, QList<PinnedCommandEntry>>;
}  // namespace

VAROMINT_SETTINGS_KEY(menuBarCommandUsage, CommandUsageMap)
VAROMINT_SETTINGS_KEY(menuBarPinnedCommands, PinnedCommandMap)

}  // namespace varomint::SettingsKeys
