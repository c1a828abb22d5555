#include "VaroMint_Pro/dockmodel/MediaSourceApplication.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/settingsvalues/JsonFields.h"

#include <QFileInfo>
#include <QSet>

namespace varomint {

namespace {

constexpr QLatin1StringView kBundleIdentifierKey{"bundleIdentifier"};
constexpr QLatin1StringView kNameKey{"name"};

constexpr QLatin1StringView kCandidateNameComment{"Default Now Playing media source app name"};

}  // namespace

const QList<MediaSourceApplication>& MediaSourceApplication::defaultCandidates() {
    static const QList<MediaSourceApplication> candidates =
        makeDefaultCandidates(platform::Platform::current().localizer());
    return candidates;
}

QList<MediaSourceApplication> MediaSourceApplication::makeDefaultCandidates(const platform::Localizer& localizer) {
    const auto candidate = [&](const char* bundleIdentifier, const char* name) {
        return MediaSourceApplication{QString::fromLatin1(bundleIdentifier),
                                      localizer.localized(QString::fromLatin1(name), kCandidateNameComment)};
    };
    return {
        candidate("org.gnome.Rhythmbox3", "Rhythmbox"),
        candidate("rhythmbox", "Rhythmbox"),
        candidate("org.gnome.Music", "Music"),
        candidate("org.kde.elisa", "Elisa"),
        candidate("org.gnome.Lollypop", "Lollypop"),
        candidate("org.strawberrymusicplayer.strawberry", "Strawberry"),
        candidate("audacious", "Audacious"),
        candidate("spotify", "Spotify"),
        candidate("com.spotify.Client", "Spotify"),
        candidate("vlc", "VLC"),
        candidate("org.videolan.VLC", "VLC"),
        candidate("mpv", "mpv"),
        candidate("io.mpv.Mpv", "mpv"),
        candidate("io.github.celluloid_player.Celluloid", "Celluloid"),
        candidate("firefox-esr", "Firefox"),
        candidate("firefox", "Firefox"),
        candidate("org.mozilla.firefox", "Firefox"),
        candidate("chromium", "Chromium"),
    };
}

QString MediaSourceApplication::displayName(const ApplicationLocator& locate, const platform::Bundles& bundles) const {
    const std::optional<QUrl> url = locate(bundleIdentifier);
    if (!url) return name;
    const std::optional<platform::Bundle> bundle = bundles.bundleAt(url->toLocalFile());
    if (!bundle) return name;
    for (const char* key : {"CFBundleDisplayName", "CFBundleName"})
        if (const std::optional<QString> text = bundle->objectForInfoDictionaryKey(QString::fromLatin1(key)).toString())
            return *text;
    return QFileInfo(url->path()).completeBaseName();
}

QString MediaSourceApplication::displayName() const {
    return displayName(systemApplicationLocator(), platform::Platform::current().bundles());
}

DockItem MediaSourceApplication::resolved(const ApplicationLocator& locate, const platform::Bundles& bundles) const {
    const std::optional<QUrl> url = locate(bundleIdentifier);
    return DockItem::App{bundleIdentifier, displayName(locate, bundles), std::nullopt,
                         url ? std::optional(url->toLocalFile()) : std::nullopt};
}

DockItem MediaSourceApplication::resolved() const {
    return resolved(systemApplicationLocator(), platform::Platform::current().bundles());
}

QList<MediaSourceApplication> MediaSourceApplication::defaultSources(const ApplicationLocator& locate) {
    QList<MediaSourceApplication> installed;
    for (const MediaSourceApplication& candidate : defaultCandidates())
        if (locate(candidate.bundleIdentifier)) installed.push_back(candidate);
    return installed;
}

platform::Value MediaSourceApplication::toJson() const {
    return platform::ValueMap{{QString(kBundleIdentifierKey), bundleIdentifier}, {QString(kNameKey), name}};
}

JsonDecoded<MediaSourceApplication> MediaSourceApplication::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<QString> bundleIdentifier = jsonFields::requiredString(json, kBundleIdentifierKey);
    if (!bundleIdentifier) return std::unexpected(bundleIdentifier.error());
    JsonDecoded<QString> name = jsonFields::requiredString(json, kNameKey);
    if (!name) return std::unexpected(name.error());
    return MediaSourceApplication{*bundleIdentifier, *name};
}

std::optional<MediaSourceApplication> MediaSourceApplication::fromJson(const platform::Value& json) {
    JsonDecoded<MediaSourceApplication> source = decode(json);
    if (!source) return std::nullopt;
    return *source;
}

QList<MediaSourceApplication> normalizedMediaSources(const QList<MediaSourceApplication>& sources) {
    QList<MediaSourceApplication> kept;
    QSet<QString> seen;
    for (const MediaSourceApplication& source : sources) {
        if (kept.size() == kMaxMediaSources) break;
        if (seen.contains(source.bundleIdentifier)) continue;
        seen.insert(source.bundleIdentifier);
        kept.push_back(source);
    }
    return kept;
}

}  // namespace varomint
