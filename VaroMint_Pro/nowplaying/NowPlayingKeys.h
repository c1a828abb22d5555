#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QString>

// Keys of the now-playing card.
namespace varomint::SettingsKeys {

// Where the now-playing card looks up synced lyrics (scheme and host).
const SettingsKey<QString>& syncedLyricsBaseURL();

}  // namespace varomint::SettingsKeys
