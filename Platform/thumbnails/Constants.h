#pragma once

#include <QLatin1StringView>

namespace platform {

// The freedesktop thumbnail cache: its folders under $XDG_CACHE_HOME, their pixel sides and the
// PNG text keys a cached thumbnail carries.
inline constexpr QLatin1StringView kThumbnailsFolderName{"thumbnails"};
inline constexpr QLatin1StringView kThumbnailsNormalFolder{"normal"};
inline constexpr QLatin1StringView kThumbnailsLargeFolder{"large"};
inline constexpr QLatin1StringView kThumbnailsFailFolder{"fail"};
inline constexpr int kThumbnailsNormalSide = 128;
inline constexpr int kThumbnailsLargeSide = 256;
inline constexpr QLatin1StringView kThumbURIKey{"Thumb::URI"};
inline constexpr QLatin1StringView kThumbMTimeKey{"Thumb::MTime"};
inline constexpr QLatin1StringView kThumbSizeKey{"Thumb::Size"};
inline constexpr QLatin1StringView kThumbMimeKey{"Thumb::Mime"};
// Our own folder under fail/: a failure is only a failure of the program that recorded it.
inline constexpr QLatin1StringView kThumbnailsFailProgramFolder{"varomint-pro"};
inline constexpr unsigned kThumbnailFolderMode = 0700;
inline constexpr unsigned kThumbnailFileMode = 0600;

// QuickLook's error domain and the code of a thumbnail that could not be made.
inline constexpr QLatin1StringView kQLThumbnailErrorDomain{"QLThumbnailErrorDomain"};
inline constexpr qint64 kQLThumbnailErrorGenerationFailed = 0;

}  // namespace platform
