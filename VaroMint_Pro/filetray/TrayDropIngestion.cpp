#include "VaroMint_Pro/filetray/TrayDropIngestion.h"

#include "Platform/core/Error.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Queue.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/NativePath.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayStorageFolders.h"
#include "VaroMint_Pro/ui/HapticFeedback.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include <QBuffer>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>

#include <atomic>
#include <memory>

namespace varomint {

namespace {

// Shared by the writes of one drop, so a drop that does not fit is reported once.
struct DropReport {
    std::atomic<bool> toldNoSpace{false};
};

void tellNotEnoughSpace(platform::Platform& platform) {
    const auto& l = platform.localizer();
    presentAlertModally(platform, {l.localized(QStringLiteral("Not Enough Space for the Dropped Items"),
                                               QStringLiteral("Alert title when a drop onto the file tray does not fit")),
                                   l.localized(QStringLiteral("The disk does not have enough free space for a copy of "
                                                              "what was dropped. Nothing was added to the tray."),
                                               QStringLiteral("Alert text when a drop onto the file tray does not fit")),
                                   platform::Alert::Style::warning,
                                   {},
                                   {}});
}

// Hands a written copy to the tray on the main queue, or tells the user once that it did not fit.
void deliver(const TrayCopyResult& copied, const QPointer<FileTrayState>& state, platform::Platform& platform,
             const std::shared_ptr<DropReport>& report) {
    if (copied) {
        platform.executor().main().post([state, url = *copied] {
            if (state) addDroppedURL(url, *state);
        });
        return;
    }
    if (copied.error() == TrayCopyError::notEnoughSpace && !report->toldNoSpace.exchange(true))
        platform.executor().main().post([&platform] { tellNotEnoughSpace(platform); });
}

QString suffixFor(const QString& mimeType) {
    const QString suffix = QMimeDatabase().mimeTypeForName(mimeType).preferredSuffix();
    return suffix.isEmpty() ? QStringLiteral("data") : suffix;
}

// Data a drag offers only as bytes becomes a file of its own first, in a private folder inside
// the drops folder (gone at the next launch, should the program stop halfway), which the tray
// then takes in as a dragged file.
TrayCopyResult writeDroppedData(const TrayStorageFolders& folders, platform::Platform& platform, const QByteArray& data,
                                const QString& mimeType) {
    const std::optional<QUrl> drops = folders.temporaryDropsDirectory();
    if (!drops) return std::unexpected(TrayCopyError::failed);
    platform::FileSystem& files = platform.fileSystem();
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString incoming = platform::filePathOfUrl(*drops) + QStringLiteral("/.incoming-") + uuid;
    (void)files.createDirectory(platform::filePathOfUrl(*drops), 0700);
    if (!files.createDirectory(incoming, 0700)) return std::unexpected(TrayCopyError::failed);
    const QString path = incoming + QStringLiteral("/DroppedFile-") + uuid + u'.' + suffixFor(mimeType);
    TrayCopyResult result = std::unexpected(TrayCopyError::failed);
    if (const auto written = files.writeAtomically(path, data); !written)
        result = std::unexpected(written.error().code == platform::kFileWriteOutOfSpace ? TrayCopyError::notEnoughSpace
                                                                                       : TrayCopyError::failed);
    else result = folders.moveDroppedFileIntoTray(platform::fileUrl(path));
    (void)files.remove(incoming);
    return result;
}

// The bytes of an image in the first of the table's formats the payload has; PNG when the drag
// gave only a decoded image.
std::optional<std::pair<QByteArray, QString>> imageBytes(const DockDropPayload& payload) {
    for (const DroppedImageFormat& format : droppedImageFormats())
        if (payload.format == format.mimeType && !payload.data.isEmpty()) return std::pair{payload.data, format.extension};
    if (payload.image.isNull()) return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !payload.image.save(&buffer, "PNG")) return std::nullopt;
    return std::pair{png, droppedImageFormats().front().extension};
}

bool isPerItemKind(const DockDropPayload& payload) {
    return payload.type == DockDropType::fileUrl || payload.type == DockDropType::url || payload.type == DockDropType::image;
}

}  // namespace

const QList<DroppedImageFormat>& droppedImageFormats() {
    static const QList<DroppedImageFormat> formats{{QStringLiteral("image/png"), QStringLiteral("png")},
                                                   {QStringLiteral("image/jpeg"), QStringLiteral("jpg")},
                                                   {QStringLiteral("image/tiff"), QStringLiteral("tiff")}};
    return formats;
}

