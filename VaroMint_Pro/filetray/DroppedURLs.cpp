#include "VaroMint_Pro/filetray/DroppedURLs.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayDropIngestion.h"

#include <memory>
#include <mutex>

namespace varomint {

namespace {

// One call's answers: filled by the items' answers on their threads, read once by the finish.
struct DropLoad {
    std::mutex lock;
    QList<QUrl> collected;
    bool finished = false;
    qsizetype pending = 0;
};

void finish(const std::shared_ptr<DropLoad>& load, platform::Queue& main,
            const std::shared_ptr<std::function<void(QList<QUrl>)>>& completion) {
    QList<QUrl> urls;
    {
        const std::lock_guard guard(load->lock);
        if (load->finished) return;
        load->finished = true;
        urls = load->collected;
    }
    main.post([completion, urls = std::move(urls)] {
        if (*completion) (*completion)(urls);
    });
}

bool accepts(const QUrl& url, bool acceptsWebURLs) {
    return url.isLocalFile() || (acceptsWebURLs && !url.scheme().isEmpty());
}

}  // namespace

DroppedItem DroppedItem::fromPayload(const DockDropPayload& payload, platform::Platform& platform) {
    DroppedItem item;
    item.conformsToFileURL = payload.type == DockDropType::fileUrl;
    item.conformsToURL = payload.type == DockDropType::fileUrl || payload.type == DockDropType::url;
    item.load = [&platform, url = payload.url, isURL = item.conformsToURL](DockDropType, std::function<void(QVariant)> answer) {
        platform.executor().global(platform::QoS::utility).post([url, isURL, answer = std::move(answer)] {
            answer(isURL ? QVariant(url) : QVariant());
        });
    };
    return item;
}

void loadDroppedURLs(const QList<DroppedItem>& providers, bool acceptsWebURLs,
                     std::function<void(QList<QUrl>)> completion, platform::Platform& platform) {
    platform::Queue& main = platform.executor().main();
    auto load = std::make_shared<DropLoad>();
    auto done = std::make_shared<std::function<void(QList<QUrl>)>>(std::move(completion));
    QList<std::pair<const DroppedItem*, DockDropType>> asked;
    for (const DroppedItem& provider : providers) {
        if (!provider.load) continue;
        if (provider.conformsToFileURL) asked.push_back({&provider, DockDropType::fileUrl});
        else if (acceptsWebURLs && provider.conformsToURL) asked.push_back({&provider, DockDropType::url});
    }
    load->pending = asked.size();
    if (asked.isEmpty()) main.post([load, &main, done] { finish(load, main, done); });
    (void)main.postAfter(kDroppedURLsTimeLimit, [load, &main, done] { finish(load, main, done); });
    for (const auto& [provider, type] : asked)
        provider->load(type, [load, &main, done, acceptsWebURLs](const QVariant& item) {
            bool last = false;
            {
                const std::lock_guard guard(load->lock);
                if (const std::optional<QUrl> url = urlFromLoadedItem(item); url && accepts(*url, acceptsWebURLs))
                    load->collected.push_back(*url);
                last = --load->pending == 0;
            }
            if (last) main.post([load, &main, done] { finish(load, main, done); });
        });
}

void loadDroppedURLs(const QList<DockDropPayload>& payloads, bool acceptsWebURLs,
                     std::function<void(QList<QUrl>)> completion, platform::Platform& platform) {
    QList<DroppedItem> providers;
    providers.reserve(payloads.size());
    for (const DockDropPayload& payload : payloads) providers.push_back(DroppedItem::fromPayload(payload, platform));
    loadDroppedURLs(providers, acceptsWebURLs, std::move(completion), platform);
}

void pickDroppedURLs(const QList<QUrl>& loaded, const QList<QUrl>& fallback,
                     const std::function<void(QList<QUrl>)>& handler) {
    QList<QUrl> picked;
    for (const QUrl& url : loaded.isEmpty() ? fallback : loaded)
        if (!url.scheme().isEmpty()) picked.push_back(url);
    if (handler) handler(picked);
}

QList<FileItem> draggedTrayItems(const FileTrayState& state) {
    const std::optional<QUuid>& dragged = state.draggingFromTrayId();
    if (!dragged) return {};
    const QList<FileItem> selected = state.selectedFiles();
    if (selected.size() >= 2)
        for (const FileItem& item : selected)
            if (item.id() == *dragged) return selected;
    if (const std::optional<FileItem> item = state.storage().item(*dragged)) return {*item};
    return {};
}

}  // namespace varomint
