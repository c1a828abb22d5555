#include "VaroMint_Pro/folders/grid/HoverPreviewable.h"

#include "Platform/core/Platform.h"
#include "Platform/files/NativePath.h"
#include "Platform/files/FileSystem.h"
#include "Platform/thumbnails/Thumbnailer.h"

#include <QMimeDatabase>
#include <QStringList>

namespace varomint {

namespace {

// A content type a preview can be made of: a whole family of types ("image/") or one type and
// the types deriving from it.
struct PreviewableType {
    QString family;
    QString name;
};

// Image, PDF, movie, audio, presentation, spreadsheet and text, then the word-processing
// documents; a type the MIME database does not know is left out. Built once per process.
const QList<PreviewableType>& previewableTypes() {
    static const QList<PreviewableType> types = [] {
        const QMimeDatabase db;
        QList<PreviewableType> out;
        const auto family = [&](const char* prefix) { out.append({QString::fromLatin1(prefix), {}}); };
        const auto named = [&](const char* name) {
            const QString n = QString::fromLatin1(name);
            if (db.mimeTypeForName(n).isValid()) out.append({{}, n});
        };
        family("image/");
        named("application/pdf");
        family("video/");
        family("audio/");
        named("application/vnd.oasis.opendocument.presentation");
        named("application/vnd.ms-powerpoint");
        named("application/vnd.openxmlformats-officedocument.presentationml.presentation");
        named("application/vnd.oasis.opendocument.spreadsheet");
        named("application/vnd.ms-excel");
        named("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
        named("text/plain");
        named("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
        named("application/msword");
        named("application/vnd.apple.pages");
        named("application/x-iwork-pages-sffpages");
        return out;
    }();
    return types;
}

bool conforms(const QMimeType& type, const PreviewableType& previewable) {
    if (!previewable.name.isEmpty()) return type.inherits(previewable.name);
    if (type.name().startsWith(previewable.family)) return true;
    const QStringList ancestors = type.allAncestors();
    for (const QString& ancestor : ancestors)
        if (ancestor.startsWith(previewable.family)) return true;
    return false;
}

}  // namespace

bool isHoverPreviewable(const QUrl& url) {
    if (!url.isLocalFile()) return false;
    const QString path = platform::filePathOfUrl(url);
    // The type is read from the file's name, as the listing does; a file that is not there has
    // no type to read.
    platform::Platform& platform = platform::Platform::current();
    const std::optional<bool> directory = platform.fileSystem().isDirectory(path);
    if (!directory) return false;
    const QMimeDatabase db;
    const QMimeType type =
        *directory ? db.mimeTypeForName(QStringLiteral("inode/directory")) : db.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid()) return false;
    // A preview that can never get its thumbnail would wait for ever: a type the desktop cannot
    // make thumbnails of (no image reader, no thumbnailer service serving it) is offered none.
    if (!platform.thumbnailer().canThumbnail(type.name())) return false;
    for (const PreviewableType& previewable : previewableTypes())
        if (conforms(type, previewable)) return true;
    return false;
}

}  // namespace varomint