std::optional<QUrl> urlFromLoadedItem(const QVariant& item) {
    if (item.metaType() == QMetaType::fromType<QUrl>()) return item.toUrl();
    if (item.metaType() == QMetaType::fromType<QByteArray>()) {
        const QUrl url(QString::fromUtf8(item.toByteArray()), QUrl::StrictMode);
        if (url.isValid() && !url.isEmpty()) return url;
    }
    return std::nullopt;
}

QList<DockDropPayload> trayDropProviders(const QMimeData* mime) {
    if (!mime) return {};
    // Every dragged URL is a thing of its own; image data and other data are further forms of
    // the one thing dragged. A web image comes as its address and its pixels and is kept as a
    // copy, not as its link.
    const QList<DockDropPayload> read = DockDropPayload::fromMimeData(mime, dockAcceptedDropTypes());
    QList<DockDropPayload> urls, images, data;
    qsizetype files = 0;
    for (const DockDropPayload& payload : read) {
        if (payload.type == DockDropType::fileUrl) ++files;
        if (payload.type == DockDropType::fileUrl || payload.type == DockDropType::url) urls.push_back(payload);
        else if (payload.type == DockDropType::image) images.push_back(payload);
        else data.push_back(payload);
    }
    if (!images.isEmpty() && files == 0 && urls.size() <= 1) {
        DockDropPayload image = images.front();
        // Keep the image's own encoding rather than the decoded pixels.
        for (const DroppedImageFormat& format : droppedImageFormats())
            if (mime->hasFormat(format.mimeType)) {
                image.format = format.mimeType;
                image.data = mime->data(format.mimeType);
                break;
            }
        return {image};
    }
    if (!urls.isEmpty()) return urls;
    if (!data.isEmpty()) return {data.front()};
    if (mime->hasText() && !mime->hasUrls())
        return {{.type = DockDropType::data, .format = QStringLiteral("text/plain"), .data = mime->text().toUtf8()}};
    return {};
}

void ingestTrayDrop(const QMimeData* mime, FileTrayState& state) {
    ingestTrayDrop(trayDropProviders(mime), mime ? DragPasteboard::urls(mime) : QList<QUrl>(), state);
}

void ingestTrayDrop(const QList<DockDropPayload>& providers, const QList<QUrl>& pasteboardURLs, FileTrayState& state) {
    hapticIfModerateOrAbove();
    if (std::none_of(providers.begin(), providers.end(), isPerItemKind)) {
        QList<QUrl> links;
        for (const QUrl& url : pasteboardURLs)
            if (isTrayLinkURL(url)) links.push_back(url);
        if (!links.isEmpty()) {
            for (const QUrl& link : links) addDroppedURL(link, state);
            return;
        }
        if (providers.isEmpty()) return;
    }
    platform::Platform& platform = state.platform();
    platform::Queue& main = platform.executor().main();
    platform::Queue& utility = platform.executor().global(platform::QoS::utility);
    const QPointer<FileTrayState> weak(&state);
    const TrayStorageFolders folders = state.storage().folders();
    const auto report = std::make_shared<DropReport>();
    for (const DockDropPayload& provider : providers) {
        switch (provider.type) {
        case DockDropType::fileUrl:
            // Referenced where it lies; nothing is copied.
            if (provider.url.isLocalFile())
                main.post([weak, url = provider.url] {
                    if (weak) addDroppedURL(url, *weak);
                });
            break;
        case DockDropType::url:
            // A file address delivered as a URL is referenced in place like a dropped file.
            if (provider.url.isLocalFile() || isTrayLinkURL(provider.url))
                main.post([weak, url = provider.url] {
                    if (weak) addDroppedURL(url, *weak);
                });
            break;
        case DockDropType::data:
            utility.post([folders, &platform, weak, report, data = provider.data, format = provider.format] {
                deliver(writeDroppedData(folders, platform, data, format), weak, platform, report);
            });
            break;
        case DockDropType::image:
            // Encoding a large image takes a while, so it happens beside the write.
            utility.post([folders, &platform, weak, report, provider] {
                if (const std::optional<std::pair<QByteArray, QString>> bytes = imageBytes(provider))
                    deliver(folders.writeDroppedImage(bytes->first, bytes->second), weak, platform, report);
            });
            break;
        }
    }
}

void addDroppedURL(const QUrl& url, FileTrayState& state) {
    platform::Platform& platform = state.platform();
    state.storage().addFile(FileItem(QUuid::createUuid(), url, platform.clock().now(), platform));
}

}  // namespace varomint
