#pragma once

#include <QLatin1StringView>
#include <QString>

namespace platform {

// Modal responses.
inline constexpr int kModalResponseOK = 1;
inline constexpr int kModalResponseCancel = 0;
inline constexpr int kModalResponseAbort = -1001;
// An alert's first button answers this; the next ones count up from it.
inline constexpr int kAlertFirstButtonReturn = 1000;

// The modal panel window level.
inline constexpr int kModalPanelWindowLevel = 8;

// Content type identifiers.
inline constexpr QLatin1StringView kUTTypePlainText{"public.plain-text"};
inline constexpr QLatin1StringView kUTTypeImage{"public.image"};
inline constexpr QLatin1StringView kUTTypeApplicationBundle{"com.apple.application-bundle"};
inline constexpr QLatin1StringView kUTTypeICNS{"com.apple.icns"};
inline constexpr QLatin1StringView kUTTypePNG{"public.png"};
inline constexpr QLatin1StringView kUTTypeJPEG{"public.jpeg"};
inline constexpr QLatin1StringView kUTTypeTIFF{"public.tiff"};
inline constexpr QLatin1StringView kUTTypeJSON{"public.json"};
// The type of the files named with `extension` that no standard type names: a file type of the
// program's own, which panels show by its extension.
inline constexpr QLatin1StringView kFilenameExtensionTypePrefix{"dyn.filename-extension."};
inline QString filenameExtensionContentType(const QString& extension) {
    return QString(kFilenameExtensionTypePrefix) + extension;
}

}  // namespace platform
