#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"

#include <QList>
#include <QString>

#include <optional>

namespace platform {
class Bundles;
class Localizer;
}

namespace varomint {

class DockItem;

// An application the now-playing widget offers as a source of playback while nothing plays.
// Two entries are the same source when their bundle identifiers are equal; `name` is what is
// shown when the application cannot be found.
struct MediaSourceApplication {
    QString bundleIdentifier;
    QString name;

    bool operator==(const MediaSourceApplication&) const = default;

    // The common players of a Linux desktop by their desktop entry ids, with localized names:
    // music players first, then Spotify, video players and web browsers, each under the ids
    // its packages install it by; made once per process.
    static const QList<MediaSourceApplication>& defaultCandidates();
    static QList<MediaSourceApplication> makeDefaultCandidates(const platform::Localizer& localizer);
    // The default candidates that `locate` finds installed, in order; asked anew on every call.
    static QList<MediaSourceApplication> defaultSources(const ApplicationLocator& locate);

    // The installed application's "CFBundleDisplayName", else its "CFBundleName", else its file
    // name without extension; the stored name when it is not installed or cannot be opened.
    QString displayName(const ApplicationLocator& locate, const platform::Bundles& bundles) const;
    QString displayName() const;
    // An application dock item standing for the source, at the installed application's path.
    DockItem resolved(const ApplicationLocator& locate, const platform::Bundles& bundles) const;
    DockItem resolved() const;

    // {"bundleIdentifier", "name"}, both required.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<MediaSourceApplication> decode(const platform::Value& json);
    static std::optional<MediaSourceApplication> fromJson(const platform::Value& json);
};

// The most sources the now-playing widget offers.
inline constexpr qsizetype kMaxMediaSources = 3;

// Later entries of a bundle identifier already seen are dropped, then the list is cut to
// kMaxMediaSources entries.
QList<MediaSourceApplication> normalizedMediaSources(const QList<MediaSourceApplication>& sources);

}  // namespace varomint
