#pragma once

#include "VaroMint_Pro/menubar/CommandUsageEntry.h"
#include "VaroMint_Pro/menubar/PinnedCommandEntry.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QList>
#include <QMap>
#include <QString>

// Keys of the menu-bar commands, per bundle identifier.
namespace varomint::SettingsKeys {

const SettingsKey<QMap<QString, QList<CommandUsageEntry>>>& menuBarCommandUsage();
const SettingsKey<QMap<QString, QList<PinnedCommandEntry>>>& menuBarPinnedCommands();

}  // namespace varomint::SettingsKeys
