#pragma once

#include "VaroMint_Pro/dock/interaction/DockDropPayload.h"

#include <QList>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <functional>

namespace platform {
class Platform;
}

namespace varomint {

class FileItem;
class FileTrayState;

// One dragged item as the URL loaders see it: the URL kinds it conforms to and its load, which
// answers at most once, on any thread, with the loaded item (a QUrl, bytes, or nothing).
struct DroppedItem {
    bool conformsToFileURL = false;
    bool conformsToURL = false;
    std::function<void(DockDropType type, std::function<void(QVariant item)> answer)> load;

    // A payload's item, answered on the utility queue of `platform`.
    static DroppedItem fromPayload(const DockDropPayload& payload, platform::Platform& platform);
};

inline constexpr std::chrono::milliseconds kDroppedURLsTimeLimit{2000};

// The URLs of one drop: file URLs, and with `acceptsWebURLs` other URLs with a scheme too, in
// the order the items answered. `completion` runs exactly once, on the main queue, when every
// item answered or after two seconds, whichever is first. Returns at once.
void loadDroppedURLs(const QList<DroppedItem>& providers, bool acceptsWebURLs,
                     std::function<void(QList<QUrl>)> completion, platform::Platform& platform);
void loadDroppedURLs(const QList<DockDropPayload>& payloads, bool acceptsWebURLs,
                     std::function<void(QList<QUrl>)> completion, platform::Platform& platform);

// `loaded`, or `fallback` when nothing loaded, keeping the URLs that have a scheme.
void pickDroppedURLs(const QList<QUrl>& loaded, const QList<QUrl>& fallback,
                     const std::function<void(QList<QUrl>)>& handler);

// The tray items a drag out of the tray carries: the whole selection when it holds two or more
// items and the dragged one, else the dragged item alone; none without a drag.
QList<FileItem> draggedTrayItems(const FileTrayState& state);

}  // namespace varomint
