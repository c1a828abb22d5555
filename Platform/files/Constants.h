#pragma once

#include <QLatin1StringView>

namespace platform {

// The program's own folder name under the data, configuration and cache folders.
inline constexpr QLatin1StringView kProgramFolderName{"VaroMintPro"};
// The private temporary folder: under $XDG_RUNTIME_DIR, else this prefix plus the user id
// under the shared temporary folder.
inline constexpr QLatin1StringView kRuntimeFolderName{"varomint-pro"};
inline constexpr QLatin1StringView kTemporaryFolderPrefix{"varomint-pro-"};
// The freedesktop Trash, under the data folder.
inline constexpr QLatin1StringView kXdgTrashFolderName{"Trash"};
inline constexpr QLatin1StringView kXdgRuntimeDirVariable{"XDG_RUNTIME_DIR"};
inline constexpr unsigned kPrivateFolderMode = 0700;

}  // namespace platform
