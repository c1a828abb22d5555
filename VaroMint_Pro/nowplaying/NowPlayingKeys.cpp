#include "VaroMint_Pro/nowplaying/NowPlayingKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

constexpr QLatin1StringView kSyncedLyricsBaseURL{"https://lrclib.net"};

}  // namespace

VAROMINT_SETTINGS_KEY(syncedLyricsBaseURL, QString, kSyncedLyricsBaseURL)

}  // namespace varomint::SettingsKeys
