#include "VaroMint_Pro/filetray/footer/ShareDroppedItems.h"

#include "VaroMint_Pro/dock/interaction/DockDropPayload.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"
#include "VaroMint_Pro/filetray/DroppedURLs.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"

namespace varomint {

bool shareDroppedItems(platform::Platform& platform, const QMimeData* drop) {
    // Read now: the drag's data is gone once the drop returns.
    const QList<QUrl> fallback = DragPasteboard::urls(drop);
    const QList<DockDropPayload> payloads = DockDropPayload::fromMimeData(drop, dockAcceptedDropTypes());
    loadDroppedURLs(
        payloads, true,
        [fallback, &platform](QList<QUrl> loaded) {
            pickDroppedURLs(loaded, fallback,
                            [&platform](QList<QUrl> urls) { FileTrayState::shareURLs(urls, platform); });
        },
        platform);
    return true;
}

}  // namespace varomint
