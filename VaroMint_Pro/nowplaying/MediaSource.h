#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/nowplaying/MediaInfo.h"

#include <QImage>
#include <QString>

#include <optional>

namespace platform {
class NowPlaying;
class Queue;
}  // namespace platform

namespace varomint {

// The application a track comes from, resolved from the record alone against the current
// platform's workspace. Keeps no state. [main]
class MediaSource {
public:
    MediaSource() = delete;

    // The running application that plays `media`: by bundle identifier, else by process id,
    // else by name (its localized name or its bundle's display name); null when none matches.
    static platform::RunningApplicationRef sourceApplication(const MediaInfo& media);

    // The source as an application dock item: the running process's own item when `appPID`
    // names one, else an item for the installed application of `appBundleIdentifier`; none
    // otherwise.
    static std::optional<DockItem> dockItem(const MediaInfo& media);
    static std::optional<DockItem> sourceDockItem(const MediaInfo& media) { return dockItem(media); }
    // The source's icon as the dock draws it, found the same way as dockItem.
    static std::optional<QImage> appIcon(const MediaInfo& media);

    // Makes the installed application the system's media source by toggling its play-pause
    // twice, 0.1 s apart, on the main queue, so that it ends in the state it had. Does nothing
    // when the application is not installed or takes no media commands. Never blocks.
    static void focusMediaPlayback(const QString& bundleIdentifier);
    // As above, through `bridge`, with the second toggle on `mainQueue`; both must outlive
    // the queue's pending work.
    static void focusMediaPlayback(const QString& bundleIdentifier, platform::NowPlaying& bridge,
                                   platform::Queue& mainQueue);
};

}  // namespace varomint
